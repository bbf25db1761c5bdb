// The table file commands in-process: "table import", "table export", "table check" and "tables --long",
// each on a repository made as the command line's set-up makes it, in a fresh user data folder.
#include "cli/clivalues.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "points/tabletext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"
#include "clirun.h"

#include <memory>
#include <ostream>

// Let GoogleTest print Qt texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Turns a brace list of UTF-8 literals into a QStringList, so the long argument lists below read
// as plain words.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *word : list)
        result << QString::fromUtf8(word);
    return result;
}

// Base times for DSV Masters 1998 as a spreadsheet saves them: semicolons, CRLF, a decimal comma.
const QByteArray kMastersCsv = "pool;gender;age_from;age_to;event;time\r\n"
                               "any;men;30;34;100m Freestyle;1:00,00\r\n"
                               "any;men;30;34;50_FR;27,50\r\n"
                               "any;women;;;100_FR;1:10,00\r\n";
// The same base times written as a table text by hand, under the built-in table's own header.
const QByteArray kMastersByHand = "[Header]\nName=DSV Master Performance Table\nVersion=1998\n"
                                  "ShortNameVersion=DSV Masters 98\nFormula=CUBED_DSV\n"
                                  "[XX MEN 30-34]\n100_FR=1:00.00\n50_FR=27.50\n[XX WOMEN]\n100_FR=1:10.00\n";

class CliTableFiles : public testing::Test
{
protected:
    // The command line's vocabulary is loaded once for the suite, before any run.
    static void SetUpTestSuite() { LoadCliVocabulary(); }

    // Points XDG_DATA_HOME into the temporary folder, so the user table folder (data/Mirevo/tables
    // below it) starts absent and every write of a test stays inside; the old value is kept for
    // TearDown.
    void SetUp() override
    {
        // If the temporary folder could not be made, the test stops here instead of writing into
        // the real data folder.
        ASSERT_TRUE(m_dir.isValid());
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        startAgain();
    }
    // Puts back the value kept in SetUp, so later tests see the environment as before.
    void TearDown() override { qputenv("XDG_DATA_HOME", m_oldDataHome); }

    // The repository as the next start of the program makes it: the built-in tables, then the files of
    // the user's table folder.
    void startAgain()
    {
        // A new controller forgets the tables of the previous start; registering the built-in
        // tables first and the folder's files after them is the order in which a user file can
        // give a built-in table its base times, as the import test shows.
        m_tables = std::make_unique<TBSSwPointTableController>();
        RegisterBuiltInPointTables(*m_tables);
        // Messages about files in the folder are dropped.
        RegisterTableFolders(*m_tables, {userFolder()}, [](const QString &) {});
    }

    // Every run goes to the current repository, so after startAgain commands see the files written
    // since.
    CliRun run(const QStringList &args) { return RunCliInMemory(args, {}, *m_tables); }

    // The folder the program reads at start under the XDG_DATA_HOME set in SetUp; imports write
    // there by default.
    QString userFolder() const { return m_dir.filePath(QStringLiteral("data/Mirevo/tables")); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        WriteTestFile(file, bytes);
        return file;
    }

    // Gives empty bytes if the file cannot be opened, so a missing file compares unequal to any
    // non-empty expectation.
    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Removed with its contents when the fixture goes away, together with the data folder inside
    // it.
    QTemporaryDir m_dir;
    QByteArray m_oldDataHome;
    // Held by pointer so startAgain can replace it with a freshly built repository.
    std::unique_ptr<TBSSwPointTableController> m_tables;
};

} // namespace

