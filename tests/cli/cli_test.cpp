// The command-line calculator, run in-process with memory buffers for its streams.
#include "cli/cli.h"
#include "cli/clivalues.h"
#include "points/controller.h"
#include "points/tablefolders.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"
#include "clirun.h"

namespace {

// Runs the command line in-process. The input is fed to its standard input and is empty by
// default; the returned run holds the status and the out and err text.
CliRun run(const QStringList &args, const QByteArray &input = {})
{
    return RunCliInMemory(args, input);
}

// Builds "command --table T --event E --pool P --gender G --valueName V". The values therefore sit
// at indexes 2, 4, 6, 8 and 10, with the value option at 9, and the tests that replace or cut
// arguments by index depend on this order.
QStringList calc(const char *command, const char *table, const char *event, const char *pool, const char *gender,
                 const char *valueName, const char *value)
{
    return {QString::fromUtf8(command),  QStringLiteral("--table"),    QString::fromUtf8(table),
            QStringLiteral("--event"),   QString::fromUtf8(event),     QStringLiteral("--pool"),
            QString::fromUtf8(pool),     QStringLiteral("--gender"),   QString::fromUtf8(gender),
            QStringLiteral("--") + QString::fromUtf8(valueName), QString::fromUtf8(value)};
}

// Gives each test of the suite a temporary folder holding table 7501. The CliTestTables registry
// it is added to outlives each single test.
class Cli : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadCliVocabulary();
        // Kept on the heap behind a static pointer, because the folder must last from suite setup
        // to suite teardown and not just for one test.
        s_dir = new QTemporaryDir;
        // Table 7501 has a men's long-course section and a plain long-course section, and no
        // UseMenForMixed. A mixed request therefore reads only the plain section (2:00.00), while
        // men read 1:40.00.
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(s_dir->filePath(QStringLiteral("mixed.txt")),
                                              "[Header]\nID=7501\nName=Mixed Test\nVersion=1\nShortNameVersion=MT @POOL\n"
                                              "[LC Men]\n200_FR=1:40.00\n[LC]\n200_FR=2:00.00\n"));
        // The registry outlives the suite, and CliExplain runs this setup a second time. The
        // folder is therefore registered only while 7501 is still unknown, and any messages from
        // registering are dropped.
        if (!CliTestTables().FindClass(7501))
            RegisterTableFolders(CliTestTables(), {s_dir->path()}, [](const QString &) {});
    }
    static void TearDownTestSuite()
    {
        // Nulling the pointer after the delete means a later teardown deletes nothing.
        delete s_dir;
        s_dir = nullptr;
    }
    static QTemporaryDir *s_dir;
};

QTemporaryDir *Cli::s_dir = nullptr;

// One command line and the single output line it must print.
struct LineCase {
    QStringList args;
    const char *line;
};

