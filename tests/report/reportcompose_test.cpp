// Page composition of a report on a recording printer: lines per page, page columns, head and foot
// lines, fonts, copies, cells and lines.
#include "recordingprintjob.h"
#include "reportfixture.h"
#include "qstringprint.h"
#include "testprintout.h"

#include "report/coldivlist.h"
#include "report/document.h"
#include "report/muldiv.h"
#include "report/trvreport.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The recording job's surface is 600 by 600 dots per inch; dots() and the fixed width rule use
// this.
constexpr int Dpi = 600;

// Device dots of a paper position in tenths of a millimetre (the recording printer has no offset).
int dots(int paper)
{
    // There are 254 tenths of a millimetre in an inch, so dots(130) is 130 * 600 / 254, about 307.
    return MulDiv(paper, Dpi, 254);
}

int rightEnd(const TSurfaceCall &call)
{
    // Where a text ends by the fixed measuring rule; used for checks of right and centred
    // alignment.
    return call.From.x() + TRecordingSurface::FixedRuleWidth(call.Text, call.Font, Dpi);
}

class ReportComposeTest : public ReportFixture
{
protected:
    // Each test gets a fresh report printing on m_job with m_printout's handlers attached; tests
    // change doc() or the printout before print().
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_report = std::make_unique<TTrvReport>();
        m_report->SetPrintJob(&m_job);
        m_printout.attach(*m_report);
    }

    void print()
    {
        TTrvSilentStatus status;
        m_report->PrintToPrinter(status);
    }
    TTrvDocument &doc() { return m_report->Document(); }
    // The page as the last run composed it, with what the printout set for that run.
    const TTrvDocument &runDoc() const { return m_report->LastRunDocument(); }

    // Page number and page column of every page head, in the order they were raised.
    std::vector<std::pair<int, int>> pageHeads() const
    {
        std::vector<std::pair<int, int>> heads;
        for (const auto &e : m_printout.named(QStringLiteral("PageHead")))
            heads.emplace_back(e.pageNo, e.pageColumn);
        return heads;
    }

    TRecordingPrintJob m_job;
    TestPrintout m_printout;
    std::unique_ptr<TTrvReport> m_report;
};

// The 120 lines go 57 + 57 + 6. Each line advances 10, so the positions at the page ends are 570,
// 570 and 60, and the 57th line sits at 560.
TEST_F(ReportComposeTest, FiftySevenLinesFitOnA4PortraitWithoutHeadOrFoot)
{
    m_printout.noHead = true;
    m_printout.lines = 120;
    std::vector<int> breakAt;
    m_report->OnEndPage = [&](TTrvReport &r) { breakAt.push_back(r.PosY()); };
    print();

    ASSERT_EQ(m_job.sheetCount(), 3);
    EXPECT_EQ(m_job.textsOn(0, QStringLiteral("Line ")).size(), 57u);
    EXPECT_EQ(m_job.textsOn(1, QStringLiteral("Line ")).size(), 57u);
    EXPECT_EQ(m_job.textsOn(2, QStringLiteral("Line ")).size(), 6u);
    // Each page breaks when the line position has reached 570 tenths.
    EXPECT_EQ(breakAt, (std::vector<int>{570, 570, 60}));
    // The first line of a page without head sits at the top margin, the 57th on line 56.
    const auto firstSheet = m_job.textsOn(0, QStringLiteral("Line "));
    EXPECT_EQ(firstSheet.front().From.y(), dots(doc().MarginTop));
    EXPECT_EQ(firstSheet.back().From.y(), dots(doc().PaperY(560)));
    EXPECT_EQ(m_job.textsOn(1, QStringLiteral("Line ")).front().Text, QStringLiteral("Line 58"));
}