// An import for DSV Masters 1998, which ships without base times, gives it those base times at the next
// start: the table list does not change, and the points are those of the same base times written by hand.
TEST_F(CliTableFiles, AnImportFillsABuiltInTable)
{
    // The plain list before the import, to show that the import adds no table.
    const CliRun listBefore = run({QStringLiteral("tables")});
    const QString csv = write(QStringLiteral("masters.csv"), kMastersCsv);
    // ID 1005 is the built-in DSV Masters table; the three data rows give 3 base times in 2
    // sections, men 30-34 and women of any age, and the file lands in the user folder as 1005.txt.
    const CliRun import = run({QStringLiteral("table"), QStringLiteral("import"), csv, QStringLiteral("--id"), QStringLiteral("1005")});
    ASSERT_EQ(import.status, CliOk) << import.err.toStdString();
    const QString file = userFolder() + QStringLiteral("/1005.txt");
    EXPECT_EQ(import.out, QStringLiteral("3 base times in 2 sections written to %1\n"
                                         "The built-in DSV Master Performance Table 1998 takes its base times from it.\n")
                              .arg(file));
    EXPECT_TRUE(import.err.isEmpty()) << import.err.toStdString();
    ASSERT_TRUE(QFile::exists(file));

    // The written file takes effect through a repository built as at the next start.
    startAgain();
    EXPECT_EQ(run({QStringLiteral("tables")}).out, listBefore.out);
    const QStringList longLines = run({QStringLiteral("tables"), QStringLiteral("--long")}).out.split(QLatin1Char('\n'));
    EXPECT_TRUE(longLines.contains(
        QStringLiteral("1005\tDSV Master Performance Table 1998\tbuilt-in, base times from user file %1\t3 base times").arg(file)))
        << longLines.join(QLatin1Char('\n')).toStdString();

    // The hand-written text: points asked of it with --table-file must equal those of the filled
    // built-in table.
    const QString byHand = write(QStringLiteral("byhand.txt"), kMastersByHand);
    int answered = 0;
    // 3 × 3 × 2 × 3 × 3 = 162 questions, among them a 16m pool, a relay and ages outside 30-34;
    // both tables must answer each of them the same way, including their refusals.
    for (const char *pool : {"25m", "50m", "16m"})
        for (const char *event : {"100m Freestyle", "50m Freestyle", "4 x 50m Freestyle Relay"})
            for (const char *gender : {"men", "women"})
                for (const char *age : {"29", "32", "99"})
                    for (const char *time : {"26.90", "1:01.37", "1:09.99"}) {
                        const QStringList question = words({"--event", event, "--pool", pool, "--gender", gender,
                                                            "--age", age, "--time", time});
                        const CliRun filled = run(words({"points", "--table", "1005"}) + question);
                        const CliRun handmade = run(QStringList{QStringLiteral("points"), QStringLiteral("--table-file"), byHand} + question);
                        EXPECT_EQ(filled.status, CliOk);
                        EXPECT_EQ(filled.out, handmade.out) << question.join(QLatin1Char(' ')).toStdString();
                        // Counts answers that are not zero points; more than 10 ensures the
                        // comparison is not only between zero answers.
                        answered += !filled.out.endsWith(QLatin1String(";0 Pt.\n"));
                    }
    EXPECT_GT(answered, 10);

    // Imported again, the same file is replaced; the header stays the built-in table's.
    const QString csv2 = write(QStringLiteral("masters2.csv"), "pool,gender,event,time\nany,men,100_FR,59.00\n");
    const CliRun again = run({QStringLiteral("table"), QStringLiteral("import"), csv2, QStringLiteral("--id"), QStringLiteral("1005")});
    EXPECT_EQ(again.status, CliOk) << again.err.toStdString();
    startAgain();
    EXPECT_EQ(run({QStringLiteral("tables")}).out, listBefore.out);
    // With no --age the answer shows 99; a time of 59.00 equal to the new base time gives 1000
    // points, showing the second file replaced the first's 1:00.00, while the short name still
    // comes from the built-in header.
    EXPECT_EQ(run(words({"points", "--table", "1005", "--event", "100m Freestyle", "--pool", "50m", "--gender", "men",
                         "--time", "59.00"}))
                  .out,
              QStringLiteral("DSV Masters 98;100m Freestyle;Men;99;59.00;1000 Pt.\n"));
}

