// "mirevo print" run in-process: arguments, the PDF read back with poppler, the HTML page, failed writes.
#include "../fulldisk.h"
#include "../report/qstringprint.h"
#include "../settings/settingsfixture.h"
#include "clirun.h"

#include "cli/cli.h"
#include "cli/clivalues.h"
#include "i18n/language.h"
#include "i18n/languagecodes.h"
#include "settings/trvinifile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

CliRun run(QStringList args)
{
    // The list is taken by value, so "print" is prepended without touching the caller's arguments;
    // the cases then name only the options.
    args.prepend(QStringLiteral("print"));
    return RunCliInMemory(args);
}

// The text of a PDF file as pdftotext -layout gives it, pages separated by form feeds.
QString pdfText(const QString &file)
{
    QProcess process;
    // The file name and "-" ask pdftotext to write the text to its standard output, which is read
    // below.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // A run that does not finish within 60 seconds, or exits with non-zero status, gives an empty
    // text, so a missing or failing pdftotext shows as failed page expectations.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &file)
{
    QProcess process;
    // The exit status is not checked here: on any failure the output is simply empty, and the page
    // size expectation fails.
    process.start(QStringLiteral("pdfinfo"), {file});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class CliPrint : public SettingsFixture
{
protected:
    static void SetUpTestSuite() { LoadCliVocabulary(); }
    // Each test makes the catalogue from its own settings, as a program start does.
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // FreeLanguage drops any catalogue a previous test built, so this test's settings decide
        // the language.
        FreeLanguage();
    }
    void TearDown() override
    {
        FreeLanguage();
        // The locale set by the German test is reset too, so it cannot change the language of
        // later tests.
        ResetUserLanguageLocale();
        SettingsFixture::TearDown();
    }
};

} // namespace

TEST_F(CliPrint, BadArgumentsExitWithTwoAndOneLine)
{
    const QString pdf = path(QStringLiteral("t.pdf"));
    const QStringList good = {QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"),
                              QStringLiteral("50m"), QStringLiteral("--gender"), QStringLiteral("men")};
    struct Case {
        QStringList args;
        const char *message;
    };
    const Case cases[] = {
        {good, "give exactly one output"},
        {good + QStringList{"--pdf", pdf, "--html", pdf}, "give exactly one output"},
        {good + QStringList{"--pdf", pdf, "--copies", "2"}, "--copies goes with --printer only"},
        {good + QStringList{"--printer", "Office", "--copies", "0"}, "copies '0'"},
        {good + QStringList{"--pdf", pdf, "--from", "0"}, "--from '0'"},
        {good + QStringList{"--pdf", pdf, "--to", "1101"}, "--to '1101'"},
        {good + QStringList{"--pdf", pdf, "--to", "many"}, "--to 'many'"},
        {good + QStringList{"--pdf", pdf, "--age", "100"}, "age '100'"},
        {good + QStringList{"--pdf", pdf, "--pool", "10m"}, "unknown pool '10m'"},
        {QStringList{"--table", "424242", "--pool", "50m", "--gender", "m", "--pdf", pdf}, "unknown table '424242'"},
        {QStringList{"--pool", "50m", "--gender", "m", "--pdf", pdf}, "missing --table"},
        {QStringList{"--table", "3000", "--gender", "m", "--pdf", pdf}, "missing --pool"},
        {good + QStringList{"--pdf", pdf, "--event", "1"}, "unknown option '--event'"},
        {good + QStringList{"--printer", "No Such Printer Here"}, "unknown printer 'No Such Printer Here'"},
        {good + QStringList{"--pdf", pdf, "extra"}, "unexpected argument 'extra'"},
        {good + QStringList{"--pdf", pdf, "--table-file", path("t.txt")}, "not both"},
        {QStringList{"--table-file", path("missing.txt"), "--pool", "50m", "--gender", "m", "--pdf", pdf},
         "missing.txt"},
        // A bad option is answered before a request for help.
        {good + QStringList{"--help", "--colour", "red"}, "unknown option '--colour'"},
    };
    for (const Case &c : cases) {
        const CliRun result = run(c.args);
        EXPECT_EQ(result.status, CliUsageError) << c.args.join(' ');
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("mirevo: "))) << result.err;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err;
        // Exactly one newline: each problem is reported as a single line.
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err;
        // No case may leave t.pdf behind, not even those that give --pdf a valid path.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(CliPrint, HelpNamesTheOutputs)
{
    const CliRun result = run({QStringLiteral("--help")});
    EXPECT_EQ(result.status, CliOk);
    // Each output option is listed together with the name of the value it takes.
    for (const char *option : {"--pdf FILE", "--html FILE", "--printer NAME", "--copies N", "--from N", "--to M"})
        EXPECT_TRUE(result.out.contains(QString::fromUtf8(option))) << option;
    // Help comes before an argument too many, as for the other commands, and writes nothing.
    const CliRun extra = run({QStringLiteral("--pdf"), path(QStringLiteral("t.pdf")), QStringLiteral("--help"),
                              QStringLiteral("extra")});
    EXPECT_EQ(extra.status, CliOk);
    EXPECT_TRUE(extra.out.startsWith(QLatin1String("Usage: mirevo print"))) << extra.out;
    EXPECT_TRUE(extra.err.isEmpty()) << extra.err;
    // The help answer also wins over --pdf, so no file is created.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("t.pdf"))));
}