// Without HeadOnColumn a sheet holds two page columns under one page number, so the heads come as
// page 1 in columns 0 and 1, then page 2. Each sheet has one head and one foot, right-aligned at
// 2840 tenths.
TEST_F(ReportComposeTest, TwoPageColumnsShareOnePageNumberAndTheSheetsHeadAndFoot)
{
    m_printout.lines = 200;
    m_printout.init = [](TTrvReport &r) { r.Document().SetDefaults(1); };
    doc().FootRight = QStringList{QStringLiteral("Foot @PAGE@")};
    print();

    const std::vector<std::pair<int, int>> heads = pageHeads();
    ASSERT_GE(heads.size(), 4u);
    EXPECT_EQ(std::vector(heads.begin(), heads.begin() + 4),
              (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {2, 1}}));

    // Setup 1 on A4 landscape: two columns of 1280 with a gap of 150; the sheet's last column ends at
    // 2970 - 130.
    ASSERT_EQ(runDoc().ColumnWidth(), 1280);
    const int sheetRight = dots(2970 - 130);
    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE(sheet);
        const auto pages = m_job.textsOn(sheet, QStringLiteral("Page "));
        const auto feet = m_job.textsOn(sheet, QStringLiteral("Foot "));
        ASSERT_EQ(pages.size(), 1u) << "no head of its own in the second column";
        ASSERT_EQ(feet.size(), 1u) << "no foot of its own in the second column";
        EXPECT_EQ(pages[0].Text, QStringLiteral("Page %1").arg(sheet + 1));
        EXPECT_EQ(feet[0].Text, QStringLiteral("Foot %1").arg(sheet + 1));
        EXPECT_NEAR(rightEnd(pages[0]), sheetRight, 2);
        EXPECT_NEAR(rightEnd(feet[0]), sheetRight, 2);
    }
    // The second column's lines start right of the first column and the gap.
    const auto lines = m_job.textsOn(0, QStringLiteral("Line "));
    EXPECT_EQ(lines.front().From.x(), dots(130));
    // 130 + 1280 + 150 = 1560 tenths is where the second column begins.
    EXPECT_EQ(lines.back().From.x(), dots(130 + 1280 + 150));
}

// With HeadOnColumn each page column counts as a page, so the numbers go 1, 2, 3, 4 while the
// column alternates 0, 1. Every column gets its own head and foot, right-aligned at PaperX(1000,
// column), its right edge.
TEST_F(ReportComposeTest, HeadOnColumnGivesEveryPageColumnItsOwnHeadFootAndNumber)
{
    m_printout.lines = 200;
    m_printout.init = [](TTrvReport &r) {
        r.Document().SetDefaults(1);
        r.Document().HeadOnColumn = true;
    };
    doc().FootRight = QStringList{QStringLiteral("Foot @PAGE@")};
    print();

    const std::vector<std::pair<int, int>> heads = pageHeads();
    ASSERT_GE(heads.size(), 4u);
    EXPECT_EQ(std::vector(heads.begin(), heads.begin() + 4),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 0}, {4, 1}}));

    const auto pages = m_job.textsOn(0, QStringLiteral("Page "));
    const auto feet = m_job.textsOn(0, QStringLiteral("Foot "));
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(feet.size(), 2u);
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(pages[size_t(column)].Text, QStringLiteral("Page %1").arg(column + 1));
        EXPECT_EQ(feet[size_t(column)].Text, QStringLiteral("Foot %1").arg(column + 1));
        const int columnRight = dots(runDoc().PaperX(1000, column));
        EXPECT_NEAR(rightEnd(pages[size_t(column)]), columnRight, 2);
        EXPECT_NEAR(rightEnd(feet[size_t(column)]), columnRight, 2);
    }
}

// With a base of 113, 70 percent gives 113 * 70 / 100 = 79.1, kept as 79, and a 10-tenth line
// advances 7. Size 56 gives 56 * 100 / 113 = 49.6, kept as 50 percent and advancing 5. 100 percent
// restores 113 and 10.
TEST_F(ReportComposeTest, FontPercentSetsTheSizeAndTheLineAdvance)
{
    struct Case {
        bool byPercent;
        int value;
        int fontSize;
        int percent;
        int advance;
    };
    const Case cases[] = {
        {true, 70, 79, 70, 7},
        {false, 56, 56, 50, 5},
        {true, 100, 113, 100, 10},
    };
    std::vector<Case> seen;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(1);
        for (const Case &c : cases) {
            if (c.byPercent)
                r.SetFontPercent(c.value);
            else
                r.SetFontSize(c.value);
            const int before = r.PosY();
            r.NewLine(10);
            // Records what the report gives back after each change, in the order of cases.
            seen.push_back({c.byPercent, c.value, r.FontSize(), r.FontPercent(), r.PosY() - before});
        }
    };
    print();

    ASSERT_EQ(doc().BaseFontSize(), 113);
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(cases[i].value);
        EXPECT_EQ(seen[i].fontSize, cases[i].fontSize);
        EXPECT_EQ(seen[i].percent, cases[i].percent);
        EXPECT_EQ(seen[i].advance, cases[i].advance);
    }
}