// Every refusal answers 2 (1 for a folder that does not exist) with its reasons on standard error, and
// writes nothing.
TEST_F(CliTableFiles, ImportRefusalsWriteNothing)
{
    const QString good = write(QStringLiteral("good.csv"), "pool,gender,event,time\n50m,men,100_FR,50.00\n");
    const QString bad = write(QStringLiteral("bad.csv"), "pool,gender,age_from,age_to,event,time\n"
                                                         "50m,men,,,100m Freestile,50.00\n"
                                                         "50m,men,,,50_FR,fast\n"
                                                         "20m,men,,,50_FR,22.00\n"
                                                         "50m,boys,,,50_FR,22.00\n"
                                                         "50m,women,30,20,50_FR,25.00\n"
                                                         "25m,men,,,50_FR,22.00\n"
                                                         "25m,men,,,50_FR,22.50\n"
                                                         "any,women,20,29,50_FR,26.00\n"
                                                         "any,women,25,34,100_FR,56.00\n");
    const struct {
        QStringList args;
        int status;
        std::vector<const char *> said; // lines of standard error, in order
    } cases[] = {
        {QStringList{QStringLiteral("import"), bad} + words({"--id", "7001", "--name", "Club"}), CliUsageError,
         {"mirevo: bad.csv: line 2: unknown event \"100m Freestile\"", "mirevo: bad.csv: line 3: bad time \"fast\"",
          "mirevo: bad.csv: line 4: unknown pool \"20m\"", "mirevo: bad.csv: line 5: unknown gender \"boys\"",
          "mirevo: bad.csv: line 6: age_from 30 is above age_to 20",
          "mirevo: bad.csv: line 8: 50_FR of 25m men is given twice with different times (first on line 7)",
          "mirevo: bad.csv: line 10: the ages of any pool women 25-34 overlap those of any pool women 20-29 (line 9)",
          "mirevo: nothing written"}},
        {QStringList{QStringLiteral("import"), good} + words({"--id", "1005", "--name", "Mine", "--formula", "RUDOLPH"}), CliUsageError,
         {"mirevo: ID 1005 is the built-in DSV Master Performance Table 1998, which keeps its own name: none can be given",
          "mirevo: ID 1005 is the built-in DSV Master Performance Table 1998, which keeps its own formula: none can be given",
          "mirevo: nothing written"}},
        {QStringList{QStringLiteral("import"), good} + words({"--id", "3000"}), CliUsageError,
         {"mirevo: ID 3000 is taken by FINA Point Scoring 2004, a built-in table with base times of its own",
          "mirevo: nothing written"}},
        {QStringList{QStringLiteral("import"), good} + words({"--id", "7001"}), CliUsageError,
         {"mirevo: a new table needs a name (ID 7001 is no table yet)", "mirevo: nothing written"}},
        {QStringList{QStringLiteral("import"), good} + words({"--name", "Club"}), CliUsageError, {"mirevo: missing --id"}},
        {QStringList{QStringLiteral("import"), good} + words({"--id", "0", "--name", "Club"}), CliUsageError,
         {"mirevo: --id '0' is not a whole number above 0"}},
        {QStringList{QStringLiteral("import"), good} + words({"--id", "7001", "--name", "Club", "--formula", "SQUARED"}),
         CliUsageError,
         {"mirevo: unknown formula 'SQUARED' (use CUBED, CUBED_DSV, BRITISH, CANADIAN, LIFESAVING, RUDOLPH, CUBED_TRUNC)"}},
        {words({"import", "--id", "7001", "--name", "Club"}), CliUsageError,
         {"mirevo: missing the CSV file (see \"mirevo table import --help\")"}},
        {QStringList{QStringLiteral("import"), path(QStringLiteral("missing.csv"))} + words({"--id", "7001", "--name", "Club"}),
         CliUsageError, {}},
        {QStringList{QStringLiteral("import"), good} + words({"--id", "7001", "--name", "Club", "--output"})
             + QStringList{path(QStringLiteral("no/such/folder/t.txt"))},
         CliOutputFailed,
         {}},
    };
    // Each case is run as a "table" subcommand; for the missing CSV and the missing folder only
    // the status and the prefix are checked.
    for (const auto &c : cases) {
        const QStringList args = QStringList{QStringLiteral("table")} + c.args;
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith(QLatin1String("mirevo: "))) << r.err.toStdString();
        if (!c.said.empty()) {
            QStringList said;
            for (const char *line : c.said)
                said << QString::fromUtf8(line);
            // Standard error must equal the expected lines exactly, each ending in a newline.
            EXPECT_EQ(r.err.toStdString(), (said.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString());
        }
    }
    // The user folder may exist only if empty: no refused import left a file in it.
    EXPECT_FALSE(QDir(userFolder()).exists() && !QDir(userFolder()).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("no/such/folder/t.txt"))));
}

