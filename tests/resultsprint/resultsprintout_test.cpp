// The results printout written as PDF and HTML and read back: heads, sections, ranking, page breaks, names
// in the alphabets of Europe, and the print language.
#include "../report/pdftools.h"
#include "../report/qstringprint.h"
#include "../report/recordingprintjob.h"
#include "../report/reportfixture.h"

#include "i18n/bslanguage.h"
#include "i18n/languagecodes.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "report/trvreport.h"
#include "results/scorefile.h"
#include "resultsprint/resultsprintout.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace {

const QString kFinaName = QStringLiteral("FINA Point Scoring 2004");
const QString kWorldName = QStringLiteral("World Aquatics Points 2026");

// Every name of the test meet of Europe's alphabets: Polish, Greek, Russian, Serbian, Ukrainian, Turkish,
// Icelandic, Romanian, Hungarian, Czech, Lithuanian, Latvian, Maltese, Norwegian, Spanish and French,
// Armenian, Georgian, German.
const char *const kNames[] = {
    "Wiśniewski", "Łukasz", "Żółkiewska", "Gęślą",  "Παπαδόπουλος", "Γιώργος", "Иванов",   "Дмитрий",
    "Јовановић",  "Милица", "Ґудзь",      "Їжак",   "Şahin",        "Çağrı",   "Þórðarson", "Ægir",
    "Ștefănescu", "Țuțu",   "Kovács",     "Őrs Ű",  "Dvořák",       "Jiří",    "Žemaitė",  "Ėglė",
    "Bērziņš",    "Kārlis", "Ħabib",      "Ġorġ",   "Ødegård",      "Åse",     "Muñoz",    "Noël Lefèvre",
    "Հակոբյան",   "Արամ",   "გიორგაძე",   "ნინო",   "Größ",         "Jörg",    "O'Brien <Jr.>",
};

class ResultsPrintoutTest : public ReportFixture
{
protected:
    static void SetUpTestSuite()
    {
        RegisterTableFolders(Controller(), {QStringLiteral(MIREVO_TABLES_DIR)}, [](const QString &) {});
    }

    // The swims of a fixture scored under FINA 2004 and World Aquatics 2026, or the tables given.
    static TResultsPrintData scored(const char *fixture, const std::vector<int32_t> &tables = {3000, 3026})
    {
        TScoreRequest request;
        request.path = QStringLiteral(MIREVO_RESULTS_FIXTURES "/") + QLatin1String(fixture);
        for (const int32_t id : tables)
            request.tables.push_back(*OpenScoringTable(Controller(), id));
        TScoreCollector collector;
        const TScoreOutcome outcome = ScoreResultFile(request, collector);
        EXPECT_TRUE(outcome.ok) << outcome.error.Text().toStdString();
        TResultsPrintData data;
        if (!collector.Meets().empty()) {
            data.meetName = collector.Meets().front().name;
            data.meetCity = collector.Meets().front().city;
        }
        for (const TScoringTable &table : request.tables) {
            data.tableNames << table.name;
            data.tableShortNames << table.shortName;
        }
        data.swims = collector.Results();
        return data;
    }

    // The printout as a PDF file; its text page by page.
    QStringList pdfPages(TResultsPrintData data)
    {
        TTrvReport report;
        TResultsPrintout printout(std::move(data));
        printout.Attach(report);
        report.Loaded();
        const QString file = path(QStringLiteral("results.pdf"));
        report.SetPdfFileName(file);
        TTrvSilentStatus status;
        report.PrintToPdf(status);
        QStringList pages = pdfText(file, {QStringLiteral("-layout")}).split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // The printout on the recording printer, which keeps every text with its font.
    void print(TResultsPrintData data, TRecordingPrintJob &job)
    {
        TTrvReport report;
        TResultsPrintout printout(std::move(data));
        printout.Attach(report);
        report.SetPrintJob(&job);
        report.Loaded();
        TTrvSilentStatus status;
        report.PrintToPrinter(status);
    }

    QString html(TResultsPrintData data)
    {
        TTrvReport report;
        TResultsPrintout printout(std::move(data));
        printout.Attach(report);
        report.Loaded();
        const QString file = path(QStringLiteral("results.htm"));
        report.SetHtmlFileName(file);
        TTrvSilentStatus status;
        report.PrintToHtml(status);
        return QString::fromUtf8(readBytes(file));
    }
};

// The positions of the texts in the text, in order; fails for a text that is missing.
void expectInOrder(const QString &text, const QStringList &parts)
{
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        ASSERT_GE(at, 0) << part << " missing, or not after the one before, in:\n" << text;
        from = at + part.size();
    }
}

} // namespace