// Trailing empty lines in FootLeft and FootCenter are dropped: the foot position, the number of
// body lines and the number of drawn texts all match a single foot line.
TEST_F(ReportComposeTest, TrailingEmptyFootLinesNeitherTakeSpaceNorMoveTheFoot)
{
    struct Outcome {
        int footY = 0;
        size_t linesOnFirstSheet = 0;
        size_t textsOnFirstSheet = 0;
    };
    auto run = [](const QStringList &left, const QStringList &center) {
        TRecordingPrintJob job;
        TTrvReport report;
        report.SetPrintJob(&job);
        TestPrintout printout;
        printout.noHead = true;
        printout.lines = 80;
        printout.attach(report);
        report.Document().FootLeft = left;
        report.Document().FootCenter = center;
        TTrvSilentStatus status;
        report.PrintToPrinter(status);
        // An empty prefix counts every text on the sheet.
        const auto feet = job.textsOn(0, QStringLiteral("Foot"));
        EXPECT_EQ(feet.size(), 1u);
        return Outcome{feet.empty() ? -1 : feet[0].From.y(), job.textsOn(0, QStringLiteral("Line ")).size(),
                       job.textsOn(0, QString()).size()};
    };
    const Outcome plain = run({QStringLiteral("Foot")}, {});
    const Outcome padded = run({QStringLiteral("Foot"), QString(), QString()}, {QString(), QString()});

    EXPECT_EQ(padded.footY, plain.footY);
    EXPECT_EQ(padded.linesOnFirstSheet, plain.linesOnFirstSheet);
    EXPECT_EQ(padded.textsOnFirstSheet, plain.textsOnFirstSheet) << "the empty lines are not drawn either";
    // One foot line on A4 portrait: line 57 (2770 div 48), above it 1.8 lines of foot space.
    EXPECT_EQ(plain.footY, dots(doc().PaperY(570)));
    EXPECT_EQ(plain.linesOnFirstSheet, 55u);
}

// Report 80 percent and foot 50 percent compound to 40 percent: 113 * 40 / 100 = 45 tenths, drawn
// as 4 whole points. The body at 80 percent is 90 tenths, 9 points.
TEST_F(ReportComposeTest, FootLinesTakeTheirPercentageOfTheReportSize)
{
    m_printout.lines = 1;
    m_printout.init = [](TTrvReport &r) { r.SetReportFontPercent(80); };
    doc().FootFontPercent = 50;
    doc().FootLeft = {QStringLiteral("Foot one"), QStringLiteral("Foot two")};
    print();

    const auto feet = m_job.textsOn(0, QStringLiteral("Foot "));
    ASSERT_EQ(feet.size(), 2u);
    // 40 percent of 11.3 points, in whole points; two foot lines start on line 56, 4 tenths apart.
    EXPECT_EQ(feet[0].Font.Size, MulDiv(113, 40, 100) / 10);
    EXPECT_EQ(feet[0].From.y(), dots(doc().PaperY(560)));
    EXPECT_EQ(feet[1].From.y(), dots(doc().PaperY(564)));
    // The body goes on at the report's own size.
    EXPECT_EQ(m_job.textsOn(0, QStringLiteral("Line 1"))[0].Font.Size, MulDiv(113, 80, 100) / 10);
}

