// "mirevo score" run in-process: arguments, the table columns in the order given, the age rules, the CSV
// against the library's, JSON, the printout as PDF and HTML, refused files and outputs that fail.
#include "../fulldisk.h"
#include "../report/pdftools.h"
#include "../report/qstringprint.h"
#include "../settings/settingsfixture.h"
#include "clirun.h"

#include "cli/cli.h"
#include "cli/clivalues.h"
#include "i18n/language.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "results/resultcsv.h"
#include "results/scorefile.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The small meet most of these tests score; the macro joins its fixture folder to the name when
// the test is built.
const QString kMeet = QStringLiteral(MIREVO_RESULTS_FIXTURES "/meet.lef");
// A shipped table text: passed with --table-file it becomes a table read from a file, and the
// table check test below reports its header ID as 3026, the same ID as a registered table.
const QString kWorldFile = QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt");

// Prepends the subcommand, so each case lists only what follows "mirevo score"; the run gets empty
// standard input and the repository Controller() returns, which SetUpTestSuite fills from the
// shipped table folder.
CliRun score(QStringList args)
{
    args.prepend(QStringLiteral("score"));
    return RunCliInMemory(args, {}, Controller());
}

// Splits the output into lines and drops the empty piece a final newline leaves: "a\nb\n" gives
// two lines, not three, and an empty text gives an empty list.
QStringList csvLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class CliScore : public SettingsFixture
{
protected:
    // Runs once for the suite: the command line's vocabulary is loaded before any run, and the
    // shipped table folder is registered on the shared repository; the lambda drops every message
    // registration reports.
    static void SetUpTestSuite()
    {
        LoadCliVocabulary();
        RegisterTableFolders(Controller(), {QStringLiteral(MIREVO_TABLES_DIR)}, [](const QString &) {});
    }
    // FreeLanguage runs both here and in TearDown, so each test starts and ends in the same
    // language state whatever an earlier test did.
    void SetUp() override
    {
        SettingsFixture::SetUp();
        FreeLanguage();
    }
    void TearDown() override
    {
        FreeLanguage();
        SettingsFixture::TearDown();
    }

    // A file with old contents, to see that a failed run keeps it.
    QString oldFile(const QString &name)
    {
        const QString file = path(name);
        WriteTestFile(file, "old contents");
        return file;
    }
};

} // namespace

TEST_F(CliScore, BadArgumentsExitWithTwoAndOneLine)
{
    const QString csv = path(QStringLiteral("out.csv"));
    // Each case pairs arguments with a piece of the expected message; only containment is checked,
    // so "table file '" matches whatever follows the quote in that message.
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--table", "3000"}, "missing the result FILE"},
        {{kMeet}, "give at least one table: --table ID or --table-file PATH"},
        {{kMeet, "--table", "4711"}, "unknown table '4711' (see \"mirevo tables\")"},
        {{kMeet, "--table", "FINA"}, "unknown table 'FINA'"},
        {{kMeet, "--table-file", path(QStringLiteral("none.txt"))}, "table file '"},
        {{kMeet, "--table", "3000", "--age-rule", "month"}, "unknown age rule 'month' (use year or day)"},
        {{kMeet, "--table", "3000", "--csv", csv, "--pdf", csv}, "give at most one output: --csv FILE, --json FILE, --pdf FILE or --html FILE"},
        {{kMeet, "--table", "3000", "--csv", ""}, "--csv needs a file name"},
        {{kMeet, "--table", "3000", "--printer", "Office"}, "unknown option '--printer'"},
        {{kMeet, kMeet, "--table", "3000"}, "unexpected argument"},
        {{kMeet, "--table"}, "option '--table' needs a value"},
    };
    // Every refusal must exit with the usage status, write nothing to standard output, and give
    // exactly one line on standard error that starts with "mirevo: ".
    for (const auto &c : cases) {
        const CliRun result = score(c.args);
        EXPECT_EQ(result.status, CliUsageError) << c.args.join(QLatin1Char(' '));
        EXPECT_TRUE(result.out.isEmpty()) << c.args.join(QLatin1Char(' '));
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("mirevo: "))) << result.err;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err;
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err;
    }
    // The file named by the --csv and --pdf clash must not exist afterwards: the refusal comes
    // before any output is opened.
    EXPECT_FALSE(QFile::exists(csv));
}