// FINA 2004, men, 50 m pool, 1 to 1100: every page with the column titles, the rows from 1100 down to 1.
TEST_F(CliPrint, FullTableAsPdf)
{
    const QString pdf = path(QStringLiteral("fina.pdf"));
    const CliRun result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("50m"),
                               QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(result.status, CliOk) << result.err;
    const QString info = pdfInfo(pdf);
    // 842 by 595 points is A4 in landscape, width before height.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)")))) << info;

    // pdftotext ends every page with a form feed, and SkipEmptyParts drops the empty piece after
    // the last one.
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 10);
    // One line from the first "Pt." through the medleys to the closing "Pt."; MultilineOption lets
    // ^ and $ match at each line of the page.
    const QRegularExpression titles(QStringLiteral("^\\s*Pt\\.\\s+50 Fr\\s+100 Fr\\s+200 Fr\\s+400 Fr\\s+800 Fr\\s+1500 Fr\\s+50 Bk"
                                                   ".*200 Bu\\s+100 Me\\s+200 Me\\s+400 Me\\s+Pt\\.\\s*$"),
                                    QRegularExpression::MultilineOption);
    // A row starts with its points; the points again at its end may be pushed to a line of their own by
    // the long times of the lowest rows.
    const QRegularExpression row(QStringLiteral("^\\s{0,4}(\\d+)\\s"));
    QList<int> points;
    int dashes = 0;
    QStringList row1000;
    for (const QString &page : pages) {
        // A page with only blank space has no titles, so it is skipped rather than failed.
        if (page.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(titles.match(page).hasMatch()) << page.left(600);
        EXPECT_TRUE(page.contains(QStringLiteral("For times not printed in the table use the next slower time in the list.")));
        EXPECT_TRUE(page.contains(QStringLiteral("Men, Long Course (50m)")));
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            const auto m = row.match(line);
            if (!m.hasMatch())
                continue;
            points << m.captured(1).toInt();
            // The "---" marks of every row are summed for the whole table, for the check after the
            // loop.
            dashes += int(line.count(QStringLiteral("---")));
            if (m.captured(1) == QLatin1String("1000"))
                row1000 = line.simplified().split(QLatin1Char(' '));
        }
    }
    // Exactly 1100 rows in descending order: index 0 holds 1100 and index 1099 holds 1.
    ASSERT_EQ(points.size(), 1100);
    for (int i = 0; i < 1100; ++i)
        ASSERT_EQ(points.at(i), 1100 - i);
    EXPECT_GT(dashes, 100);
    // 1000, then 50 Fr, 100 Fr, ...; the 100 m medley has no time in a 50 m pool and is left out.
    ASSERT_GE(row1000.size(), 3);
    // Words 0, 1 and 2 are 1000, the 50 Fr time and the 100 Fr time.
    EXPECT_EQ(row1000.at(2), QStringLiteral("48.30"));
    // The titles give 18 events; the 100 Me cell leaves no word, so 17 times sit between the two
    // points values, 19 words in all.
    EXPECT_EQ(row1000.size(), 1 + 17 + 1);
}

