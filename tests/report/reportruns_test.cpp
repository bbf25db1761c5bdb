// The runs of a report: the HTML page, the print language, status lines, cancelling and errors.
#include "../fulldisk.h"
#include "recordingprintjob.h"
#include "reportfixture.h"
#include "qstringprint.h"
#include "testprintout.h"

#include "base/assertion.h"
#include "config/versioninfo.h"
#include "report/htmlfile.h"
#include "report/trvreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A status that logs its lines and answers "cancelled" from the n-th query on (never with -1).
class ScriptedStatus : public TTrvSilentStatus
{
public:
    // A negative cancelFromQuery, the default, means Cancelled never answers true. With n, queries
    // 1 to n answer false and every later query answers true: with n = 1 the first query passes
    // and the second reports the cancel.
    explicit ScriptedStatus(int cancelFromQuery = -1) : m_cancelFrom(cancelFromQuery) {}

    // The base class stores every index, but only index 0 is logged here, so lines holds the main
    // status texts in the order the run set them, duplicates included.
    void SetLine(int index, const QString &text) override
    {
        TTrvSilentStatus::SetLine(index, text);
        if (index == 0)
            lines.push_back(text);
    }
    // The count goes up before the answer is chosen, so queries counts every call, whether it
    // answered cancelled or not.
    bool Cancelled() override
    {
        ++queries;
        return m_cancelFrom >= 0 && queries > m_cancelFrom;
    }

    std::vector<QString> lines;
    int queries = 0;

private:
    int m_cancelFrom;
};

// A file that cannot be opened gives an empty string, so a missing page shows up as a failed
// content check rather than an error. The bytes are read as UTF-8.
QString readText(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

class ReportRunsTest : public ReportFixture
{
protected:
    // Each test gets a fresh report wired to the recording job before the test printout attaches
    // its handlers, so printer runs land in m_job, whose counters and sheets the tests check.
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_report = std::make_unique<TTrvReport>();
        m_report->SetPrintJob(&m_job);
        m_printout.attach(*m_report);
    }

    // Writes report.htm in the fixture's folder with a silent status, then reads back the file the
    // report names. A second call overwrites the same file.
    QString runHtml()
    {
        m_report->SetHtmlFileName(path(QStringLiteral("report.htm")));
        TTrvSilentStatus status;
        m_report->PrintToHtml(status);
        return readText(m_report->HtmlFileName());
    }

    // m_job is declared before m_report, so it is destroyed after the report that points to it.
    TRecordingPrintJob m_job;
    TestPrintout m_printout;
    std::unique_ptr<TTrvReport> m_report;
};