TEST_F(ResultsPrintoutTest, SetsUpItsOwnDocumentWithHtml)
{
    TTrvReport report;
    TResultsPrintout printout(scored("europe.lef"));
    printout.Attach(report);
    EXPECT_EQ(report.Document().Name, QStringLiteral("ResultsList"));
    EXPECT_EQ(report.Options(), TPrnDlgOptions(pdCanPreview) | pdCanHTML);
    EXPECT_TRUE(report.OnInitReport && report.OnOneExemplar && report.OnPageHead);
}

// Names in every alphabet of Europe come back from the PDF as they were written in the file.
TEST_F(ResultsPrintoutTest, NamesOfEveryEuropeanAlphabetComeBackFromThePdf)
{
    const QStringList pages = pdfPages(scored("europe.lef"));
    ASSERT_FALSE(pages.isEmpty());
    const QString text = pages.join(QLatin1Char('\n'));
    for (const char *name : kNames)
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(text.contains(QStringLiteral("Swim & Fun <Berlin>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ολυμπιακός Πειραιά")));
    EXPECT_TRUE(text.contains(QStringLiteral("Երևան Լող")));
}

TEST_F(ResultsPrintoutTest, HeadsNameMeetAndTablesWithPageNumbersAndSectionsRankByTheFirstTable)
{
    const QStringList pages = pdfPages(scored("europe.lef"));
    ASSERT_EQ(pages.size(), 1);
    const QString &page = pages.first();
    const QString tables = QStringLiteral("Points: ") + kFinaName + QStringLiteral(" · ") + kWorldName;
    expectInOrder(page, {QStringLiteral("Europa Cup & Friends, Kraków"), QStringLiteral("Page 1"), tables});
    // The opening block, then the three events in order, each with its column titles.
    expectInOrder(page, {QStringLiteral("Kraków · 6/14/25 · 20 swims"), QStringLiteral("Ranked by the points of ") + kFinaName,
                         QStringLiteral("Event 1 · 100m Freestyle, Men · 6/14/25 · LCM"), QStringLiteral("Pl."),
                         QStringLiteral("Event 2 · 100m Freestyle, Women · 6/14/25 · LCM"),
                         QStringLiteral("Event 3 · 50m Backstroke, Men · 6/14/25 · LCM")});
    // The points columns are titled with the tables' short names, in each section; "FINA 2004" is wider than
    // its column and goes on under "FINA".
    EXPECT_EQ(page.count(QRegularExpression(QStringLiteral("Pl\\. +Name +YB +Club +Time +FINA +WA 2026\\n +2004\\n"))), 3)
        << page;
    EXPECT_EQ(page.count(QStringLiteral("WA 2026")), 3);
    // 100 m freestyle men from the fastest (equal times share the place, the next counts on); no time comes
    // last. Women: the disqualified swim after the ranked ones, with its status. One line per swim.
    const QStringList lines = {
        QStringLiteral("1\\. +Παπαδόπουλος, Γιώργος +2006 +Ολυμπιακός Πειραιά +50\\.10 +896 +794"),
        QStringLiteral("1\\. +Şahin, Çağrı +2006 +İzmir Yüzme Kulübü +50\\.10 +896 +794"),
        QStringLiteral("3\\. +Wiśniewski, Łukasz +2007 +Łódzki Klub Pływacki +51\\.20"),
        QStringLiteral("4\\. +Иванов, Дмитрий"), QStringLiteral("5\\. +Ґудзь, Їжак"), QStringLiteral("6\\. +Þórðarson, Ægir"),
        QStringLiteral("7\\. +Ștefănescu, Țuțu"), QStringLiteral("8\\. +Kovács, Őrs Ű"), QStringLiteral("9\\. +Dvořák, Jiří"),
        QStringLiteral("\\n +Größ, Jörg \"Jo\" +2005 +Swim & Fun <Berlin> +NT *\\n"),
        QStringLiteral("Event 2"), QStringLiteral("1\\. +Јовановић, Милица"), QStringLiteral("2\\. +Żółkiewska, Gęślą"),
        QStringLiteral("3\\. +Ødegård, Åse"), QStringLiteral("4\\. +Žemaitė, Ėglė"), QStringLiteral("5\\. +გიორგაძე, ნინო"),
        QStringLiteral("\\n +O'Brien <Jr\\.>, Zoë +2006 +Swim & Fun <Berlin> +DSQ *\\n"), QStringLiteral("Event 3"),
    };
    qsizetype from = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = QRegularExpression(line).match(page, from);
        ASSERT_TRUE(match.hasMatch()) << line << " missing, or not after the one before, in:\n" << page;
        from = match.capturedEnd() - 1;
    }
}

