// Where the command line's results go: standard output on a full disk, and output files that name an input.
#include "cli/cli.h"
#include "cli/clivalues.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include "../fulldisk.h"
#include "../testfile.h"
#include "clirun.h"

namespace {

const QString kMeet = QStringLiteral(MIREVO_RESULTS_FIXTURES "/meet.lef");

// Turns C strings into a QStringList through UTF-8, so each case can list its arguments as plain
// literals.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList args;
    for (const char *word : list)
        args << QString::fromUtf8(word);
    return args;
}

// Runs the command line as the program does, with standard output a C stream on a file of the folder,
// while that file may not grow beyond a few bytes.
CliRun runOntoFullDisk(const QTemporaryDir &dir, const QStringList &args, const QByteArray &input)
{
    // QFile::encodeName gives the path in the local 8-bit file name encoding that std::fopen
    // expects.
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("stdout.txt")));
    // A C stream on a real file, not a QBuffer, so the run's writes reach a file whose size the
    // full-disk limit can hold back.
    FILE *stream = std::fopen(path.constData(), "w");
    // If the file cannot be opened, a default result is returned and the caller's status check
    // sees that instead of a run.
    if (!stream)
        return {};
    // QBuffer points at a non-const QByteArray, so the const input is copied first.
    QByteArray inBytes = input;
    QByteArray errBytes;
    QBuffer in(&inBytes);
    QBuffer err(&errBytes);
    in.open(QIODevice::ReadOnly);
    err.open(QIODevice::WriteOnly);
    CliRun result;
    {
        QFile out;
        out.open(stream, QIODevice::WriteOnly);
        // The status is captured by reference, so it outlives the lambda that WithFullDisk runs
        // under the limit.
        WithFullDisk(8, [&] { result.status = RunCli(args, CliTestTables(), in, out, err); });
    }
    std::fclose(stream);
    // Only err is kept; standard output went to stdout.txt, which is never read back, so
    // result.out stays empty.
    result.err = QString::fromUtf8(errBytes);
    return result;
}

class CliOutput : public testing::Test
{
protected:
    // Loaded once for the suite, before any of its tests, since the cases give words such as 50m
    // and m.
    static void SetUpTestSuite() { LoadCliVocabulary(); }
};

TEST_F(CliOutput, StandardOutputThatCannotBeWrittenFailsTheRun)
{
    // A header and one good row with an empty age, so batch has something to write to standard
    // output.
    const QByteArray rows = "table,event,pool,gender,age,time\n3000,1,50m,m,,50.00\n";
    const struct {
        QStringList args;
        QByteArray input;
    } cases[] = {
        {words({"tables"}), {}},
        {words({"--help"}), {}},
        {words({"points", "--table", "3000", "--event", "1", "--pool", "50m", "--gender", "m", "--time", "50.00"}), {}},
        {words({"explain", "--table", "3000", "--event", "1", "--pool", "50m", "--gender", "m", "--time", "50.00"}), {}},
        {words({"batch"}), rows},
        {words({"table", "export", "3000"}), {}},
        {QStringList{QStringLiteral("score"), kMeet, QStringLiteral("--table"), QStringLiteral("3000")}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // A fresh folder per case, so every run starts with an empty stdout.txt.
        QTemporaryDir dir;
        const CliRun r = runOntoFullDisk(dir, c.args, c.input);
        // Even --help and tables, which otherwise succeed, must answer CliOutputFailed when their
        // output cannot be written.
        EXPECT_EQ(r.status, CliOutputFailed) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("mirevo: cannot write the output"))) << r.err.toStdString();
    }
}