TEST_F(CliScore, HelpNamesTheOptionsAndTheOutputs)
{
    const CliRun help = score({QStringLiteral("--help")});
    EXPECT_EQ(help.status, CliOk);
    for (const char *text : {"Usage: mirevo score FILE", "--table ID", "--table-file PATH", "--age-rule RULE", "--csv FILE",
                             "--json FILE", "--pdf FILE", "--html FILE", "Exit status: 0 done, 1"})
        EXPECT_TRUE(help.out.contains(QLatin1String(text))) << text;
    // Without a subcommand, --help gives the overview of all commands; this run uses the default
    // repository from CliTestTables, not Controller().
    const CliRun overview = RunCliInMemory({QStringLiteral("--help")});
    EXPECT_TRUE(overview.out.contains(QStringLiteral("  score FILE        score every swim of a LENEX result file"))) << overview.out;
}

// The printout needs a QGuiApplication for its fonts; CSV and JSON do not.
TEST_F(CliScore, OnlyThePrintoutNeedsTheWindowSystem)
{
    // CliNeedsGui is given the whole argument list, subcommand included, so base starts with
    // "score"; the spaced form and the --option=value form are both recognised.
    const QStringList base = {QStringLiteral("score"), kMeet, QStringLiteral("--table"), QStringLiteral("3000")};
    EXPECT_FALSE(CliNeedsGui(base));
    EXPECT_FALSE(CliNeedsGui(base + QStringList{QStringLiteral("--csv"), QStringLiteral("x.csv")}));
    EXPECT_FALSE(CliNeedsGui(base + QStringList{QStringLiteral("--json=x.json")}));
    EXPECT_TRUE(CliNeedsGui(base + QStringList{QStringLiteral("--pdf"), QStringLiteral("x.pdf")}));
    EXPECT_TRUE(CliNeedsGui(base + QStringList{QStringLiteral("--html=x.htm")}));
    EXPECT_TRUE(CliNeedsGui({QStringLiteral("print")}));
    EXPECT_FALSE(CliNeedsGui({QStringLiteral("points")}));
}

// Without an output the CSV goes to standard output, byte for byte what the library writes; the columns
// follow the tables in the order given, a table file's column named after its header's ID.
TEST_F(CliScore, CsvOnStandardOutputWithTheTablesInTheirOrder)
{
    // The table file comes first, then 3000, then 3026: the columns after file_points follow that
    // order, the file's named by its header ID 3026, and the registered 3026 gets the suffix _2
    // because its name repeats.
    const CliRun result = score({kMeet, QStringLiteral("--table-file"), kWorldFile, QStringLiteral("--table"), QStringLiteral("3000"),
                                 QStringLiteral("--table"), QStringLiteral("3026")});
    ASSERT_EQ(result.status, CliOk) << result.err;
    EXPECT_TRUE(result.err.isEmpty()) << result.err;
    const QStringList lines = csvLines(result.out);
    // The header and the 14 swims of the meet, the same 14 the JSON test counts.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(",file_points,points_3026,points_3000,points_3026_2"))) << lines.first();

    // The same request built through the library: the same tables in the same order, labelled the
    // same way and written by TCsvScoreWriter into a buffer, so the command line's standard output
    // must equal it byte for byte.
    TScoreRequest request;
    request.path = kMeet;
    QString error;
    request.tables = {*OpenScoringTableFile(kWorldFile, &error), *OpenScoringTable(Controller(), 3000),
                      *OpenScoringTable(Controller(), 3026)};
    MakeScoringLabelsUnique(request.tables);
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    TCsvScoreWriter writer(buffer);
    ASSERT_TRUE(ScoreResultFile(request, writer).ok);
    EXPECT_EQ(result.out, QString::fromUtf8(expected));
    // The table file and the registered table agree in every row.
    for (const QString &line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(','));
        EXPECT_EQ(cells.value(cells.size() - 3), cells.value(cells.size() - 1)) << line;
    }
}