TEST_F(Cli, CalculatorLines)
{
    // Event and pool names accept any case, extra spaces and numbers. Event "1" with pool "0"
    // gives the same line as "100m Freestyle" in "25m". Worked: 1000 × (48.30 / 45.00)³ ≈ 1236.5
    // rounds to 1237. The relay compares 200.00 s with 224.30 s: (224.30 / 200.00)³ ≈ 1.4106,
    // giving 1411.
    const LineCase cases[] = {
        {calc("points", "3000", "100m Freestyle", "50m", "men", "time", "50.00"),
         "FINA 2004;100m Freestyle;Men;99;50.00;901 Pt."},
        {calc("points", "3000", "100M FREESTYLE", "25m", "M", "time", "50.00"), "FINA 2004;100m Freestyle;Men;99;50.00;820 Pt."},
        {calc("points", "3000", "1", "0", "Men", "time", "50.00"), "FINA 2004;100m Freestyle;Men;99;50.00;820 Pt."},
        // The relay row is looked up as 400_FR: 3:20.00 against 3:44.30.
        {calc("points", "3000", "4 x 100m Freestyle Relay", "50m", "men", "time", "3:20.00"),
         "FINA 2004;4 x 100m Freestyle Relay;Men;99;3:20.00;1411 Pt."},
        {calc("points", "3000", "4  x 100m   freestyle relay", "1", "w", "time", "3:38.69"),
         "FINA 2004;4 x 100m Freestyle Relay;Women;99;3:38.69;1417 Pt."},
        // Mixed reads the men's sections in the FINA table.
        {calc("points", "3000", "200m Freestyle", "50m", "x", "time", "1:45.94"),
         "FINA 2004;200m Freestyle;Mixed;99;1:45.94;1000 Pt."},
        // Without UseMenForMixed only the mixed section answers.
        {calc("points", "7501", "200m Freestyle", "50m", "mixed", "time", "2:00.00"), "MT LC;200m Freestyle;Mixed;99;2:00.00;1000 Pt."},
        {calc("points", "7501", "200m Freestyle", "50m", "men", "time", "1:40.00"), "MT LC;200m Freestyle;Men;99;1:40.00;1000 Pt."},
        {calc("points", "1004", "50m Freestyle", "25m", "men", "time", "25.00"), "SNC SC 2003/2004;50m Freestyle;Men;99;25.00;0 Pt."},
        {calc("points", "1006", "50m Freestyle", "50m", "women", "time", "25.00"),
         "SNC LC 2004/2005;50m Freestyle;Women;99;25.00;0 Pt."},
        {calc("points", "3000", "100m Freestyle", "33m", "men", "time", "50.00"), "FINA 2004;100m Freestyle;Men;99;50.00;0 Pt."},
        {calc("points", "3000", "100m Freestyle", "50m", "men", "time", "NT"), "FINA 2004;100m Freestyle;Men;99;;0 Pt."},
        {calc("points", "3000", "100m Freestyle", "50m", "men", "time", "45.00"), "FINA 2004;100m Freestyle;Men;99;45.00;1237 Pt."},
        {calc("time", "3000", "100m Freestyle", "50m", "men", "points", "1000"), "FINA 2004;100m Freestyle;Men;99;48.30;1000 Pt."},
        {calc("time", "3000", "100m Freestyle", "50m", "men", "points", "2000"), "FINA 2004;100m Freestyle;Men;99;46.79;1100 Pt."},
        {calc("time", "3000", "100m Freestyle", "50m", "men", "points", "0"), "FINA 2004;100m Freestyle;Men;99;;0 Pt."},
        {calc("time", "1001", "50m Freestyle", "16m", "women", "points", "500"), "DSV 2001;50m Freestyle;Women;99;;500 Pt."},
    };
    // Each case must succeed, print exactly its one line, and write nothing to err. No case gives
    // an age, and each line shows 99.
    for (const LineCase &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, CliOk) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.line) + QLatin1Char('\n')) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST_F(Cli, AgeAndRudolph)
{
    // Rudolph table 1105 with the same 30.00 scores 146 at age 12 and 0 at age 13.
    QStringList args = calc("points", "1105", "50m Freestyle", "25m", "women", "time", "30.00");
    args << QStringLiteral("--age") << QStringLiteral("12");
    const CliRun r = run(args);
    EXPECT_EQ(r.out, QStringLiteral("Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt.\n"));
    // Only the age changes, because --age and its value are the last two arguments.
    args.last() = QStringLiteral("13");
    EXPECT_EQ(run(args).out, QStringLiteral("Rudolph Table 2005;50m Freestyle;Women;13;30.00;0 Pt.\n"));
}

TEST_F(Cli, TableFileWithAnyFormula)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("british.txt"));
    // The file has no ID and uses "\r\n" line ends. Its short name holds @POOL, which the 25y pool
    // turns into "SCY" in the output line.
    ASSERT_NO_FATAL_FAILURE(
        WriteTestFile(path, "[Header]\r\nShortNameVersion=Brit @POOL\r\nFormula=BRITISH\r\n[XX $]\r\n100_FR=48.30\r\n"));
    // Each option is given as "--name=value" in a single word and is read like the separate-word
    // form.
    const QStringList args = {QStringLiteral("points"), QStringLiteral("--table-file"), path,
                              QStringLiteral("--event=100m Freestyle"), QStringLiteral("--pool=25y"),
                              QStringLiteral("--gender=women"), QStringLiteral("--time=50.00")};
    const CliRun r = run(args);
    EXPECT_EQ(r.status, CliOk) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Brit SCY;100m Freestyle;Women;99;50.00;922 Pt.\n"));
}

struct ErrorCase {
    QStringList args;
    // The error line must contain this text, so each case can prove which argument was rejected.
    const char *named; // the bad value the message must name
};