TEST_F(CliPrint, RangeAndHtmlPage)
{
    const QString html = path(QStringLiteral("table.htm"));
    const CliRun result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("25m"),
                               QStringLiteral("--gender"), QStringLiteral("w"), QStringLiteral("--age"), QStringLiteral("15"),
                               QStringLiteral("--from"), QStringLiteral("995"), QStringLiteral("--to"), QStringLiteral("1000"),
                               QStringLiteral("--html"), html});
    ASSERT_EQ(result.status, CliOk) << result.err;
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // HTML has no page heads: the title names the table, the column titles come once.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("<title>\\s*FINA Point Scoring 2004\\s*</title>")))) << page.left(800);
    // Counted once each: unlike the PDF, the page does not repeat the column titles.
    EXPECT_EQ(page.count(QStringLiteral(">50 Fr<")), 1);
    EXPECT_EQ(page.count(QStringLiteral(">400 Me<")), 1);
    for (int n = 995; n <= 1000; ++n)
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("[>]%1<").arg(n)))) << n;
    EXPECT_FALSE(page.contains(QStringLiteral("994<")));
    // The neighbours just outside the range, 994 and 1001, must not appear.
    EXPECT_FALSE(page.contains(QStringLiteral("1001<")));
}

// The page says what it lists at its top, as the paper's head lines do: table, gender, course, age, and how
// to read the "---" cells; then the column titles.
TEST_F(CliPrint, HtmlPageStartsWithTheHeadLines)
{
    const struct {
        const char *pool;
        const char *gender;
        const char *age;
        const char *headLine;
    } cases[] = {
        {"25m", "w", "15", "Women, Short Course (25m), 15 years"},
        {"50m", "m", "99", "Men, Long Course (50m)"},
    };
    for (const auto &c : cases) {
        const QString html = path(QStringLiteral("table.htm"));
        const CliRun result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QString::fromUtf8(c.pool),
                                   QStringLiteral("--gender"), QString::fromUtf8(c.gender), QStringLiteral("--age"),
                                   QString::fromUtf8(c.age), QStringLiteral("--from"), QStringLiteral("999"), QStringLiteral("--to"),
                                   QStringLiteral("1000"), QStringLiteral("--html"), html});
        ASSERT_EQ(result.status, CliOk) << result.err;
        QFile file(html);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        const qsizetype body = page.indexOf(QStringLiteral("<body>"));
        // The search starts at <body>, so the copy of the table name inside <title> is not found.
        const qsizetype table = page.indexOf(QStringLiteral("FINA Point Scoring 2004"), body);
        const qsizetype headLine = page.indexOf(QString::fromUtf8(c.headLine));
        const qsizetype hint = page.indexOf(QStringLiteral("For times not printed in the table use the next slower time in the list."));
        const qsizetype titles = page.indexOf(QStringLiteral(">50 Fr<"));
        EXPECT_GT(body, 0);
        EXPECT_GT(table, body) << c.headLine;
        EXPECT_GT(headLine, table) << c.headLine;
        EXPECT_GT(hint, table) << c.headLine;
        // Required order: body, table name, then the head line and the hint, with the column
        // titles after both.
        EXPECT_GT(titles, headLine) << c.headLine;
        EXPECT_GT(titles, hint) << c.headLine;
        EXPECT_EQ(page.count(QString::fromUtf8(c.headLine)), 1) << c.headLine;
        // No page, so no page number.
        EXPECT_FALSE(page.contains(QStringLiteral("Page "))) << c.headLine;
    }
}