// On a printer that cannot copy, the printout is composed twice into one job left at 1 copy. On
// one that can, there is a single pass with the job set to 2 copies. Either way there is one
// BeginDoc and one EndDoc, and each pass starts again at page 1.
TEST_F(ReportComposeTest, CopiesGiveTwoPassesOnlyOnAPrinterWithoutItsOwnCopies)
{
    struct Case {
        bool canCopy;
        int passes;
        int jobCopies;
    };
    for (const Case c : {Case{false, 2, 1}, Case{true, 1, 2}}) {
        SCOPED_TRACE(c.canCopy);
        TRecordingPrintJob job;
        job.canCopy = c.canCopy;
        TTrvReport report;
        report.SetPrintJob(&job);
        TestPrintout printout;
        printout.lines = 3;
        printout.attach(report);
        report.SetCopies(2);
        TTrvSilentStatus status;
        report.PrintToPrinter(status);

        const auto passes = printout.named(QStringLiteral("OneExemplar"));
        ASSERT_EQ(int(passes.size()), c.passes);
        for (const auto &page : printout.named(QStringLiteral("StartPage")))
            EXPECT_EQ(page.pageNo, 1) << "every pass starts at page 1";
        EXPECT_EQ(job.sheetCount(), c.passes);
        EXPECT_EQ(job.copies, c.jobCopies);
        EXPECT_EQ(job.begun, 1);
        EXPECT_EQ(job.ended, 1);
    }
}

// When OnAllExemplare is set it is called once, even with 3 copies, and no OneExemplar pass runs.
TEST_F(ReportComposeTest, AllExemplareReplacesThePasses)
{
    m_report->SetCopies(3);
    int all = 0;
    m_report->OnAllExemplare = [&](TTrvReport &r) {
        ++all;
        r.NewPage(1);
        r.Cell(0, QStringLiteral("Everything"), 0);
    };
    print();

    EXPECT_EQ(all, 1);
    EXPECT_TRUE(m_printout.named(QStringLiteral("OneExemplar")).empty());
    EXPECT_EQ(m_job.textsOn(0, QStringLiteral("Everything")).size(), 1u);
    EXPECT_EQ(m_job.ended, 1);
}

// A handler throwing at the end of page column 1 propagates out of print(). The next run, on a new
// job, starts clean: its only page head is in column 0, and page 1 is drawn.
TEST_F(ReportComposeTest, ARunThatFailedInTheSecondColumnLeavesNothingBehind)
{
    m_printout.lines = 200;
    m_printout.init = [](TTrvReport &r) { r.Document().SetDefaults(1); };
    m_report->OnEndPage = [](TTrvReport &r) {
        if (r.PageColumn() == 1)
            throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(print(), std::runtime_error);

    // The handler is removed and the events cleared, so the second run's records stand alone.
    m_report->OnEndPage = nullptr;
    m_printout.events.clear();
    m_report->OnAllExemplare = [](TTrvReport &r) { r.NewPage(1); };
    TRecordingPrintJob second;
    m_report->SetPrintJob(&second);
    print();
    const auto heads = m_printout.named(QStringLiteral("PageHead"));
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].pageColumn, 0);
    EXPECT_EQ(second.textsOn(0, QStringLiteral("Page 1")).size(), 1u);
}

// A settings file may hold any numbers; composing on such a page must not overflow (the sanitizers of
// the test build stop at the first overflow).
TEST_F(ReportComposeTest, AbsurdStoredPageSetupsComposeWithoutOverflow)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(path(QStringLiteral("dot.bmp")), "BMP"));
    // Each setup puts extreme values into the page setup; printout.init applies them to the
    // document inside the run.
    const std::vector<std::function<void(TTrvDocument &)>> setups = {
        [](TTrvDocument &d) { d.ColCount = 2, d.ColDist = INT32_MAX; },
        [](TTrvDocument &d) { d.ColCount = INT32_MIN; },
        [](TTrvDocument &d) { d.MarginTop = INT32_MIN, d.MarginBottom = INT32_MIN; },
        [](TTrvDocument &d) { d.MarginLeft = INT32_MAX, d.MarginRight = INT32_MIN; },
        [](TTrvDocument &d) { d.Images = {QStringLiteral("%1;-2147483648;2147483647;1;dot.bmp").arg(INT32_MAX)}; },
    };
    for (size_t i = 0; i < setups.size(); ++i) {
        SCOPED_TRACE(i);
        TRecordingPrintJob job;
        TTrvReport report;
        report.SetPrintJob(&job);
        TestPrintout printout;
        printout.lines = 3;
        printout.attach(report);
        report.Document().FootRight = {QStringLiteral("Foot")};
        const auto setup = setups[i];
        printout.init = [setup](TTrvReport &r) { setup(r.Document()); };
        TTrvSilentStatus status;
        report.PrintToPrinter(status);
        // Every run must still end its job and print all three lines.
        EXPECT_EQ(job.ended, 1);
        EXPECT_EQ(job.textsOn(0, QStringLiteral("Line ")).size(), 3u);
    }
}