TEST_F(Cli, BadCommandLines)
{
    const QStringList ok = calc("points", "3000", "100m Freestyle", "50m", "men", "time", "50.00");
    // Returns a copy of the good line with one argument replaced. By calc's layout, index 2 is the
    // table, 4 the event, 6 the pool, 8 the gender and 10 the value.
    auto with = [&](int index, const char *value) {
        QStringList args = ok;
        args[index] = QString::fromUtf8(value);
        return args;
    };
    // Ages 0 and 100 both fail. A "time" command given --time fails naming --time. ok.mid(0, 9)
    // keeps everything up to the gender and drops "--time 50.00", so the missing option is named.
    const ErrorCase cases[] = {
        {{QStringLiteral("frobnicate")}, "frobnicate"},
        {{QStringLiteral("--bogus")}, "--bogus"},
        {ok + QStringList{QStringLiteral("--colour"), QStringLiteral("red")}, "--colour"},
        {ok + QStringList{QStringLiteral("extra")}, "extra"},
        {ok + QStringList{QStringLiteral("--age")}, "--age"},
        {with(2, "9999"), "9999"},
        {with(2, "FINA"), "FINA"},
        {with(4, "100m Crawl"), "100m Crawl"},
        {with(4, "34"), "34"},
        {with(6, "20m"), "20m"},
        {with(6, "5"), "5"},
        {with(8, "boys"), "boys"},
        {with(10, "abc"), "abc"},
        {with(10, "50"), "50"},
        {ok + QStringList{QStringLiteral("--age"), QStringLiteral("0")}, "0"},
        {ok + QStringList{QStringLiteral("--age"), QStringLiteral("100")}, "100"},
        {calc("time", "3000", "100m Freestyle", "50m", "men", "points", "-5"), "-5"},
        {calc("time", "3000", "100m Freestyle", "50m", "men", "points", "many"), "many"},
        {calc("time", "3000", "100m Freestyle", "50m", "men", "time", "50.00"), "--time"},
        {{QStringLiteral("points"), QStringLiteral("--table-file"), QStringLiteral("/nonexistent/table.txt"),
          QStringLiteral("--event"), QStringLiteral("0"), QStringLiteral("--pool"), QStringLiteral("0"),
          QStringLiteral("--gender"), QStringLiteral("m"), QStringLiteral("--time"), QStringLiteral("30.00")},
         "/nonexistent/table.txt"},
        {{QStringLiteral("points"), QStringLiteral("--table-file"), QStringLiteral("/dev/null"),
          QStringLiteral("--event"), QStringLiteral("0"), QStringLiteral("--pool"), QStringLiteral("0"),
          QStringLiteral("--gender"), QStringLiteral("m"), QStringLiteral("--time"), QStringLiteral("30.00")},
         "table file '/dev/null' holds no base times"},
        {ok.mid(0, 9), "--time"},
        {{QStringLiteral("batch"), QStringLiteral("/nonexistent/rows.csv")}, "/nonexistent/rows.csv"},
        {{QStringLiteral("batch"), QStringLiteral("rows.csv"), QStringLiteral("more.csv")}, "more.csv"},
        {{QStringLiteral("tables"), QStringLiteral("now")}, "now"},
    };
    // Each bad line must fail as a usage error, leave out empty, and write exactly one err line
    // that starts with "mirevo: " and names the offending value.
    for (const ErrorCase &c : cases) {
        const CliRun r = run(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.status, CliUsageError) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QLatin1String("mirevo: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.named))) << what << ": " << r.err.toStdString();
    }
}

TEST_F(Cli, TablesListsIdTabName)
{
    // Prints one line per registered table, with ID and name separated by a tab. Table 7501 from
    // the suite's folder shows its name and version, "Mixed Test 1".
    const CliRun r = run({QStringLiteral("tables")});
    EXPECT_EQ(r.status, CliOk);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The line count must equal the number of registered classes, so the list holds no header or
    // extra lines.
    ASSERT_EQ(lines.size(), int(CliTestTables().Classes().size()));
    EXPECT_EQ(lines.first(), QStringLiteral("1005\tDSV Master Performance Table 1998"));
    EXPECT_TRUE(lines.contains(QStringLiteral("3000\tFINA Point Scoring 2004")));
    EXPECT_TRUE(lines.contains(QStringLiteral("7501\tMixed Test 1")));
}

TEST_F(Cli, HelpForEveryCommand)
{
    // Help for the program and for each command goes to out with status ok, and each text starts
    // with the same usage prefix.
    for (const QStringList &args : {QStringList{}, QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
                                    QStringList{QStringLiteral("tables"), QStringLiteral("--help")},
                                    QStringList{QStringLiteral("points"), QStringLiteral("--help")},
                                    QStringList{QStringLiteral("time"), QStringLiteral("-h")},
                                    QStringList{QStringLiteral("batch"), QStringLiteral("--help")},
                                    QStringList{QStringLiteral("print"), QStringLiteral("--help")}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, CliOk);
        EXPECT_TRUE(r.out.startsWith(QLatin1String("Usage: mirevo"))) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
    EXPECT_TRUE(run({QStringLiteral("points"), QStringLiteral("--help")}).out.contains(QLatin1String("--table-file PATH")));
    EXPECT_TRUE(run({QStringLiteral("time"), QStringLiteral("--help")}).out.contains(QLatin1String("--points N")));
}

// The first argument decides: a word (a command, or a mistyped one), help or the version go to the
// command line; an option or a switch (the project configuration switch, Qt's own options) opens the
// window with all arguments, as no arguments do.
TEST(CliRouting, ByTheFirstArgument)
{
    struct Case {
        QStringList args;
        bool commandLine;
    };
    // Only the first argument counts, so "-CONFIG tables" and "-platform offscreen tables" still
    // open the window. A word that is no command, such as "Print", "tabels" or "club.ini", still
    // goes to the command line, where it gets an error instead of the window.
    const Case cases[] = {
        {{}, false},
        {{QStringLiteral("tables")}, true},
        {{QStringLiteral("points"), QStringLiteral("--table"), QStringLiteral("3000")}, true},
        {{QStringLiteral("time"), QStringLiteral("--help")}, true},
        {{QStringLiteral("batch"), QStringLiteral("rows.csv")}, true},
        {{QStringLiteral("explain"), QStringLiteral("--json")}, true},
        {{QStringLiteral("convert"), QStringLiteral("--help")}, true},
        {{QStringLiteral("print"), QStringLiteral("--pdf"), QStringLiteral("table.pdf")}, true},
        {{QStringLiteral("Print")}, true},
        {{QStringLiteral("--help")}, true},
        {{QStringLiteral("-h")}, true},
        {{QStringLiteral("--version")}, true},
        {{QStringLiteral("-CONFIG"), QStringLiteral("club.ini")}, false},
        {{QStringLiteral("/config"), QStringLiteral("club.ini")}, false},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, false},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("tables")}, false},
        {{QStringLiteral("-CONFIG"), QStringLiteral("tables")}, false},
        {{QStringLiteral("club.ini")}, true},
        {{QStringLiteral("Tables")}, true},
        {{QStringLiteral("tabels")}, true},
        {{QStringLiteral("--platform"), QStringLiteral("offscreen")}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CliHasCommand(c.args), c.commandLine) << c.args.join(QLatin1Char(' ')).toStdString();
}