// A points column's title too wide for its column at the lists' text size is broken at blanks into lines
// under one another, each drawn at that size; a title that fits keeps one line, and only a word too long
// alone is reduced. "@POOL" in a table's short name is left out, as a meet may swim in several pools. On
// the HTML page, which has no widths, every title stays whole in its cell.
TEST_F(ResultsPrintoutTest, PointsColumnTitlesTooWideAreBrokenIntoLinesAtTheListsSize)
{
    // The recording printer measures a character as half the font size: at the lists' 9 points a points
    // column (340 dots at 600 dots per inch) holds eight characters and a blank.
    const TRecordingSurface::TMeasure halfEm = [](const QString &text, const TSurfaceFont &font, int dotsPerInch) {
        return int(text.size() * font.Points() * dotsPerInch / 144);
    };
    struct Case {
        const char *name;
        std::vector<int32_t> tables;
        QStringList shortNames;   // empty: the tables' own
        std::vector<QStringList> lines; // per points column
        const char *reduced;      // the one line drawn smaller; nullptr: none
    };
    const Case cases[] = {
        {"three tables", {3000, 1125, 3026}, {},
         {{"FINA", "2004"}, {"Rudolph", "Table", "2025"}, {"WA 2026"}}, nullptr},
        {"a word too long alone", {3000, 3026}, {QStringLiteral("Masterspunktetabelle 2026"), QStringLiteral("Short")},
         {{"Masterspunktetabelle", "2026"}, {"Short"}}, "Masterspunktetabelle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TResultsPrintData data = scored("europe.lef", c.tables);
        if (!c.shortNames.isEmpty())
            data.tableShortNames = c.shortNames;
        TRecordingPrintJob job;
        job.surface.SetTextWidthMeasure(halfEm);
        print(data, job);
        ASSERT_EQ(job.sheetCount(), 1);

        // The titles of the first section: the texts after "Time" down to the rule under them, one group per
        // column by the right edge they are aligned to.
        const std::vector<TSurfaceCall> calls = job.sheet(0);
        auto call = std::find_if(calls.begin(), calls.end(), [](const TSurfaceCall &each) {
            return each.Op == TSurfaceOp::TextOut && each.Text == QLatin1String("Time");
        });
        ASSERT_NE(call, calls.end());
        const TSurfaceFont rowFont = call->Font;
        std::map<int, std::vector<TSurfaceCall>> columns;
        for (++call; call != calls.end() && call->Op == TSurfaceOp::TextOut; ++call)
            columns[call->From.x() + halfEm(call->Text, call->Font, 600)].push_back(*call);
        ASSERT_EQ(columns.size(), c.lines.size());
        size_t i = 0;
        for (auto &[right, texts] : columns) {
            std::sort(texts.begin(), texts.end(),
                      [](const TSurfaceCall &a, const TSurfaceCall &b) { return a.From.y() < b.From.y(); });
            QStringList lines;
            for (const TSurfaceCall &text : texts) {
                lines << text.Text;
                const bool reduced = c.reduced && text.Text == QLatin1String(c.reduced);
                EXPECT_EQ(text.Font.Points() < rowFont.Points(), reduced) << text.ToString();
                EXPECT_EQ(text.Font.Bold, rowFont.Bold) << text.ToString();
            }
            EXPECT_EQ(lines, c.lines.at(i)) << i;
            EXPECT_EQ(lines.join(QLatin1Char(' ')), data.tableShortNames.at(qsizetype(i)));
            ++i;
        }

        // On the HTML page every title stands whole in its cell, in each of the three sections.
        const QString page = html(data);
        for (const QString &title : data.tableShortNames)
            EXPECT_EQ(page.count(QLatin1Char('>') + title + QLatin1Char('<')), 3) << title;
    }
}

// A section longer than a page goes on under its head again, marked as continued, on every further page.
TEST_F(ResultsPrintoutTest, ASectionBrokenByAPageRepeatsItsHead)
{
    TResultsPrintData data;
    data.meetName = QStringLiteral("Long Meet");
    data.tableNames = {kFinaName};
    for (int i = 0; i < 150; ++i) {
        TScoredResult swim;
        swim.resultId = QString::number(i);
        swim.eventId = QStringLiteral("1");
        swim.eventNumber = QStringLiteral("1");
        swim.eventName = QStringLiteral("100m Freestyle");
        swim.distance = 100;
        swim.stroke = bssFR;
        swim.gender = bssgMen;
        swim.lastName = QStringLiteral("Swimmer%1").arg(i, 3, 10, QLatin1Char('0'));
        swim.time = 50000 + i * 100;
        swim.timeText = BSSwTimeToStr(swim.time, false);
        swim.points = {1000 - i};
        data.swims.push_back(swim);
    }
    const QStringList pages = pdfPages(data);
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        const QString &page = pages.at(i);
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1").arg(i + 1))) << i;
        EXPECT_TRUE(page.contains(QStringLiteral("Points: ") + kFinaName)) << i;
        EXPECT_EQ(page.contains(QStringLiteral("(continued)")), i > 0) << i;
        EXPECT_EQ(page.count(QStringLiteral("Event 1 · 100m Freestyle, Men")), 1) << i;
        EXPECT_EQ(page.count(QStringLiteral("Pl.")), 1) << i;
    }
    // Every swim once, in the order of its points.
    const QString all = pages.join(QLatin1Char('\n'));
    QStringList order;
    for (int i = 0; i < 150; ++i)
        order << QStringLiteral("Swimmer%1").arg(i, 3, 10, QLatin1Char('0'));
    expectInOrder(all, order);
    EXPECT_EQ(all.count(QStringLiteral("Swimmer")), 150);
}