TEST_F(ReportComposeTest, ReplaceMacrosIsExactAndCaseSensitive)
{
    // The clock is fixed so the date and time texts are known. Every @PAGE@ is replaced, only the
    // exact upper-case names between two @ count, and other text stays as it is.
    m_report->SetClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 5)); });
    QString page, date, time, lower, none;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(7);
        page = r.ReplaceMacros(QStringLiteral("@PAGE@/@PAGE@"));
        date = r.ReplaceMacros(QStringLiteral("@DATE@"));
        time = r.ReplaceMacros(QStringLiteral("at @TIME@"));
        lower = r.ReplaceMacros(QStringLiteral("@page@ @Date@ @time@"));
        none = r.ReplaceMacros(QStringLiteral("@PAGE"));
    };
    print();

    EXPECT_EQ(page, QStringLiteral("7/7"));
    EXPECT_EQ(date, QLocale().toString(QDate(2026, 3, 14), QLocale::LongFormat));
    EXPECT_TRUE(date.contains(QStringLiteral("2026"))) << date.toStdString();
    // @TIME@ gives StartTime, the clock's time in the locale's short format.
    EXPECT_EQ(time, QStringLiteral("at ") + m_report->StartTime());
    EXPECT_EQ(m_report->StartTime(), QLocale().toString(QTime(9, 5), QLocale::ShortFormat));
    EXPECT_EQ(lower, QStringLiteral("@page@ @Date@ @time@"));
    EXPECT_EQ(none, QStringLiteral("@PAGE"));
}

TEST_F(ReportComposeTest, PageHeadMayChangeLayoutAndSizeAndTheReportRestoresThem)
{
    m_printout.columnTitle = true;
    m_printout.lines = 1;
    QString layoutAfterHead;
    int percentAfterHead = 0;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.SetColumns(QStringLiteral("L300;R700"));
        r.SetFontPercent(80);
        r.NewPage(1);
        // GetColumns ends every column with ';', so the layout set before the head reads back as
        // "L300;R700;".
        layoutAfterHead = r.GetColumns();
        percentAfterHead = r.FontPercent();
    };
    print();

    // NewPage itself sets the report's percentage before the head; the head's own 9 points and "C1000"
    // are undone afterwards.
    EXPECT_EQ(layoutAfterHead, QStringLiteral("L300;R700;"));
    EXPECT_EQ(percentAfterHead, 100);
    // The head's title is drawn bold at 9 points.
    const auto title = m_job.textsOn(0, QStringLiteral("Numbers"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].Font.Size, 9);
    EXPECT_TRUE(title[0].Font.Bold);
}

// Three left head lines take 30 tenths; one and a half lines more make 45, where the first body
// line starts. The third head line is at 20.
TEST_F(ReportComposeTest, HeadHeightCountsTheLongerHeadListPlusOneAndAHalfLines)
{
    m_printout.headLeft = {QStringLiteral("Title"), QStringLiteral("Subtitle"), QStringLiteral("Third")};
    m_printout.lines = 1;
    print();

    ASSERT_EQ(m_printout.named(QStringLiteral("PageHead")).size(), 1u);
    EXPECT_EQ(m_printout.named(QStringLiteral("PageHead"))[0].posY, 45);
    EXPECT_EQ(m_report->HeadHeight(), 45);
    const auto third = m_job.textsOn(0, QStringLiteral("Third"));
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].From.y(), dots(doc().PaperY(20)));
    EXPECT_EQ(m_job.textsOn(0, QStringLiteral("Line 1"))[0].From.y(), dots(doc().PaperY(45)));
}