// A mistyped command gets one line that says so, never the window.
TEST_F(Cli, UnknownCommandNamesItAndPointsToTheHelp)
{
    // Arguments after the mistyped word are ignored, and the whole err text is compared exactly.
    for (const char *word : {"tabels", "Print", "club.ini"}) {
        const CliRun r = run({QString::fromUtf8(word), QStringLiteral("--table"), QStringLiteral("3000")});
        EXPECT_EQ(r.status, CliUsageError) << word;
        EXPECT_TRUE(r.out.isEmpty()) << word;
        EXPECT_EQ(r.err, QStringLiteral("mirevo: unknown command '%1'; see mirevo --help\n").arg(QString::fromUtf8(word)));
    }
}

TEST_F(Cli, VersionFromTheVersionValues)
{
    const CliRun r = run({QStringLiteral("--version")});
    EXPECT_EQ(r.status, CliOk);
    EXPECT_EQ(r.out, QStringLiteral("Mirevo 2006, Build 16\n"));
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_TRUE(run({QStringLiteral("--help")}).out.contains(QLatin1String("--version")));
}

TEST_F(Cli, BatchPoints)
{
    const QByteArray input = "table,event,pool,gender,age,time\r\n"
                             "3000,100m Freestyle,50m,men,99,50.00\r\n"
                             "3000,\"4 x 100m Freestyle Relay\",50m,m,,3:20.00\r\n"
                             "\r\n"
                             "1105,0,25m,w,12,30.00\r\n"
                             "3000,100m Freestyle,50m,men,99,NT\r\n"
                             "3000,100m Crawl,50m,men,99,50.00\r\n"
                             "4242,100m Freestyle,50m,men,99,50.00\r\n"
                             "3000,100m Freestyle,50m,men,99\r\n"
                             "3000,100m Freestyle,50m,men,99,fast\r\n"
                             "1004,50m Freestyle,25m,women,30,30.00";
    const CliRun r = run({QStringLiteral("batch")}, input);
    // Some rows fail, so the status is CliRowsFailed rather than ok.
    EXPECT_EQ(r.status, CliRowsFailed);
    // Out repeats each non-blank row as written, with LF line ends and a points field added. A
    // failing row gets an empty field, and "NT" scores 0 without a warning.
    EXPECT_EQ(r.out, QStringLiteral("table,event,pool,gender,age,time,points\n"
                                    "3000,100m Freestyle,50m,men,99,50.00,901\n"
                                    "3000,\"4 x 100m Freestyle Relay\",50m,m,,3:20.00,1411\n"
                                    "1105,0,25m,w,12,30.00,146\n"
                                    "3000,100m Freestyle,50m,men,99,NT,0\n"
                                    "3000,100m Crawl,50m,men,99,50.00,\n"
                                    "4242,100m Freestyle,50m,men,99,50.00,\n"
                                    "3000,100m Freestyle,50m,men,99,\n"
                                    "3000,100m Freestyle,50m,men,99,fast,\n"
                                    "1004,50m Freestyle,25m,women,30,30.00,0\n"));
    const QStringList warnings = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly four warnings: an unknown event, the unknown table 4242, a missing time field and an
    // unreadable time.
    ASSERT_EQ(warnings.size(), 4) << r.err.toStdString();
    EXPECT_TRUE(warnings[0].contains(QLatin1String("line 7:")) && warnings[0].contains(QLatin1String("100m Crawl")));
    EXPECT_TRUE(warnings[1].contains(QLatin1String("line 8:")) && warnings[1].contains(QLatin1String("4242")));
    EXPECT_TRUE(warnings[2].contains(QLatin1String("line 9:")));
    EXPECT_TRUE(warnings[3].contains(QLatin1String("line 10:")) && warnings[3].contains(QLatin1String("fast")));
}

