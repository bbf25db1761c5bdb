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
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("stdout.txt")));
    FILE *stream = std::fopen(path.constData(), "w");
    if (!stream)
        return {};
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
        WithFullDisk(8, [&] { result.status = RunCli(args, CliTestTables(), in, out, err); });
    }
    std::fclose(stream);
    result.err = QString::fromUtf8(errBytes);
    return result;
}

class CliOutput : public testing::Test
{
protected:
    static void SetUpTestSuite() { LoadCliVocabulary(); }
};

TEST_F(CliOutput, StandardOutputThatCannotBeWrittenFailsTheRun)
{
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
        QTemporaryDir dir;
        const CliRun r = runOntoFullDisk(dir, c.args, c.input);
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

} // namespace