// A German set-up prints German, as the window does: chosen in the settings, or by the user's language
// without settings. The language file lies next to the program.
TEST_F(CliPrint, PrintsInThePrintLanguageOfTheWindow)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    // Two passes: the language from the settings, then no Config section and a German user locale.
    for (const bool fromSettings : {true, false}) {
        // Freed before each pass, so the second pass cannot reuse the catalogue of the first.
        FreeLanguage();
        if (fromSettings) {
            ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 1));
            // Both the window language and the print language are written, with the same value.
            ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxPrnLanguage"), 1));
        } else {
            // With the Config section gone, only the user's locale is left to choose the language.
            ASSERT_TRUE(SettingsFile().EraseSection(QStringLiteral("Config")));
            SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Germany));
        }
        const QString pdf = path(QStringLiteral("de.pdf"));
        const CliRun result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("50m"),
                                   QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--age"), QStringLiteral("15"),
                                   QStringLiteral("--from"), QStringLiteral("1000"), QStringLiteral("--to"), QStringLiteral("1000"),
                                   QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(result.status, CliOk) << result.err;
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Männer, Langbahn (50m), 15 Jahre"))) << fromSettings << text;
        // "Pkt." is the German points heading, in place of "Pt.".
        EXPECT_TRUE(text.contains(QStringLiteral("Pkt."))) << fromSettings << text;
        EXPECT_FALSE(text.contains(QStringLiteral("Long Course"))) << fromSettings << text;
        // The command line itself stays English.
        EXPECT_TRUE(result.err.isEmpty()) << result.err;
    }
}

// The settings file is plain text anyone may edit: a font name there must not put a script into the page.
TEST_F(CliPrint, StoredFontNameCannotOpenAScriptInTheHtmlPage)
{
    // A stored page setup, whose fonts the page takes.
    ASSERT_TRUE(SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("DFIPSPointTableMargin"),
                                           QStringLiteral("100;100;100;100;1;0;1;0;0;0")));
    // The second font name carries closing style and script tags.
    ASSERT_TRUE(SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("DFIPSPointTableFonts"),
                                           QStringLiteral("Courier New,Arial</STYLE><script>alert(1)</script>,,-1,100")));
    const QString html = path(QStringLiteral("table.htm"));
    const CliRun result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("50m"),
                               QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--from"), QStringLiteral("1000"),
                               QStringLiteral("--to"), QStringLiteral("1000"), QStringLiteral("--html"), html});
    ASSERT_EQ(result.status, CliOk) << result.err;
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(page.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << page.left(1200);
    // Only the page's own closing style tag may remain.
    EXPECT_EQ(page.count(QStringLiteral("</STYLE>"), Qt::CaseInsensitive), 1) << page.left(1200);
    // Every character but letters and digits is dropped: "Arial</STYLE><script>alert(1)</script>"
    // becomes "ArialSTYLEscriptalert1script", with helvetica after it.
    EXPECT_TRUE(page.contains(QStringLiteral("font-family: \"ArialSTYLEscriptalert1script\", helvetica;"))) << page.left(1200);
}

TEST_F(CliPrint, FileThatCannotBeWrittenExitsWithOneAndKeepsTheOldFile)
{
    const QString pdf = path(QStringLiteral("kept.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    CliRun result;
    // The run writes under a size limit that the PDF cannot fit, so the write fails partway.
    WithFullDisk(4096, [&] {
        result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("50m"),
                      QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--pdf"), pdf});
    });
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("mirevo: cannot print to"))) << result.err;
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old bytes survive, so the failed print did not truncate or replace the file it was
    // given.
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));

    const CliRun noFolder = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("50m"),
                                 QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--html"),
                                 path(QStringLiteral("kept.pdf/page.htm"))});
    EXPECT_EQ(noFolder.status, 1);
}

// Both file outputs refuse a folder that does not exist, name it, and create nothing.
TEST_F(CliPrint, MissingOutputFolderIsRefusedForEveryFileOutput)
{
    for (const char *output : {"--pdf", "--html"}) {
        const QString folder = path(QStringLiteral("missing/deeper"));
        const QString target = folder + QStringLiteral("/table.out");
        const CliRun result = run({QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"), QStringLiteral("50m"),
                                   QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--from"), QStringLiteral("1000"),
                                   QStringLiteral("--to"), QStringLiteral("1000"), QString::fromUtf8(output), target});
        EXPECT_EQ(result.status, CliOutputFailed) << output;
        // The exact text names the target, then its innermost missing folder:
        // ".../missing/deeper", not ".../missing".
        EXPECT_EQ(result.err, QStringLiteral("mirevo: cannot print to '%1': the folder '%2' does not exist\n").arg(target, folder))
            << output;
        EXPECT_TRUE(result.out.isEmpty()) << output;
        // Not even the outer "missing" folder is created.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing")))) << output;
    }
}