TEST_F(Cli, BatchTimesFromAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.csv"));
    // The file starts with a UTF-8 byte order mark and a capitalised header whose value column is
    // Points.
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, "\xEF\xBB\xBFTable,Event,Pool,Gender,Age,Points\n"
                                                "3000,100m Freestyle,50m,men,99,1000\n"
                                                "3000,1,50m,men,99,901\n"
                                                "3000,100m Freestyle,50m,men,99,0\n"
                                                "3000,1500m Freestyle,50m,men,99,1\n"
                                                "3000,100m Freestyle,50m,men,99,5000\n"));
    const CliRun r = run({QStringLiteral("batch"), path});
    // Rows that yield no time, such as 0 points or 1 point over 1500m, leave their field empty but
    // still count as success. The 5000-point row gives 46.79, the same as 2000 points in the
    // calculator lines.
    EXPECT_EQ(r.status, CliOk) << r.err.toStdString();
    // The output has no byte order mark and adds a "time" column, because the value column is
    // Points.
    EXPECT_EQ(r.out, QStringLiteral("Table,Event,Pool,Gender,Age,Points,time\n"
                                    "3000,100m Freestyle,50m,men,99,1000,48.30\n"
                                    "3000,1,50m,men,99,901,50.01\n"
                                    "3000,100m Freestyle,50m,men,99,0,\n"
                                    "3000,1500m Freestyle,50m,men,99,1,\n"
                                    "3000,100m Freestyle,50m,men,99,5000,46.79\n"));
}

// Spreadsheet programs in many locales write ";" or tabs between the fields, and decimal commas.
TEST_F(Cli, BatchTakesTheDelimiterOfTheHeader)
{
    struct Case {
        const char *name;
        QByteArray input;
        QString output;
    };
    // Each case sets the delimiter through its header. Decimal commas are read and copied back as
    // written, and in the comma case the time is quoted.
    const Case cases[] = {
        {"semicolon",
         "table;event;pool;gender;age;time\n"
         "3000;100m Freestyle;50m;men;99;50,00\n"
         "3000;\"4 x 100m Freestyle Relay\";50m;m;;3:20,00\n",
         QStringLiteral("table;event;pool;gender;age;time;points\n"
                        "3000;100m Freestyle;50m;men;99;50,00;901\n"
                        "3000;\"4 x 100m Freestyle Relay\";50m;m;;3:20,00;1411\n")},
        {"tab",
         "Table\tEvent\tPool\tGender\tAge\tPoints\r\n"
         "3000\t100m Freestyle\t50m\tmen\t\t1000\r\n",
         QStringLiteral("Table\tEvent\tPool\tGender\tAge\tPoints\ttime\n"
                        "3000\t100m Freestyle\t50m\tmen\t\t1000\t48.30\n")},
        {"comma",
         "table,event,pool,gender,age,time\n"
         "3000,100m Freestyle,50m,men,99,\"50,00\"\n",
         QStringLiteral("table,event,pool,gender,age,time,points\n"
                        "3000,100m Freestyle,50m,men,99,\"50,00\",901\n")},
    };
    for (const Case &c : cases) {
        const CliRun r = run({QStringLiteral("batch")}, c.input);
        EXPECT_EQ(r.status, CliOk) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, c.output) << c.name;
    }
    // A row keeps to the header's delimiter: one written with another has too few fields.
    const CliRun mixed = run({QStringLiteral("batch")}, "table;event;pool;gender;age;time\n3000,1,50m,men,99,50.00\n");
    EXPECT_EQ(mixed.status, CliRowsFailed);
    EXPECT_EQ(mixed.out, QStringLiteral("table;event;pool;gender;age;time;points\n3000,1,50m,men,99,50.00;\n"));
}