// An automatic cell (-1) goes to the first column that starts right of where the last text ended; an
// empty one still moves the next one on.
TEST_F(ReportComposeTest, CellsFollowTheirColumnsAndAutomaticCellsMoveOn)
{
    std::vector<int> positions;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(1);
        r.SetColumns(QStringLiteral("L200;C400;R400"));
        r.Cell(0, QStringLiteral("first"), 0);
        positions.push_back(r.CurColumn());
        r.Cell(-1, QString(), 0);
        positions.push_back(r.CurColumn());
        r.Cell(-1, QStringLiteral("third"), tsItalic);
        positions.push_back(r.CurColumn());
        r.Cell(1, QStringLiteral("centre"), 0);
    };
    print();

    // "first" is in column 0, the empty automatic cell moves to column 1, and "third" goes to
    // column 2. Column 2 is right-aligned, so "third" ends at 1000. "centre" is in column 1, from
    // 200 to 600, centred on 400.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    const auto first = m_job.textsOn(0, QStringLiteral("first"));
    const auto third = m_job.textsOn(0, QStringLiteral("third"));
    const auto centre = m_job.textsOn(0, QStringLiteral("centre"));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(third.size(), 1u);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(first[0].From.x(), dots(doc().PaperX(0, 0)));
    EXPECT_NEAR(rightEnd(third[0]), dots(doc().PaperX(1000, 0)), 1);
    EXPECT_TRUE(third[0].Font.Italic);
    const int centreWidth = TRecordingSurface::FixedRuleWidth(centre[0].Text, centre[0].Font, Dpi);
    EXPECT_NEAR(centre[0].From.x() + centreWidth / 2, dots(doc().PaperX(400, 0)), 1);
}

// The column of an automatic cell is the first one that starts right of the position, else the last one;
// the run keeps it as its current column.
TEST_F(ReportComposeTest, AnAutomaticCellTakesTheFirstColumnStartingRightOfThePosition)
{
    const struct {
        int x;
        int column;
        bool startsRight;
    } cases[] = {{50, 2, true}, {950, 2, false}, {0, 1, true}};
    struct Seen {
        int posX, column;
        bool startsRight;
    };
    std::vector<Seen> seen;
    m_printout.noHead = true;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(1);
        // The cases need a third column after 41 + 51 = 92. From 50 the first column starting
        // right of the position is 2. From 950 none does, so the last one, 2, is taken with the
        // flag false. From 0 it is column 1 at 41, since column 0 starts at 0 itself.
        r.SetColumns(QStringLiteral("C41;C51"));
        for (const auto &c : cases) {
            // An empty text moves the position to x and no further.
            r.TextAt(c.x, r.PosY(), 0, QString());
            Seen s{r.PosX(), 0, false};
            // FindColumn is called here only for its flag; the automatic cell then finds its
            // column from PosX.
            r.Document().Columns.FindColumn(c.x, &s.startsRight);
            r.Cell(-1, QString(), 0);
            s.column = r.CurColumn();
            seen.push_back(s);
        }
    };
    print();

    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].posX, cases[i].x);
        EXPECT_EQ(seen[i].column, cases[i].column) << cases[i].x;
        EXPECT_EQ(seen[i].startsRight, cases[i].startsRight) << cases[i].x;
    }
}