// The age of a swimmer whose birthday lies after the session's day differs between the two rules.
TEST_F(CliScore, AgeRules)
{
    // Worked case: born 2010-11-02 and swum 2025-03-15, the year rule counts 2025 − 2010 = 15, and
    // the day rule gives 14 because the November birthday has not come by March; with no rule the
    // result is 15, and "DAY" shows the rule name is taken in any case.
    const struct {
        QStringList rule;
        const char *age; // of result 1003: born 2010-11-02, swum 2025-03-15
    } cases[] = {{{}, "15"}, {{"--age-rule", "year"}, "15"}, {{"--age-rule", "DAY"}, "14"}};
    for (const auto &c : cases) {
        const CliRun result = score(QStringList{kMeet, QStringLiteral("--table"), QStringLiteral("1125")} + c.rule);
        ASSERT_EQ(result.status, CliOk) << result.err;
        const QStringList lines = csvLines(result.out);
        // The age column is looked up by name; if it were missing, indexOf gives -1 and value(-1)
        // an empty string, so the check fails instead of crashing.
        const int age = int(lines.first().split(QLatin1Char(',')).indexOf(QStringLiteral("age")));
        bool found = false;
        for (const QString &line : lines) {
            const QStringList cells = line.split(QLatin1Char(','));
            // found makes sure result 1003 appeared at all, so a missing row cannot pass silently.
            if (cells.first() == QLatin1String("1003")) {
                found = true;
                EXPECT_EQ(cells.value(age), QLatin1String(c.age)) << c.rule.join(QLatin1Char(' '));
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(CliScore, CsvAndJsonFiles)
{
    const QString csv = path(QStringLiteral("meet.csv"));
    // With --csv the CSV goes to the file only, standard output stays empty, and the file holds
    // exactly what a run without an output prints.
    const CliRun toCsv = score({kMeet, QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--csv"), csv});
    ASSERT_EQ(toCsv.status, CliOk) << toCsv.err;
    EXPECT_TRUE(toCsv.out.isEmpty());
    const CliRun toStdout = score({kMeet, QStringLiteral("--table"), QStringLiteral("3000")});
    EXPECT_EQ(QString::fromUtf8(readBytes(csv)), toStdout.out);

    const QString json = path(QStringLiteral("meet.json"));
    const CliRun toJson = score({kMeet, QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--json"), json});
    ASSERT_EQ(toJson.status, CliOk) << toJson.err;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(readBytes(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString();
    // One object per swim, keyed like the CSV columns; the first swim's points under FINA 2004 are
    // 786.
    const QJsonArray swims = document.array();
    ASSERT_EQ(swims.size(), 14);
    EXPECT_EQ(swims.at(0).toObject().value(QStringLiteral("lastname")).toString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(swims.at(0).toObject().value(QStringLiteral("points_3000")).toInt(), 786);
}

// A file that is not a readable LENEX file is refused with the place of the fault, and nothing is
// written: an existing output keeps its contents, standard output stays empty.
TEST_F(CliScore, ARefusedFileWritesNothing)
{
    const QString cut = path(QStringLiteral("cut.lef"));
    // The first 3000 bytes of the meet, a file cut off part way, which the reader must refuse with
    // a line and a column.
    WriteTestFile(cut, readBytes(kMeet).left(3000));
    // The empty string stands for no output option, so standard output is checked as well; *output
    // is false only for that case.
    for (const char *output : {"", "--csv", "--json", "--pdf", "--html"}) {
        QStringList args = {cut, QStringLiteral("--table"), QStringLiteral("3000")};
        // Rewritten each round, so every output option is checked against fresh old contents.
        const QString target = oldFile(QStringLiteral("kept.out"));
        if (*output)
            args << QString::fromUtf8(output) << target;
        const CliRun result = score(args);
        EXPECT_EQ(result.status, CliUsageError) << output;
        EXPECT_TRUE(result.out.isEmpty()) << output;
        // The message names the file and the place of the fault as "line N, column M".
        EXPECT_TRUE(result.err.contains(QRegularExpression(QStringLiteral("^mirevo: .*cut\\.lef: line \\d+, column \\d+: "))))
            << result.err;
        EXPECT_EQ(readBytes(target), QByteArray("old contents")) << output;
    }
    // A file that does not exist is refused with the usage status too, since it is input and not
    // output.
    const CliRun missing = score({path(QStringLiteral("none.lef")), QStringLiteral("--table"), QStringLiteral("3000")});
    EXPECT_EQ(missing.status, CliUsageError);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot read"))) << missing.err;
}

// An output that cannot be written whole ends with status 1 and keeps the old file; a folder that does not
// exist is refused and not made.
TEST_F(CliScore, AnOutputThatFailsKeepsTheOldFile)
{
    for (const char *output : {"--csv", "--json", "--pdf", "--html"}) {
        const QString target = oldFile(QStringLiteral("kept.out"));
        CliRun result;
        // The run happens inside WithFullDisk; the message expected below carries the system's
        // text for EFBIG, the error for a file grown past its allowed size.
        WithFullDisk(512, [&] {
            result = score({QStringLiteral(MIREVO_RESULTS_FIXTURES "/europe.lef"), QStringLiteral("--table"),
                            QStringLiteral("3000"), QString::fromUtf8(output), target});
        });
        EXPECT_EQ(result.status, CliOutputFailed) << output;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("mirevo: cannot write '") + target)) << result.err;
        EXPECT_TRUE(result.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << result.err;
        // The failed write must leave the earlier contents untouched, for every one of the four
        // formats.
        EXPECT_EQ(readBytes(target), QByteArray("old contents")) << output;

        // The same output option aimed into a folder that does not exist: the output status as for
        // a failed write, and the folder is not created.
        const QString folder = path(QStringLiteral("missing"));
        const CliRun noFolder = score({kMeet, QStringLiteral("--table"), QStringLiteral("3000"), QString::fromUtf8(output),
                                       folder + QStringLiteral("/out.file")});
        EXPECT_EQ(noFolder.status, CliOutputFailed) << output;
        EXPECT_TRUE(noFolder.err.contains(QStringLiteral("the folder '%1' does not exist").arg(folder))) << noFolder.err;
        EXPECT_FALSE(QFile::exists(folder));
    }
}

// The results printout as PDF and HTML: the meet, the tables, every swim.
TEST_F(CliScore, ThePrintoutAsPdfAndHtml)
{
    const QString pdf = path(QStringLiteral("meet.pdf"));
    // Scored with two tables, so the header line below names both, joined by a middle dot in the
    // order given.
    const CliRun toPdf = score({QStringLiteral(MIREVO_RESULTS_FIXTURES "/europe.lef"), QStringLiteral("--table"), QStringLiteral("3000"),
                                QStringLiteral("--table-file"), kWorldFile, QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(toPdf.status, CliOk) << toPdf.err;
    const QString text = pdfText(pdf);
    // The names in Greek, Cyrillic, Icelandic and Georgian letters must come back from the PDF's
    // extracted text as they are, beside the meet name, the table line, the page number and an
    // event title.
    for (const char *part : {"Europa Cup & Friends, Kraków", "Points: FINA Point Scoring 2004 · World Aquatics Points 2026",
                             "Page 1", "Event 1 · 100m Freestyle, Men", "Παπαδόπουλος", "Иванов", "Þórðarson", "გიორგაძე"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text;

    const QString html = path(QStringLiteral("meet.htm"));
    const CliRun toHtml = score({kMeet, QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--html"), html});
    ASSERT_EQ(toHtml.status, CliOk) << toHtml.err;
    const QString page = QString::fromUtf8(readBytes(html));
    // The HTML escapes the meet's and club's names: & becomes &amp;, and < and > become &lt; and
    // &gt;.
    for (const char *part : {"Spring Meet &amp; Masters", "Points: FINA Point Scoring 2004", "4 x 100m Medley Relay, Mixed",
                             "Swim &amp; Fun &lt;Berlin&gt;"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
}