TEST_F(ReportRunsTest, HtmlHasNoPagesHeadsOrImagesAndEndsWithTheFootAsAThreeColumnTable)
{
    m_printout.lines = 150;
    m_printout.columnTitle = true;
    m_printout.headLeft = {QStringLiteral("Club results"), QStringLiteral("Second head")};
    TTrvDocument &doc = m_report->Document();
    doc.FootLeft = {QStringLiteral("Left foot"), QStringLiteral("Second left")};
    doc.FootCenter = {QStringLiteral("Centre foot"), QString(), QString()};
    doc.FootRight = {QStringLiteral("Right @PAGE@")};
    // The image names a file that does not exist; the page must not mention it at all.
    doc.Images = {QStringLiteral("5;5;100;0;missing.bmp")};
    // Two copies are set, yet the checks expect a single OnOneExemplar pass and the body written
    // once.
    m_report->SetCopies(2);
    bool brokeAPage = false;
    int passes = 0;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        ++passes;
        r.NewPage(1);
        r.SetColumns(QStringLiteral("L500;R500"));
        for (int i = 1; i <= 150; ++i) {
            // The call sits left of || so NeedLines is asked on all 150 lines even after one
            // answered true; brokeAPage ends true if any call reported a page break.
            brokeAPage = r.NeedLines(10) || brokeAPage;
            r.Cell(0, QStringLiteral("Line %1").arg(i), 0);
            r.Cell(1, QString::number(i), 0);
            r.NewLine(10);
        }
    };
    const QString page = runHtml();

    EXPECT_FALSE(brokeAPage);
    EXPECT_EQ(passes, 1) << "one pass whatever the copies";
    EXPECT_TRUE(m_printout.named(QStringLiteral("PageHead")).empty());
    EXPECT_TRUE(m_printout.named(QStringLiteral("EndPage")).empty());
    EXPECT_TRUE(m_printout.named(QStringLiteral("StartPage")).empty());
    ASSERT_FALSE(page.isEmpty());
    EXPECT_FALSE(page.contains(QStringLiteral("Second head"))) << "head lines are not written";
    EXPECT_FALSE(page.contains(QStringLiteral("Page 1")));
    EXPECT_FALSE(page.contains(QStringLiteral("missing.bmp")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Club results"))) << "the first head line names the page";
    // A count of exactly one shows the single pass wrote the body once despite SetCopies(2).
    EXPECT_EQ(page.count(QStringLiteral("Line 150")), 1);

    // The foot: after the body, one three-column table, left, centred and right, one row per line.
    const qsizetype body = page.indexOf(QStringLiteral("Line 150"));
    // The two left foot lines share one cell joined by <br>. The expected "Right 1" shows @PAGE@
    // replaced by the page number.
    const qsizetype left = page.indexOf(QStringLiteral("Left foot<br>Second left"));
    const qsizetype centre = page.indexOf(QStringLiteral("<td align=center width=33%>Centre foot"));
    const qsizetype right = page.indexOf(QStringLiteral("<td align=right width=33%>Right 1"));
    EXPECT_GT(left, body) << page.toStdString();
    EXPECT_GT(centre, left);
    EXPECT_GT(right, centre);
    // FootCenter holds one text and two empty strings, yet only one centred cell may appear.
    EXPECT_EQ(page.count(QStringLiteral("<td align=center width=33%>")), 1);
    EXPECT_TRUE(page.contains(QStringLiteral(">Left foot<br>Second left</td>")))
        << "empty lines at the end of a foot list add nothing";
    // lastIndexOf finds the final rule on the page; it must come before the foot, placing it
    // between body and foot.
    EXPECT_LT(page.lastIndexOf(QStringLiteral("<hr")), left) << "a rule separates body and foot";
}

// A page without page heads gets the printout's flow head once, at its top; the body goes on in its own
// layout and size. Paper never gets it.
TEST_F(ReportRunsTest, AFlowHeadComesOnceAtTheTopOfAnHtmlPageAndNeverOnPaper)
{
    int heads = 0;
    // Counts calls. The handler switches to its own layout and a 150 percent font, which the
    // checks below expect not to carry into the body.
    m_report->OnFlowHead = [&heads](TTrvReport &r) {
        ++heads;
        r.SetColumns(QStringLiteral("C1000"));
        r.SetFontPercent(150);
        r.Cell(0, QStringLiteral("Flow head"), tsBold);
        r.NewLine(10);
    };
    QString layoutAfter;
    int percentAfter = 0;
    m_report->OnOneExemplar = [&](TTrvReport &r) {
        r.SetColumns(QStringLiteral("R1000"));
        r.NewPage(1);
        // By now the flow head has been written, yet the layout must be the body's own (GetColumns
        // reports it with a trailing semicolon) and the font back at 100 percent.
        layoutAfter = r.GetColumns();
        percentAfter = r.FontPercent();
        for (int i = 1; i <= 70; ++i) {
            r.NeedLines(10);
            r.Cell(0, QStringLiteral("Body %1").arg(i), 0);
            r.NewLine(10);
        }
        // A further page raises no second head.
        r.NewPage(2);
    };
    const QString page = runHtml();
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(page.count(QStringLiteral("Flow head")), 1);
    // The "<" after "Body 1" keeps Body 10 to Body 19 from matching, so the head must precede the
    // first body cell.
    EXPECT_LT(page.indexOf(QStringLiteral("Flow head")), page.indexOf(QStringLiteral("Body 1<"))) << page.toStdString();
    EXPECT_EQ(layoutAfter, QStringLiteral("R1000;"));
    EXPECT_EQ(percentAfter, 100);

    // The same report and handlers now print to paper. Two sheets are expected, and the flow head
    // handler must not run at all.
    heads = 0;
    TTrvSilentStatus status;
    m_report->PrintToPrinter(status);
    EXPECT_EQ(heads, 0);
    ASSERT_EQ(m_job.sheetCount(), 2);
    for (int sheet = 0; sheet < 2; ++sheet)
        EXPECT_TRUE(m_job.textsOn(sheet, QStringLiteral("Flow head")).empty());
}

TEST_F(ReportRunsTest, HtmlPageOfAMultiPageReportPassesAnHtmlParser)
{
    // Without xmllint on the PATH the test is skipped, not failed.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    m_printout.lines = 130;
    m_printout.columnTitle = true;
    m_report->Document().FootRight = {QStringLiteral("Page @PAGE@")};
    m_printout.init = [](TTrvReport &r) {
        // The title mixes &, < and > with non-ASCII letters, so the page must escape and encode it
        // for the parser to accept it.
        r.Document().TitleLines = {QStringLiteral("Zürich & Genève <open>")};
    };
    (void)runHtml();

    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), m_report->HtmlFileName()});
    // Waits at most 30 seconds. With --noout the parser prints no document, so any text on either
    // stream is a complaint.
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(lint.readAllStandardError()), QString());
    EXPECT_EQ(QString::fromUtf8(lint.readAllStandardOutput()), QString());
}