TEST_F(CliOutput, AFailedRunKeepsItsStatusOnAFullDisk)
{
    QTemporaryDir dir;
    const CliRun r = runOntoFullDisk(dir, words({"batch"}), "table,event,pool,gender,age,time\n3000,99,50m,m,,50.00\n");
    EXPECT_EQ(r.status, CliRowsFailed);
    EXPECT_TRUE(r.err.contains(QLatin1String("line 2"))) << r.err.toStdString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so the non-empty check below also catches a
    // missing input.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every command that reads a file and writes one refuses to write over what it reads, under any name.
TEST_F(CliOutput, AnOutputThatIsAnInputIsRefusedAndTheInputKept)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    // The cases work on a copy, so a write over the input could never harm the shared fixture.
    ASSERT_TRUE(QFile::copy(kMeet, at("meet.lef")));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(at("club.txt"), "[Header]\nID=7601\nName=Club\n[LC Men]\n100_FR=48.30\n"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(at("list.csv"), "pool,gender,event,time\n50m,m,100_FR,48.30\n"));
    // The link and the "/./" spelling name the same file as meet.lef under a different string, so
    // the refusal has to compare the files, not the texts.
    ASSERT_TRUE(QFile::link(at("meet.lef"), at("link.lef")));
    const QString meetAgain = dir.path() + QStringLiteral("/./meet.lef");
    const QString score = QStringLiteral("score");
    const QString table = QStringLiteral("--table");
    const struct {
        QStringList args;
        QString input; // the file that must stay as it was
    } cases[] = {
        {{score, at("meet.lef"), table, QStringLiteral("3000"), QStringLiteral("--csv"), at("meet.lef")}, at("meet.lef")},
        {{score, at("meet.lef"), table, QStringLiteral("3000"), QStringLiteral("--json"), meetAgain}, at("meet.lef")},
        {{score, at("link.lef"), table, QStringLiteral("3000"), QStringLiteral("--pdf"), at("meet.lef")}, at("meet.lef")},
        {{score, at("meet.lef"), table, QStringLiteral("3000"), QStringLiteral("--html"), at("link.lef")}, at("meet.lef")},
        {{score, at("meet.lef"), QStringLiteral("--table-file"), at("club.txt"), QStringLiteral("--csv"), at("club.txt")},
         at("club.txt")},
        {{QStringLiteral("table"), QStringLiteral("import"), at("list.csv"), QStringLiteral("--id"), QStringLiteral("7602"),
          QStringLiteral("--name"), QStringLiteral("Club"), QStringLiteral("--output"), at("list.csv")},
         at("list.csv")},
        {{QStringLiteral("print"), QStringLiteral("--table-file"), at("club.txt"), QStringLiteral("--pool"),
          QStringLiteral("50m"), QStringLiteral("--gender"), QStringLiteral("m"), QStringLiteral("--pdf"), at("club.txt")},
         at("club.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const QByteArray before = fileBytes(c.input);
        ASSERT_FALSE(before.isEmpty());
        const CliRun r = RunCliInMemory(c.args);
        EXPECT_EQ(r.status, CliUsageError);
        EXPECT_TRUE(r.err.contains(QLatin1String("is the input"))) << r.err.toStdString();
        // The bytes are compared with those read before the run: a refused output must leave the
        // input as it was.
        EXPECT_EQ(fileBytes(c.input), before);
    }
}

TEST_F(CliOutput, AnOutputBesideTheInputIsWritten)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.csv"));
    const QString table = dir.filePath(QStringLiteral("list.txt"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(list, "pool,gender,event,time\n50m,m,100_FR,48.30\n"));
    const CliRun r = RunCliInMemory({QStringLiteral("table"), QStringLiteral("import"), list, QStringLiteral("--id"),
                                     QStringLiteral("7603"), QStringLiteral("--name"), QStringLiteral("Club"),
                                     QStringLiteral("--output"), table});
    EXPECT_EQ(r.status, CliOk) << r.err.toStdString();
    // The import wrote a table file with keys such as 100_FR=, the layout of club.txt above.
    EXPECT_TRUE(fileBytes(table).contains("100_FR=")) << r.err.toStdString();
}

} // namespace