TEST_F(Cli, BatchWithoutHeaderStops)
{
    // Three inputs that stop the batch: empty input, a row with no header, and a header with no
    // time or points column.
    for (const QByteArray &input : {QByteArray(), QByteArray("3000,100m Freestyle,50m,men,99,50.00\n"),
                                    QByteArray("table,event,pool,gender,age\n")}) {
        // Each input fails as a usage error with empty out and a single err line.
        const CliRun r = run({QStringLiteral("batch"), QStringLiteral("-")}, input);
        EXPECT_EQ(r.status, CliUsageError);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
}

// --- explain and convert -----------------------------------------------------------------------------

class CliExplain : public Cli
{
protected:
    // Chains to Cli's setup, so table 7501 is present here as well.
    static void SetUpTestSuite()
    {
        Cli::SetUpTestSuite();
        // World Aquatics 2026 and Rudolph 2025 as shipped.
        if (!CliTestTables().FindClass(3026))
            RegisterTableFolders(CliTestTables(), {QStringLiteral(MIREVO_TABLES_DIR)}, [](const QString &) {});
    }

    // Splits out into lines and drops the empty one after the final line end.
    static QStringList lines(const CliRun &r) { return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Converts UTF-8 words into arguments, so option lists can be written as plain string literals.
QStringList args(std::initializer_list<const char *> words)
{
    QStringList list;
    for (const char *word : words)
        list << QString::fromUtf8(word);
    return list;
}

TEST_F(CliExplain, KeyValueLines)
{
    // Only containment is checked, so the output may hold other lines in any order. Worked: 1000 ×
    // (44.84 / 62.00)³ ≈ 378.3 is cut down to 378 under CUBED_TRUNC, while FINA 2004 rounds 901.43
    // to 901.
    const struct {
        QStringList args;
        std::vector<const char *> expected;
    } cases[] = {
        {calc("explain", "3000", "100m Freestyle", "50m", "men", "time", "50.00"),
         {"table: FINA Point Scoring 2004", "section: LC Men", "section_ages: open", "base_time: 48.30",
          "formula: CUBED", "value: 901.428696", "rule: rounded", "points: 901", "band_fastest: 50.00",
          "band_slowest: 50.01", "equivalent_25m: 48.45",
          "explanation: FINA 2004, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 50.00)³ = 901.43, rounded "
          "to 901. Times from 50.00 to 50.01 earn 901 points. Equivalent times: 25m Pool: 48.45."}},
        {calc("explain", "3000", "1", "50m", "m", "points", "1000"),
         {"time: 48.30", "time_ms: 48308", "exact_time_ms: 48300", "band_fastest: 48.30", "band_slowest: 48.30",
          "reason: computed"}},
        {calc("explain", "3026", "100m Freestyle", "25m", "men", "time", "1:02.00"),
         {"formula: CUBED_TRUNC", "section: SC Men", "rule: cut_down", "points: 378", "equivalent_50m: 1:04.17"}},
        {calc("explain", "3000", "4 x 100m Freestyle Relay", "50m", "men", "time", "3:20.00"),
         {"event_key: 400_FR", "relay: looked up as the individual distance", "base_time: 3:44.30", "points: 1411"}},
        {calc("explain", "1008", "100m Freestyle", "50m", "men", "time", "1:00.00") + args({"--age", "18"}),
         {"reason: no_age_group", "points: 0", "explanation: DSV Masters 04 has no age group for 18."}},
        {calc("explain", "3000", "100m Freestyle", "33m", "men", "time", "50.00"),
         {"reason: no_section_for_pool", "explanation: FINA 2004 has no section for the 33m Pool."}},
    };
    // Each explain run must succeed with nothing on err and must contain every expected line.
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.status, CliOk) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << what;
        const QStringList out = lines(r);
        for (const char *line : c.expected)
            EXPECT_TRUE(out.contains(QString::fromUtf8(line))) << what << "\nmissing: " << line << "\n" << r.out.toStdString();
    }
}

// explain gives the same points and time as the calculator lines it explains.
TEST_F(CliExplain, AgreesWithPointsAndTime)
{
    // Four tables and four times per table, all with age 12. The points line and the explain
    // output must agree on the points, and then on the time for 500 points.
    for (const char *table : {"3000", "3026", "3020", "1125"}) {
        for (const char *time : {"25.00", "31.20", "58.31", "1:10.00"}) {
            const CliRun line = run(calc("points", table, "50m Freestyle", "50m", "women", "time", time) + args({"--age", "12"}));
            const CliRun explained = run(calc("explain", table, "50m Freestyle", "50m", "women", "time", time) + args({"--age", "12"}));
            ASSERT_EQ(line.status, CliOk) << table;
            // section(';', 5) takes the sixth field, the last one, and chopped(4) removes " Pt.",
            // so "901 Pt." becomes "901".
            const QString points = line.out.trimmed().section(QLatin1Char(';'), 5).chopped(4);
            EXPECT_TRUE(lines(explained).contains(QStringLiteral("points: ") + points)) << table << " " << time;
        }
        const CliRun line = run(calc("time", table, "50m Freestyle", "50m", "women", "points", "500"));
        const CliRun explained = run(calc("explain", table, "50m Freestyle", "50m", "women", "points", "500"));
        // Field 4 of a time line is the time, which is empty when there is none.
        const QString time = line.out.trimmed().section(QLatin1Char(';'), 4, 4);
        EXPECT_TRUE(lines(explained).contains(QStringLiteral("time: ") + time)) << table << " " << explained.out.toStdString();
    }
}

TEST_F(CliExplain, Json)
{
    // --json turns the key-value lines into one JSON object with the same keys.
    const CliRun r = run(calc("explain", "3000", "100m Freestyle", "50m", "men", "time", "50.00") + args({"--json"}));
    ASSERT_EQ(r.status, CliOk);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    EXPECT_EQ(object.value(QStringLiteral("points")).toInt(), 901);
    EXPECT_EQ(object.value(QStringLiteral("section")).toString(), QStringLiteral("LC Men"));
    EXPECT_EQ(object.value(QStringLiteral("base_time")).toString(), QStringLiteral("48.30"));
    // The value is a double, so it is compared within 1e-9 instead of exactly.
    EXPECT_NEAR(object.value(QStringLiteral("value")).toDouble(), 901.428696, 1e-9);
    EXPECT_EQ(object.value(QStringLiteral("rule")).toString(), QStringLiteral("rounded"));
    EXPECT_TRUE(object.value(QStringLiteral("explanation")).toString().contains(QLatin1String("rounded to 901")));
}

TEST_F(CliExplain, ConvertThroughWorldAquaticsScoredUnderRudolph)
{
    // In this list the time sits at index 8 and the target pool at index 12, which is where the
    // variants below replace them.
    const QStringList base = args({"convert", "--table", "3026", "--event", "100m Freestyle", "--gender", "men",
                                   "--time", "1:02.00", "--from-pool", "25m", "--to-pool", "50m"});
    const CliRun plain = run(base);
    ASSERT_EQ(plain.status, CliOk) << plain.err.toStdString();
    // By hand: floor(1000 * 44.84^3 / 62.00^3) = 378 points; the slowest 50 m time for 378 is 64.173 s.
    EXPECT_EQ(lines(plain), args({"table: World Aquatics Points 2026", "event: 100m Freestyle", "gender: Men", "age: 99",
                                  "from_pool: 25m", "time: 1:02.00", "points: 378", "to_pool: 50m", "state: converted",
                                  "equivalent_time: 1:04.17", "equivalent_time_ms: 64173"}));
    // Rudolph 2025, men 12, 56.07 and 1:12.54: 200 - Round((64.17 - 56.07) * 190 / (72.54 - 56.07)) = 107.
    const CliRun scored = run(base + args({"--score-table", "1125", "--age", "12"}));
    ASSERT_EQ(scored.status, CliOk) << scored.err.toStdString();
    EXPECT_TRUE(lines(scored).contains(QStringLiteral("score_table: German Rudolph Table 2025")));
    EXPECT_TRUE(lines(scored).contains(QStringLiteral("score_points: 107")));
    EXPECT_TRUE(lines(scored).contains(QStringLiteral("age: 12")));

    QStringList noTime = base;
    // With no time there are no points to convert, and the state says so.
    noTime[8] = QStringLiteral("NT");
    EXPECT_TRUE(lines(run(noTime)).contains(QStringLiteral("state: no_points")));
    QStringList yards = base;
    // A 25y target pool yields no_base_time as the state.
    yards[12] = QStringLiteral("25y");
    EXPECT_TRUE(lines(run(yards)).contains(QStringLiteral("state: no_base_time")));
}

// Every command that takes a table by ID takes it from a table file as well: the shipped files give the
// same results as their registered IDs.
TEST_F(CliExplain, TableFilesInPlaceOfIds)
{
    // The shipped files for the tables that are also registered as 3026 and 1125.
    const QString wa2026 = QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt");
    const QString rudolph2025 = QStringLiteral(MIREVO_TABLES_DIR "/rudolph_2025.txt");
    const QStringList convert = args({"convert", "--event", "100m Freestyle", "--gender", "men", "--time", "1:02.00",
                                      "--from-pool", "25m", "--to-pool", "50m", "--age", "12"});
    // The result by IDs is the reference, and it must score 107 under Rudolph.
    const CliRun byIds = run(convert + args({"--table", "3026", "--score-table", "1125"}));
    ASSERT_EQ(byIds.status, CliOk) << byIds.err.toStdString();
    ASSERT_TRUE(lines(byIds).contains(QStringLiteral("score_points: 107")));
    // Three mixes: the scored table by file, the score table by file, and both by file.
    const QStringList files[] = {
        convert + args({"--table-file"}) + QStringList{wa2026} + args({"--score-table", "1125"}),
        convert + args({"--table", "3026", "--score-table-file"}) + QStringList{rudolph2025},
        convert + args({"--table-file"}) + QStringList{wa2026} + args({"--score-table-file"}) + QStringList{rudolph2025},
    };
    for (const QStringList &c : files) {
        const CliRun byFile = run(c);
        EXPECT_EQ(byFile.status, CliOk) << byFile.err.toStdString();
        // The whole out text must equal the result by IDs.
        EXPECT_EQ(byFile.out, byIds.out) << c.join(QLatin1Char(' ')).toStdString();
    }
    // The help of every command that takes a table mentions --table-file.
    for (const char *command : {"points", "time", "explain", "convert", "print"})
        EXPECT_TRUE(run(args({command, "--help"})).out.contains(QStringLiteral("--table-file PATH"))) << command;

    const struct {
        QStringList args;
        const char *message;
    } bad[] = {
        {convert, "missing --table (or --table-file)"},
        {convert + args({"--table", "3026", "--table-file"}) + QStringList{wa2026}, "give either --table or --table-file, not both"},
        {convert + args({"--table-file", "/nonexistent/table.txt"}), "/nonexistent/table.txt"},
        {convert + args({"--table", "3026", "--score-table", "1125", "--score-table-file"}) + QStringList{rudolph2025},
         "give either --score-table or --score-table-file, not both"},
    };
    // Each case must fail as a usage error with a single err line that starts with "mirevo: " and
    // contains its message.
    for (const auto &c : bad) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, CliUsageError) << c.message;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("mirevo: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
}

TEST_F(CliExplain, BadCommandLines)
{
    // Index 11 is --to-pool, so mid(0, 11) drops "--to-pool 50m".
    const QStringList convert = args({"convert", "--table", "3026", "--event", "1", "--gender", "m", "--time",
                                      "1:02.00", "--from-pool", "25m", "--to-pool", "50m"});
    const struct {
        QStringList args;
        const char *named;
    } cases[] = {
        {calc("explain", "3000", "1", "50m", "m", "time", "50.00") + args({"--points", "900"}), "--points"},
        {calc("explain", "3000", "1", "50m", "m", "time", "50.00").mid(0, 9), "--time"},
        {calc("explain", "3000", "1", "50m", "m", "time", "5x"), "5x"},
        {convert.mid(0, 11), "--to-pool"},
        {convert + args({"--score-table", "4242"}), "4242"},
        {convert + args({"--age", "0"}), "0"},
        {convert + args({"--pool", "25m"}), "--pool"},
        {args({"convert", "--table", "3026", "--event", "1", "--gender", "m", "--time", "1:02.00", "--from-pool", "20m",
               "--to-pool", "50m"}),
         "20m"},
    };
    // Each bad line must fail as a usage error, leave out empty, and write exactly one err line
    // that names the bad argument.
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.status, CliUsageError) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.named))) << what << ": " << r.err.toStdString();
    }
    // The help of explain and convert each starts with "Usage: mirevo " followed by the command's
    // own name.
    for (const char *command : {"explain", "convert"}) {
        const CliRun help = run(args({command, "--help"}));
        EXPECT_EQ(help.status, CliOk);
        EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: mirevo ") + QLatin1String(command)));
    }
}

} // namespace