// A table exported and imported again as a table of its own computes exactly as before; the lists are the
// same. The export goes to a file whole, or to standard output.
TEST_F(CliTableFiles, ExportThenImportGivesTheSameTable)
{
    const QString out = path(QStringLiteral("fina.csv"));
    const CliRun exported = run(QStringList{QStringLiteral("table"), QStringLiteral("export"), QStringLiteral("3000"),
                                            QStringLiteral("--csv"), out});
    ASSERT_EQ(exported.status, CliOk) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.isEmpty());
    const QByteArray csv = readAll(out);
    // The export starts with the header and FINA's first base time, 50m men 50_FR 21.88, with
    // empty age columns.
    EXPECT_TRUE(csv.startsWith("pool,gender,age_from,age_to,event,time\n50m,men,,,50_FR,21.88\n")) << csv.constData();
    // Without --csv the same bytes go to standard output.
    EXPECT_EQ(run(words({"table", "export", "3000"})).out.toUtf8(), csv);

    const CliRun import = run(QStringList{QStringLiteral("table"), QStringLiteral("import"), out}
                              + words({"--id", "7900", "--name", "FINA copy", "--short-name", "Copy @POOL"}));
    ASSERT_EQ(import.status, CliOk) << import.err.toStdString();
    // The count matches the 134 base times that "tables --long" gives for table 3000.
    EXPECT_EQ(import.out, QStringLiteral("134 base times in 4 sections written to %1/7900.txt\n").arg(userFolder()));
    startAgain();
    // After a new start the copy exports byte for byte what table 3000 exported.
    EXPECT_EQ(run(words({"table", "export", "7900"})).out.toUtf8(), csv);
    for (const char *pool : {"25m", "50m"})
        for (const char *event : {"50m Freestyle", "100m Individual Medley", "4 x 100m Medley Relay"})
            for (const char *time : {"22.00", "58.00", "3:40.00"}) {
                const QStringList question = words({"--event", event, "--pool", pool, "--gender", "w", "--time", time});
                const QString fina = run(words({"points", "--table", "3000"}) + question).out;
                const QString copy = run(words({"points", "--table", "7900"}) + question).out;
                // section(';', 1) drops the first field, the table's short name, which differs
                // between the two tables; everything from the event to the points must match.
                EXPECT_EQ(copy.section(QLatin1Char(';'), 1), fina.section(QLatin1Char(';'), 1)) << event << " " << pool;
            }

    // A table without base times gives the header only, and says so.
    const CliRun empty = run(words({"table", "export", "1008"}));
    EXPECT_EQ(empty.status, CliOk);
    EXPECT_EQ(empty.out, QStringLiteral("pool,gender,age_from,age_to,event,time\n"));
    EXPECT_EQ(empty.err, QStringLiteral("mirevo: warning: DSV Master Performance Table 2004 has no base times\n"));
    const CliRun unknown = run(words({"table", "export", "4711"}));
    EXPECT_EQ(unknown.status, CliUsageError);
    EXPECT_EQ(unknown.err, QStringLiteral("mirevo: unknown table '4711' (see \"mirevo tables\")\n"));
    // An output into a folder that does not exist fails with the output status, and the folder is
    // not made.
    const CliRun noFolder = run(QStringList{QStringLiteral("table"), QStringLiteral("export"), QStringLiteral("3000"),
                                            QStringLiteral("--csv"), path(QStringLiteral("none/x.csv"))});
    EXPECT_EQ(noFolder.status, CliOutputFailed);
    EXPECT_FALSE(QDir(path(QStringLiteral("none"))).exists());
}