// A cell text that does not fit its column with a blank's room to spare is drawn in a font reduced, by
// tenths of a point, just so far that it fits, whatever the column's alignment, on the line of the others. Texts that fit, turned
// texts, texts outside cells and columns of no width keep the report font, and the next cell has it back.
TEST_F(ReportComposeTest, ACellTooWideForItsColumnIsDrawnInAFontReducedJustEnoughToFit)
{
    struct Case {
        QString layout;
        int column;
        QString text;
        TTextStyle style;
        int tenths; // the size drawn; 100 is the report font
    };
    // Columns 100 thousandths wide: 18 mm, 425 dots at 600 dpi. At 10 points a character is 50 dots wide,
    // so seven and a blank fit; ten and a blank fit at 7.7 points (424 dots) and no larger.
    const QString layout = QStringLiteral("C100;L100;R100;C700");
    // With its blank the 40-character text at 2 points is 41 * 0.6 * 2 = 49.2 points, 410 dots,
    // which fits in 425. At 2.1 points it would be 430.5, so the cell is drawn at 20 tenths.
    const QString longText = QStringLiteral("ABCDEFGHIJ").repeated(4);
    const Case cases[] = {
        {layout, 0, QStringLiteral("1234567"), 0, 100},
        {layout, 0, QStringLiteral("1h00:45.19"), 0, 77},
        {layout, 1, QStringLiteral("1h00:45.19"), tsBold, 77},
        {layout, 2, QStringLiteral("1h00:45.19"), tsItalic | tsUnderline, 77},
        {layout, 0, longText, 0, 20},
        {layout, 0, QStringLiteral("1h00:45.19"), tsVertical, 100},
        {QStringLiteral("C500;C500;C100"), 2, QStringLiteral("1h00:45.19"), 0, 100},
    };
    m_printout.noHead = true;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(1);
        r.SetFontSize(100);
        for (const Case &c : cases) {
            r.SetColumns(c.layout);
            r.Cell(c.column, c.text, c.style);
            r.Cell(0, QStringLiteral("next"), 0);
            r.NewLine(10);
        }
        r.TextAt(0, r.PosY(), 0, QStringLiteral("1h00:45.19 outside the columns"));
    };
    print();

    const auto texts = m_job.surface.CallsOf(TSurfaceOp::TextOut);
    // Each case draws its cell and "next", and the final text comes last: 2 * 7 + 1 = 15 texts.
    ASSERT_EQ(texts.size(), 2 * std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const TSurfaceCall &cell = texts.at(2 * i);
        SCOPED_TRACE(cell.ToString().toStdString());
        ASSERT_EQ(cell.Text, c.text);
        // The drawn size is whole points plus tenths: 7 points and 7 tenths give 77.
        EXPECT_EQ(cell.Font.Size * 10 + cell.Font.Tenths, c.tenths);
        EXPECT_EQ(cell.Font.Bold, bool(c.style & tsBold));
        const TSurfaceCall &next = texts.at(2 * i + 1);
        EXPECT_EQ(next.Font.Size * 10 + next.Font.Tenths, 100) << "the next cell";
        // A reduced text stands on the baseline of the full-size ones.
        EXPECT_EQ(cell.From.y() + TRecordingSurface::FixedRuleAscent(cell.Font, Dpi),
                  next.From.y() + TRecordingSurface::FixedRuleAscent(next.Font, Dpi));
        if (c.tenths == 100)
            continue;
        TColDivList columns;
        columns.Parse(c.layout);
        const int left = dots(doc().PaperX(columns.Start(c.column), 0));
        const int right = dots(doc().PaperX(columns.Start(c.column) + columns.Width(c.column), 0));
        EXPECT_GE(cell.From.x(), left);
        EXPECT_LE(rightEnd(cell), right);
        // Just enough: a tenth of a point more and the text with its blank would not fit.
        TSurfaceFont larger = cell.Font;
        larger.Size = (c.tenths + 1) / 10;
        larger.Tenths = (c.tenths + 1) % 10;
        EXPECT_GT(TRecordingSurface::FixedRuleWidth(c.text + QLatin1Char(' '), larger, Dpi), right - left);
    }
    EXPECT_EQ(texts.back().Font.Size, 10);
    EXPECT_EQ(texts.back().Font.Tenths, 0);
}