// The HTML page has no page heads: the opening block names meet and tables, the sections follow as tables,
// and the names are escaped, not dropped.
TEST_F(ResultsPrintoutTest, TheHtmlPageNamesMeetTablesAndEverySwim)
{
    const QString page = html(scored("meet.lef"));
    ASSERT_FALSE(page.isEmpty());
    expectInOrder(page, {QStringLiteral("<title>"), QStringLiteral("Spring Meet &amp; Masters, Kraków"),
                         QStringLiteral("</title>"),
                         QStringLiteral("Spring Meet &amp; Masters"), QStringLiteral("Points: ") + kFinaName});
    expectInOrder(page, {QStringLiteral("Event 1"), QStringLiteral("Event 2"), QStringLiteral("Event 3"),
                         QStringLiteral("4 x 100m Medley Relay, Mixed"), QStringLiteral("Event 7")});
    const QStringList texts = {QStringLiteral("Kowalski, Łukasz"), QStringLiteral("Schr&ouml;der, J&ouml;rg"),
                               QStringLiteral("O'Brien &lt;Jr.&gt;, Zo&euml;"), QStringLiteral("Swim &amp; Fun &lt;Berlin&gt;"),
                               QStringLiteral("Ł&oacute;dź Mixed"), QStringLiteral("course SCM20"), QStringLiteral("DNF"),
                               QStringLiteral("EXH"), kWorldName};
    for (const QString &text : texts)
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains(QStringLiteral("(continued)")));
}

// With German as the print language the printout's words, event names and genders are German; the
// interface stays English.
TEST_F(ResultsPrintoutTest, PrintsInThePrintLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 3));
    ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxPrnLanguage"), 1));
    FreeLanguage();
    Language().LoadFromStrings(BuiltInCatalogueLines());
    ASSERT_EQ(LanguageCodeOf(Language().PrintLanguage()), QStringLiteral("de"));

    const QStringList pages = pdfPages(scored("europe.lef"));
    ASSERT_EQ(pages.size(), 1);
    expectInOrder(pages.first(), {QStringLiteral("Seite 1"), QStringLiteral("Punkte: ") + kFinaName,
                                  QStringLiteral("20 Starts"), QStringLiteral("Wettkampf 1 · 100m Freistil, Männer"),
                                  QStringLiteral("Jg."), QStringLiteral("Verein"),
                                  QStringLiteral("Wettkampf 3 · 50m Rücken, Männer")});
    EXPECT_EQ(BSText(QStringLiteral("#Results.PrintEvent")), QStringLiteral("Event %s"));
}