// "table check": 0 for a usable table, 2 for one that is not; the report names what a user needs and
// what the ID would be to the program.
TEST_F(CliTableFiles, CheckReportsAndAnswersWhetherUsable)
{
    // The report goes to standard output; only some of its lines are checked, for example two of
    // the five problems of the broken file.
    const struct {
        const char *what;
        QString file;
        int status;
        std::vector<const char *> lines; // lines the report holds
    } cases[] = {
        {"a shipped table", QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt"), CliOk,
         {"World Aquatics Points 2026, ID 3026, formula CUBED_TRUNC", "The table is usable.",
          "  ID 3026 is free: in a table folder the file adds a table"}},
        {"DSV Masters 1998 as built in", write(QStringLiteral("masters98.txt"), LoadTableResource(QStringLiteral("BSSW_POINTS_GER_MASTER_1998")).toUtf8()),
         CliUsageError, {"28 sections, 0 base times", "The table is not usable: 1 problem."}},
        {"base times for DSV Masters 1998",
         write(QStringLiteral("fill.txt"), "[Header]\nID=1005\n[XX MEN 30-34]\n100_FR=1:00.00\n"), CliOk,
         {"  ID 1005 is the built-in DSV Master Performance Table 1998, which ships without base times: in a table "
          "folder the file supplies them, and the table keeps its own name, version and formula",
          "The table is usable."}},
        {"an ID taken", write(QStringLiteral("clash.txt"), "[Header]\nName=Clash\nID=3000\n[LC Men]\n50_FR=22.00\n"), CliOk,
         {"  ID 3000 is taken by FINA Point Scoring 2004: in a table folder the file is skipped"}},
        {"broken lines", write(QStringLiteral("broken.txt"),
                               "[Header]\nName=Broken\nID=7002\n[LC Men]\n50_FR=22.00\n100_XX=50.00\n200_FR=fast\n"
                               "[LC Men 20-29]\n50_FR=23.00\n[LC Men 25-34]\n50_FR=24.00\n"),
         CliUsageError,
         {"problems:", "  line 6: 100_XX is not an event key", "  line 7: 200_FR: \"fast\" is not a time",
          "The table is not usable: 5 problems."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A check writes its report, usable or not, to standard output and nothing to standard
        // error.
        const CliRun r = run({QStringLiteral("table"), QStringLiteral("check"), c.file});
        EXPECT_EQ(r.status, c.status) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        for (const char *line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << "missing: " << line << "\n" << r.out.toStdString();
    }
    // An unreadable file is the only case here that answers on standard error and leaves standard
    // output empty.
    const CliRun missing = run({QStringLiteral("table"), QStringLiteral("check"), path(QStringLiteral("missing.txt"))});
    EXPECT_EQ(missing.status, CliUsageError);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("mirevo: cannot read '%1'").arg(path(QStringLiteral("missing.txt")))));
}

// "tables --long": ID, name, origin with the path of a file, and the number of base times; plain "tables"
// stays ID and name.
TEST_F(CliTableFiles, TablesLongNamesOriginAndBaseTimes)
{
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    // Written before startAgain, which registers it as a user file with ID 7001.
    WriteTestFile(userFolder() + QStringLiteral("/club.txt"), "[Header]\nName=Club\nVersion=2026\nID=7001\n[LC Men]\n50_FR=22.00\n");
    startAgain();
    const CliRun plain = run({QStringLiteral("tables")});
    const CliRun longList = run({QStringLiteral("tables"), QStringLiteral("--long")});
    EXPECT_EQ(longList.status, CliOk);
    // SkipEmptyParts drops the empty piece after the final newline, so both lists count tables
    // only.
    const QStringList plainLines = plain.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList longLines = longList.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(longLines.size(), plainLines.size());
    for (qsizetype i = 0; i < longLines.size(); ++i) {
        // Each long line is the plain line followed by a tab and two more fields: origin and base
        // times, three tabs in all.
        EXPECT_TRUE(longLines[i].startsWith(plainLines[i] + QLatin1Char('\t'))) << longLines[i].toStdString();
        EXPECT_EQ(longLines[i].count(QLatin1Char('\t')), 3) << longLines[i].toStdString();
    }
    // The plain list joins name and version, "Club 2026", and here begins with the user's table.
    EXPECT_EQ(plainLines.first(), QStringLiteral("7001\tClub 2026"));
    EXPECT_TRUE(longLines.contains(QStringLiteral("1005\tDSV Master Performance Table 1998\tbuilt-in\t0 base times")));
    EXPECT_TRUE(longLines.contains(QStringLiteral("3000\tFINA Point Scoring 2004\tbuilt-in\t134 base times")));
    EXPECT_TRUE(longLines.contains(QStringLiteral("7001\tClub 2026\tuser file %1/club.txt\t1 base time").arg(userFolder())));
    // --long takes no value, so "--long=yes" is refused with the usage status.
    EXPECT_EQ(run({QStringLiteral("tables"), QStringLiteral("--long=yes")}).status, CliUsageError);
}