TEST_F(ReportRunsTest, HtmlTablesTakeTheDocumentsWidthOnlyWhenItsOrientationMayChange)
{
    m_printout.lines = 2;
    // With the default options the tables are expected to take the document's width of 600.
    m_report->Document().HTMLWidth = 600;
    EXPECT_TRUE(runHtml().contains(QStringLiteral("<table width=600 ")));

    // With doMultiCol and doCanSetMargins set, the tables must be 100% wide and 600 must not
    // appear anywhere.
    m_report->Document().SetOptions(doMultiCol | doCanSetMargins);
    const QString page = runHtml();
    EXPECT_TRUE(page.contains(QStringLiteral("<table width=100% "))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("width=600")));
}

TEST_F(ReportRunsTest, StatusLinesNameThePageAndForPrinterRunsThePart)
{
    // With 60 lines and two copies the expected lines show two pages per copy, each copy counted
    // as a part; every page of part 1 comes before part 2.
    m_printout.lines = 60;
    m_report->SetCopies(2);
    ScriptedStatus status;
    m_report->PrintToPrinter(status);

    EXPECT_EQ(status.lines, (std::vector<QString>{
                                QStringLiteral("Calculate"),
                                QStringLiteral("Page 1, part 1 of 2"),
                                QStringLiteral("Page 2, part 1 of 2"),
                                QStringLiteral("Page 1, part 2 of 2"),
                                QStringLiteral("Page 2, part 2 of 2"),
                            }));

    ScriptedStatus previewStatus;
    // The page goes into a subfolder, created first. The expected status line names only the file,
    // not its folder.
    m_report->SetHtmlFileName(path(QStringLiteral("folder/page.htm")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder"))));
    m_report->PrintToHtml(previewStatus);
    ASSERT_FALSE(previewStatus.lines.empty());
    EXPECT_EQ(previewStatus.lines.front(), QStringLiteral("Output as HTML file:  page.htm"));
}

TEST_F(ReportRunsTest, ThePrintLanguageIsUsedWhileComposingAndSwitchedBackAlsoAfterAnError)
{
    QFile german(path(QStringLiteral("mirevo.xde")));
    ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    // A print-language catalogue whose section G entry 55 reads "Seite_". The checks below expect
    // it as "Seite" followed by a space, while the UI text stays "Page ".
    german.write("[G]\r\n" + QByteArray("x\r\n").repeated(54) + "55=Seite_\r\n");
    german.close();
    // The ASSERT makes sure index 1 is the German print language before any run.
    Language().SetPrintLanguage(1);
    ASSERT_EQ(LanguageCodeOf(1), QStringLiteral("de"));

    // One normal run and one whose handler throws: both must switch the language back.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        QString during;
        m_report->OnOneExemplar = [&](TTrvReport &r) {
            r.NewPage(1);
            // value(0) gives an empty string on an empty list, so a missing head fails the check
            // instead of crashing.
            during = r.Document().HeadRight.value(0);
            if (fails)
                throw std::runtime_error("handler failed");
        };
        ScriptedStatus status;
        if (fails)
            EXPECT_THROW(m_report->PrintToPrinter(status), std::runtime_error);
        else
            m_report->PrintToPrinter(status);
        EXPECT_EQ(during, QStringLiteral("Seite @PAGE@"));
        // Index 1 is the first page line after "Calculate", written in the print language.
        EXPECT_EQ(status.lines.at(1), QStringLiteral("Seite 1"));
        // After either run the UI text for the same entry is English again.
        EXPECT_EQ(Language().GetText(QStringLiteral("G"), 55), QStringLiteral("Page "));
    }
}

TEST_F(ReportRunsTest, AnErrorOfAHandlerEndsTheRunAbortsThePrintJobAndReachesTheCaller)
{
    m_printout.lines = 100;
    int lines = 0;
    // Page 1 starts normally; the throw comes when page 2 starts.
    m_report->OnStartPage = [&](TTrvReport &r) {
        if (r.PageNo() == 2)
            throw std::runtime_error("disk full");
        ++lines;
    };
    TTrvSilentStatus status;
    try {
        m_report->PrintToPrinter(status);
        FAIL() << "the error did not reach the caller";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
    // The job was aborted once and never ended. It no longer prints, and the report has dropped
    // its status dialog.
    EXPECT_EQ(m_job.aborted, 1);
    EXPECT_EQ(m_job.ended, 0);
    EXPECT_FALSE(m_job.Printing());
    EXPECT_EQ(m_report->StatusDlg(), nullptr);

    // The report is ready for the next run.
    m_report->OnStartPage = nullptr;
    TRecordingPrintJob second;
    m_report->SetPrintJob(&second);
    m_report->PrintToPrinter(status);
    EXPECT_EQ(second.ended, 1);
    EXPECT_EQ(second.sheetCount(), 2);
}

TEST_F(ReportRunsTest, ACancelledPrinterRunAbortsItsJobBetweenPasses)
{
    m_printout.lines = 3;
    m_report->SetCopies(3);
    ScriptedStatus status(1); // the first query lets the first pass run, the second reports the cancel
    m_report->PrintToPrinter(status);

    // Only one of the three copies was composed, and the job was aborted rather than ended.
    EXPECT_EQ(m_printout.named(QStringLiteral("OneExemplar")).size(), 1u);
    EXPECT_EQ(m_job.aborted, 1);
    EXPECT_EQ(m_job.ended, 0);
}

TEST_F(ReportRunsTest, ACancelledHtmlRunStillWritesWhatWasComposed)
{
    m_printout.lines = 3;
    m_report->SetHtmlFileName(path(QStringLiteral("cancelled.htm")));
    ScriptedStatus status(1);
    m_report->PrintToHtml(status);
    // The three lines are composed before the cancel is seen, and the written page still holds the
    // last of them.
    EXPECT_TRUE(readText(m_report->HtmlFileName()).contains(QStringLiteral("Line 3")));
}

TEST_F(ReportRunsTest, AFailedHtmlSaveReachesTheCallerAndLeavesTheOldFile)
{
    m_printout.lines = 30;
    const QString target = path(QStringLiteral("report.htm"));
    // A known old file lets the check tell whether the failed save touched it.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old page");
    old.close();

    m_report->SetHtmlFileName(target);
    TTrvSilentStatus status;
    bool failed = false;
    // Inside WithFullDisk the save must throw some std::exception. It is caught here so the checks
    // can run: a failure was seen and the old content survived.
    WithFullDisk(256, [&] {
        try {
            m_report->PrintToHtml(status);
        } catch (const std::exception &) {
            failed = true;
        }
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(readText(target), QStringLiteral("old page"));
}

TEST_F(ReportRunsTest, APrinterRunStoresThePageSetupAndNamesItsJob)
{
    // The owner's windowTitle property supplies the part of the job title after the product title
    // and " - ".
    QObject owner;
    owner.setProperty("windowTitle", QStringLiteral("Print point table"));
    TTrvReport report(&owner);
    report.SetPrintJob(&m_job);
    report.Document().MarginLeft = 222;
    TTrvSilentStatus status;
    report.PrintToPrinter(status);

    EXPECT_EQ(m_job.title, TBSVersionInfo::Build().ProductTitle() + QStringLiteral(" - Print point table"));
    // The printer run must have stored the page setup under the key checked here, its text
    // starting with the left margin 222.
    EXPECT_TRUE(SettingsFile()
                    .ReadString(QStringLiteral("Printer"), QStringLiteral("DFHoch75Margin"), QString())
                    .startsWith(QStringLiteral("222;150;")));
}

// Every field of a page setup, named, to compare two of them.
QStringList pageSetupFields(const TTrvDocument &d)
{
    // Flags become "1" or "0" so every field compares as text.
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    // Pairing each value with its name makes a failed comparison show which field differs. Lists
    // are joined with "|", so an added or dropped entry changes the text.
    const QList<std::pair<const char *, QString>> fields{
        {"Name", d.Name},
        {"FixCharPerLine", QString::number(d.FixCharPerLine)},
        {"HTMLWidth", QString::number(d.HTMLWidth)},
        {"HeadOnColumn", flag(d.HeadOnColumn)},
        {"PrinterName", d.PrinterName},
        {"Columns", d.Columns.AsText()},
        {"PaperIndex", QString::number(d.PaperIndex)},
        {"FixFont", d.FixFont},
        {"VarFont", d.VarFont},
        {"HtmlTemplate", d.HtmlTemplate},
        {"Margins",
         QStringLiteral("%1 %2 %3 %4").arg(d.MarginLeft).arg(d.MarginRight).arg(d.MarginTop).arg(d.MarginBottom)},
        {"Address", QStringLiteral("%1 %2").arg(d.AddressLeft).arg(d.AddressTop)},
        {"Columns on a sheet", QStringLiteral("%1 %2").arg(d.ColCount).arg(d.ColDist)},
        {"FootFontPercent", QString::number(d.FootFontPercent)},
        {"Landscape", flag(d.Landscape)},
        {"TitleLines", d.TitleLines.join(u'|')},
        {"HeadLeft", d.HeadLeft.join(u'|')},
        {"HeadRight", d.HeadRight.join(u'|')},
        {"FootLeft", d.FootLeft.join(u'|')},
        {"FootCenter", d.FootCenter.join(u'|')},
        {"FootRight", d.FootRight.join(u'|')},
        {"Images", d.Images.join(u'|')},
        {"Options", QString::number(d.Options().toInt())},
    };
    QStringList named;
    // Builds entries such as "HTMLWidth=600" in the order above, so two setups compare equal only
    // when every field matches.
    for (const auto &[name, value] : fields)
        named << QString::fromLatin1(name) + QLatin1Char('=') + value;
    return named;
}

// What a printout changes for its run (orientation, margins, page columns, texts, the column layout) stays
// with the run: the page setup the report keeps is the same afterwards, on paper and in HTML.
TEST_F(ReportRunsTest, ARunLeavesThePageSetupAsItWas)
{
    // Lists without empty lines at their ends: a printer run stores the page setup, which drops those.
    TTrvDocument &setup = m_report->PageSetup();
    setup.FootLeft = {QStringLiteral("Club"), QStringLiteral("@DATE@")};
    setup.FootRight = {QStringLiteral("Page @PAGE@")};
    setup.Images = {QStringLiteral("5;5;100;0;missing.bmp")};
    // The snapshot is taken before any run; the init handler below changes many of these fields
    // for the run.
    const QStringList before = pageSetupFields(setup);
    m_printout.headLeft = {QStringLiteral("Results")};
    m_printout.lines = 80;
    m_printout.init = [](TTrvReport &r) {
        TTrvDocument &doc = r.Document();
        doc.TitleLines = {QStringLiteral("Title")};
        doc.Landscape = true;
        doc.MarginLeft = doc.MarginRight = doc.MarginTop = doc.MarginBottom = 100;
        doc.ColCount = 2;
        doc.ColDist = 100;
        doc.HeadOnColumn = true;
        doc.FootCenter = {QStringLiteral("For this run")};
    };

    // Each run is named for the failure message. Both use the same report in turn, printer first,
    // so the HTML run also starts from whatever the printer run left.
    const struct {
        const char *run;
        std::function<void()> start;
    } runs[] = {
        {"printer", [this] { TTrvSilentStatus status; m_report->PrintToPrinter(status); }},
        {"HTML", [this] { runHtml(); }},
    };
    for (const auto &run : runs) {
        run.start();
        EXPECT_EQ(pageSetupFields(setup), before) << run.run;
        // Document() must again be the kept page setup itself, while LastRunDocument holds what
        // the run composed with: landscape and two columns.
        EXPECT_EQ(&m_report->Document(), &setup) << run.run;
        const TTrvDocument &composed = m_report->LastRunDocument();
        EXPECT_TRUE(composed.Landscape) << run.run;
        EXPECT_EQ(composed.ColCount, 2) << run.run;
    }
}

TEST_F(ReportRunsTest, LoadedReadsThePageSetupStoredUnderTheDocumentsName)
{
    // Loaded is expected to read this stored text and set landscape and a left margin of 100 from
    // it.
    SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("DFIPSPointTableMargin"),
                               QStringLiteral("100;100;100;100;1;0;1;0;1200;500"));
    TTrvReport report;
    report.Document().Name = QStringLiteral("IPSPointTable");
    // IniVarSection defaults to the document name and can be overridden. Loaded still reads the
    // setup stored under the document's name, as the checks after SetIniVarSection("Other")
    // expect.
    EXPECT_EQ(report.IniVarSection(), QStringLiteral("IPSPointTable"));
    report.SetIniVarSection(QStringLiteral("Other"));
    EXPECT_EQ(report.IniVarSection(), QStringLiteral("Other"));
    // A report made without an owner offers preview and HTML.
    EXPECT_EQ(report.Options(), TPrnDlgOptions(pdCanPreview) | pdCanHTML);

    report.Loaded();
    EXPECT_TRUE(report.Document().Landscape);
    EXPECT_EQ(report.Document().MarginLeft, 100);
}

TEST_F(ReportRunsTest, ACellInAColumnTheLayoutDoesNotHaveIsAProgrammingError)
{
    m_report->OnOneExemplar = [](TTrvReport &r) {
        r.NewPage(1);
        r.SetColumns(QStringLiteral("L500;R500"));
        // Column 2 does not exist in a two-column layout. The run must throw EBSAssertion and
        // abort the print job.
        r.Cell(2, QStringLiteral("nowhere"), 0);
    };
    TTrvSilentStatus status;
    EXPECT_THROW(m_report->PrintToPrinter(status), EBSAssertion);
    EXPECT_EQ(m_job.aborted, 1);
}

} // namespace