// Separator(3) advances 2 tenths and draws one line at 1. Separator(-1) advances 4 and draws two
// lines, at 3 and 5. The Line call gives the fourth line.
TEST_F(ReportComposeTest, SeparatorsTakeTwoOrFourTenthsAndDrawAcrossTheColumn)
{
    std::vector<int> advances;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(1);
        int before = r.PosY();
        r.Separator(3);
        advances.push_back(r.PosY() - before);
        before = r.PosY();
        r.Separator(-1);
        advances.push_back(r.PosY() - before);
        r.Line(0, 100, -5, 100, 500);
    };
    m_printout.noHead = true;
    print();

    EXPECT_EQ(advances, (std::vector<int>{2, 4}));
    const auto lines = m_job.surface.CallsOf(TSurfaceOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Pen width 3 is three fiftieths of a line: MulDiv(MulDiv(3, 600, 254), 48, 50) = 7 dots.
    EXPECT_EQ(lines[0].PenWidth, 7);
    EXPECT_EQ(lines[0].From, QPoint(dots(doc().PaperX(0, 0)), dots(doc().PaperY(1))));
    EXPECT_EQ(lines[0].To, QPoint(dots(doc().PaperX(1000, 0)), dots(doc().PaperY(1))));
    EXPECT_EQ(lines[1].From.y(), dots(doc().PaperY(3)));
    EXPECT_EQ(lines[2].From.y(), dots(doc().PaperY(5)));
    // A negative width is tenths of a millimetre: 0.5 mm at 600 dpi.
    EXPECT_EQ(lines[3].PenWidth, MulDiv(5, Dpi, 254));
    EXPECT_EQ(lines[3].To.x(), dots(doc().PaperX(500, 0)));
}

// tsVertical draws with escapement 900. Underlining adds a line at the text's height below its
// start, running to the text's end, with a pen of height / 15.
TEST_F(ReportComposeTest, TextStylesTurnAndUnderline)
{
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.NewPage(1);
        r.TextAt(100, 50, tsVertical | tsBold, QStringLiteral("Up"));
        r.TextAt(100, 80, tsUnderline, QStringLiteral("Under"));
        r.TextAt(100, 110, 0, QStringLiteral("Plain"));
    };
    m_printout.noHead = true;
    print();

    const auto up = m_job.textsOn(0, QStringLiteral("Up"));
    const auto under = m_job.textsOn(0, QStringLiteral("Under"));
    const auto plain = m_job.textsOn(0, QStringLiteral("Plain"));
    ASSERT_EQ(up.size(), 1u);
    ASSERT_EQ(under.size(), 1u);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(up[0].Font.Escapement, 900);
    EXPECT_TRUE(up[0].Font.Bold);
    EXPECT_EQ(plain[0].Font.Escapement, 0) << "the style is reset after each text";
    EXPECT_FALSE(plain[0].Font.Bold);

    const auto lines = m_job.surface.CallsOf(TSurfaceOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    const int height = TRecordingSurface::FixedRuleHeight(under[0].Text, under[0].Font, Dpi);
    EXPECT_EQ(lines[0].From, under[0].From + QPoint(0, height));
    EXPECT_EQ(lines[0].To.x(), rightEnd(under[0]));
    EXPECT_EQ(lines[0].PenWidth, height / 15);
}

// The missing file, the unreadable file and the empty entry are each skipped without stopping the
// run. Only logo.bmp is drawn, found by its bare name after being saved through path().
TEST_F(ReportComposeTest, PageImagesAreDrawnAndUnreadableOnesSkipped)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path(QStringLiteral("logo.bmp")), "BMP"));
    QFile broken(path(QStringLiteral("broken.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    doc().Images = {
        QStringLiteral("20;30;50;1;") + path(QStringLiteral("missing.bmp")),
        QStringLiteral("20;30;50;1;") + path(QStringLiteral("broken.bmp")),
        QStringLiteral(""),
        QStringLiteral("20;30;50;1;logo.bmp"),
    };
    m_printout.lines = 1;
    print();

    const auto pictures = m_job.surface.CallsOf(TSurfaceOp::StretchDraw);
    ASSERT_EQ(pictures.size(), 1u);
    // 40 pixels at 50 percent of 100 per inch at 600 dpi: 120 dots wide, ending at x = 20 mm.
    const int width = MulDiv(40, 50 * Dpi, 10000);
    // The width is 40 * 50 * 600 / 10000 = 120 dots, and the image ends at x = 200 tenths: the
    // start is 120 dots left of that.
    EXPECT_EQ(pictures[0].From, QPoint(dots(200) - width, dots(300)));
    EXPECT_EQ(pictures[0].To, QPoint(dots(200), dots(300) + MulDiv(20, 50 * Dpi, 10000)));
    EXPECT_EQ(pictures[0].PictureSize, QSize(40, 20));
}

} // namespace
