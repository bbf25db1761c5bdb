// Runs that paint or write files for real: PDF files read back with poppler, and preview pages rendered to
// images.
#include "../fulldisk.h"
#include "qstringprint.h"
#include "recordingprintjob.h"
#include "reportfixture.h"
#include "testprintout.h"

#include "config/bssystem.h"
#include "report/muldiv.h"
#include "report/picturecanvas.h"
#include "report/trvreport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs a poppler tool on a file and answers its standard output; empty when the tool is missing or fails.
QString poppler(const QString &tool, const QStringList &arguments)
{
    // findExecutable searches the PATH, so a tool that is not installed gives an empty program and
    // an empty answer; the checks that parse the answer then fail rather than crash.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    // A run that is still going after 30 seconds, or that exits with a nonzero code, is treated
    // like a missing tool: its partial output is dropped.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A status whose first Cancelled query answers false and every later one true, so a run gets past
// its first check and is cancelled at the second.
class CancelledStatus : public TTrvSilentStatus
{
public:
    bool Cancelled() override { return ++m_queries > 1; }

private:
    // Counts the Cancelled queries; it starts at zero for each new status object, so each test
    // needs a fresh one.
    int m_queries = 0;
};

// The dark pixels of a preview page inside a band of lines (tenths of a line) in the left half of the page.
int inkInLines(const TTrvReport &report, int page, int fromLine, int toLine)
{
    // The page picture is played onto a white image of the picture's own bounding size, so pixel
    // positions match the picture's coordinates.
    const QPicture &picture = report.PreviewPages().Page(page);
    QImage image(picture.boundingRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    // PaperY answers tenths of a millimetre, and 254 of them make an inch; MulDiv scales them to
    // screen pixels. For example, at 96 dpi a PaperY of 254 becomes 96 pixels.
    const int dpi = ScreenDotsPerInch();
    const int top = MulDiv(report.Document().PaperY(fromLine), dpi, 254);
    const int bottom = MulDiv(report.Document().PaperY(toLine), dpi, 254);
    int ink = 0;
    // The band is half-open (top included, bottom excluded). Columns start at x 10 so the sheet's
    // frame at the left edge is not counted as ink.
    for (int y = top; y < bottom; ++y)
        for (int x = 10; x < image.width() / 2; ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

class ReportOutputTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // Without pdftotext the PDF checks could not read their output, so every test in this
        // fixture is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        // The printout is attached before the run. Its 130 lines fill three pages: 53, 53 and 24
        // lines.
        m_printout.attach(m_report);
        m_printout.headLeft = {QStringLiteral("Club results")};
        m_printout.lines = 130;
        // The PDF is written inside the fixture's temporary folder, so each test starts with no
        // file there.
        m_report.SetPdfFileName(path(QStringLiteral("report.pdf")));
    }

    TTrvReport m_report;
    TestPrintout m_printout;
};

TEST_F(ReportOutputTest, PdfHasItsHeadLinesPageNumbersAndCellsInOrderOnTheRightPages)
{
    m_report.Document().FootCenter = {QStringLiteral("Swim club Zürich")};
    TTrvSilentStatus status;
    m_report.PrintToPdf(status);

    const QString info = poppler(QStringLiteral("pdfinfo"), {m_report.PdfFileName()});
    // A4 paper is 595 by 842 points in PDF units.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts")))) << info;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Tarvo ")))) << info;
    // The Author field is only checked when the system reports a user name; with an empty name
    // there is nothing to match.
    if (!TBSSystem::UserName().isEmpty())
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+") + TBSSystem::UserName())))
            << info;

    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_report.PdfFileName(),
                                                                 QStringLiteral("-")});
    // pdftotext ends each page with a form feed. SkipEmptyParts drops the empty piece after the
    // last feed, so the list holds exactly the pages.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3) << text;
    // With one head line the body starts 2.5 lines down; one foot line takes 1.8 lines at the bottom:
    // 53 lines on a page.
    const int firstLine[] = {1, 54, 107};
    // The first and last line of each page. Page 1 holds 1–53 and page 2 holds 54–106. Page 3
    // holds what is left: 107–130.
    const int lastLine[] = {53, 106, 130};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const QString &page = pages.at(p);
        const QStringList rows = page.split(QLatin1Char('\n'));
        ASSERT_FALSE(rows.isEmpty());
        // Head: the left head line and the page number on the first row.
        EXPECT_TRUE(rows.first().contains(QStringLiteral("Club results"))) << rows.first();
        EXPECT_TRUE(rows.first().trimmed().endsWith(QStringLiteral("Page %1").arg(p + 1))) << rows.first();
        EXPECT_TRUE(page.contains(QStringLiteral("Swim club Zürich"))) << "the foot, with its umlaut";
        // The cells in order: "Line n" on the left and n at the right of the same row.
        qsizetype at = 0;
        for (int n = firstLine[p]; n <= lastLine[p]; ++n) {
            // The number must follow the label after blank space and end the row, so it is the
            // right-hand cell on the same text row as its label.
            const QRegularExpression row(QStringLiteral("Line %1\\s+%1\\n").arg(n));
            // Each search starts where the previous match ended. A line printed out of order is
            // therefore not found, and the assertion stops the page.
            const QRegularExpressionMatch match = row.match(page, at);
            ASSERT_TRUE(match.hasMatch()) << "line " << n;
            at = match.capturedEnd();
        }
        EXPECT_FALSE(page.contains(QStringLiteral("Line %1 ").arg(lastLine[p] + 1)));
    }
}

TEST_F(ReportOutputTest, APageImageIsStoredOnceAndDrawnOnEveryPdfPage)
{
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The logo is written to disk first, because the document's image entry refers to it by file
    // path.
    ASSERT_TRUE(logo.save(path(QStringLiteral("logo.bmp")), "BMP"));
    m_report.Document().Images = {QStringLiteral("150;10;100;0;") + path(QStringLiteral("logo.bmp"))};
    TTrvSilentStatus status;
    m_report.PrintToPdf(status);

    const QString info = poppler(QStringLiteral("pdfinfo"), {m_report.PdfFileName()});
    ASSERT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info;
    QFile file(m_report.PdfFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searching the raw bytes finds one image object, so the picture is embedded once however many
    // pages draw it.
    EXPECT_EQ(file.readAll().count("/Subtype /Image"), 1);
    const QString list = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_report.PdfFileName()});
    // pdfimages lists one row per drawing. Three rows for pages 1 to 3, each 60 by 30 pixels, show
    // that every page refers to the single stored image.
    EXPECT_EQ(list.count(QRegularExpression(QStringLiteral("\\n\\s+[123]\\s+\\d+\\s+image\\s+60\\s+30\\s"))), 3) << list;
}

// In PDF a cell too wide for its column is drawn in a font reduced to fit it, on the line of its neighbours.
TEST_F(ReportOutputTest, APdfCellTooWideForItsColumnIsReducedToFitOnTheLine)
{
    m_report.OnOneExemplar = [](TTrvReport &r) {
        r.NewPage(1);
        r.SetFontSize(90);
        r.SetColumns(QStringLiteral("C80;C80;L840"));
        // The third argument is 0 for every cell, so all three cells share one line.
        r.Cell(0, QStringLiteral("32:01.30"), 0);
        r.Cell(1, QStringLiteral("1h00:45.19"), 0);
        r.Cell(2, QStringLiteral("rest"), 0);
    };
    TTrvSilentStatus status;
    m_report.PrintToPdf(status);

    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_report.PdfFileName(),
                                                                 QStringLiteral("-")});
    // This parses the -bbox output, which gives each word's box in points. A word that is not
    // found gives a null rectangle, and the assertions below catch that.
    auto box = [&text](const QString &word) {
        const QRegularExpression re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                   "yMax=\"([\\d.]+)\">%1<")
                                        .arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch m = re.match(text);
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    };
    const QRectF fits = box(QStringLiteral("32:01.30"));
    const QRectF reduced = box(QStringLiteral("1h00:45.19"));
    ASSERT_FALSE(fits.isNull()) << text;
    ASSERT_FALSE(reduced.isNull()) << text;
    // Converts tenths of a millimetre to points (72 per inch), e.g. 254 becomes 72. Column 2 spans
    // from 80 to 160 across, given the 80 and 80 widths before it.
    const double left = m_report.Document().PaperX(80, 0) * 72.0 / 254;
    const double right = m_report.Document().PaperX(160, 0) * 72.0 / 254;
    EXPECT_GE(reduced.left(), left - 0.5);
    EXPECT_LE(reduced.right(), right + 0.5);
    EXPECT_GT(reduced.left() - fits.right(), 1.0) << "a gap between the neighbours";
    // Below 90% of the neighbour's height means a smaller font was chosen, not just a narrower
    // one.
    EXPECT_LT(reduced.height(), fits.height() * 0.9) << "a smaller font";
    // The bottoms match within 0.6 points, so the reduced text sits on the same baseline as its
    // neighbours.
    EXPECT_NEAR(reduced.bottom(), fits.bottom(), 0.6) << "on the same line";
}

TEST_F(ReportOutputTest, PdfTextsTakeTheirStyleAndAlignment)
{
    m_report.OnOneExemplar = [](TTrvReport &r) {
        r.NewPage(1);
        r.TextAt(0, 100, tsBold, QStringLiteral("Bold words"));
        r.TextAt(0, 120, tsItalic, QStringLiteral("Italic words"));
        r.TextAt(1000, 140, tsRight, QStringLiteral("Right end"));
        r.TextAt(500, 160, tsCenter, QStringLiteral("Centre"));
    };
    TTrvSilentStatus status;
    m_report.PrintToPdf(status);

    const QString fonts = poppler(QStringLiteral("pdffonts"), {m_report.PdfFileName()});
    // The trailing space keeps the name from matching a longer font name such as
    // Helvetica-BoldOblique.
    EXPECT_TRUE(fonts.contains(QStringLiteral("Helvetica-Bold "))) << fonts;
    EXPECT_TRUE(fonts.contains(QStringLiteral("Helvetica-Oblique "))) << fonts;
    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_report.PdfFileName(),
                                                                 QStringLiteral("-")});
    // Word boxes in points: "end" ends at the column's right edge, "Centre" is centred on its middle.
    auto box = [&text](const QString &word) {
        // The pattern captures xMin and xMax. If the word is missing, the pair (-1, -1) is
        // returned, which makes the checks fail.
        const QRegularExpression re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>%1<")
                                        .arg(word));
        const QRegularExpressionMatch m = re.match(text);
        return m.hasMatch() ? std::make_pair(m.captured(1).toDouble(), m.captured(2).toDouble())
                            : std::make_pair(-1.0, -1.0);
    };
    const double right = m_report.Document().PaperX(1000, 0) * 72.0 / 254;
    const double middle = m_report.Document().PaperX(500, 0) * 72.0 / 254;
    // pdftotext splits "Right end" into words, so the last word's right edge is the text's right
    // edge at 1000 across.
    EXPECT_NEAR(box(QStringLiteral("end")).second, right, 1.5) << text;
    const auto centre = box(QStringLiteral("Centre"));
    // The midpoint of the word's box must lie within 1.5 points of the point given for the centred
    // text.
    EXPECT_NEAR((centre.first + centre.second) / 2, middle, 1.5) << text;
}

TEST_F(ReportOutputTest, PdfRunsMakeOnePassWhateverTheCopies)
{
    // Two copies still give one OneExemplar pass and one PDF page. The status line reports the
    // second part as done.
    m_report.SetCopies(2);
    m_printout.lines = 5;
    TTrvSilentStatus status;
    m_report.PrintToPdf(status);

    EXPECT_EQ(m_printout.named(QStringLiteral("OneExemplar")).size(), 1u);
    EXPECT_EQ(status.Line(0), QStringLiteral("Page 1, part 2 of 2"));
    const QString info = poppler(QStringLiteral("pdfinfo"), {m_report.PdfFileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info;
}

TEST_F(ReportOutputTest, ACancelledOrFailedPdfRunWritesNoFileAndKeepsAnOldOne)
{
    CancelledStatus cancelled;
    // The run is cancelled at its second status check, and no PDF is left behind.
    m_report.PrintToPdf(cancelled);
    EXPECT_FALSE(QFile::exists(m_report.PdfFileName()));

    QFile old(m_report.PdfFileName());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();
    // An exception thrown from a page handler must reach the caller. The earlier file must keep
    // its bytes, so a failed run never replaces it.
    m_report.OnEndPage = [](TTrvReport &) { throw std::runtime_error("handler failed"); };
    TTrvSilentStatus status;
    EXPECT_THROW(m_report.PrintToPdf(status), std::runtime_error);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old file"));
}

TEST_F(ReportOutputTest, APdfRunThatCannotSaveReachesTheCallerAndLeavesTheOldFile)
{
    QFile old(m_report.PdfFileName());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();
    TTrvSilentStatus status;
    bool failed = false;
    // The save has to fail under WithFullDisk. Any std::exception counts, and the earlier file
    // must stay unchanged afterwards.
    WithFullDisk(1024, [&] {
        try {
            m_report.PrintToPdf(status);
        } catch (const std::exception &) {
            failed = true;
        }
    });
    EXPECT_TRUE(failed);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old file"));
}

TEST_F(ReportOutputTest, PreviewMakesOnePagePictureASheetThatRendersToAnImage)
{
    TTrvSilentStatus status;
    m_report.PrintToPreview(status);
    ASSERT_EQ(m_report.PreviewPages().Count(), 3);

    const int dpi = ScreenDotsPerInch();
    const int w = MulDiv(2100, dpi, 254);
    const int h = MulDiv(2970, dpi, 254);
    const QPicture &first = m_report.PreviewPages().Page(0);
    // The picture is the sheet plus 2 pixels each way, room for the shadow checked at x = w and y
    // = h. For example, at 96 dpi w is 2100·96/254, about 794.
    EXPECT_EQ(first.boundingRect(), QRect(0, 0, w + 2, h + 2));

    QImage image(first.boundingRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, first);
    painter.end();

    auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The sheet's frame and its shadow along the bottom and right edges.
    EXPECT_TRUE(dark(0, h / 2));
    EXPECT_TRUE(dark(w / 2, h));
    EXPECT_TRUE(dark(w, h / 2));
    // Text: some dark pixels in the band of the first body line, none in the empty lower half.
    const int lineTop = MulDiv(m_report.Document().PaperY(25), dpi, 254);
    const int lineBottom = MulDiv(m_report.Document().PaperY(35), dpi, 254);
    int inkInLine = 0;
    for (int y = lineTop; y < lineBottom; ++y)
        for (int x = 10; x < w / 2; ++x)
            inkInLine += dark(x, y);
    EXPECT_GT(inkInLine, 20);
    const QPicture &last = m_report.PreviewPages().Page(2);
    QImage lastImage(last.boundingRect().size(), QImage::Format_RGB32);
    lastImage.fill(Qt::white);
    QPainter lastPainter(&lastImage);
    lastPainter.drawPicture(0, 0, last);
    lastPainter.end();
    int inkBelow = 0;
    // The checks stay 10 pixels inside the sheet so the frame and shadow are not counted as ink.
    for (int y = h / 2; y < h - 10; ++y)
        for (int x = 10; x < w - 10; ++x)
            inkBelow += qGray(lastImage.pixel(x, y)) < 128;
    EXPECT_EQ(inkBelow, 0) << "the last page holds 20 lines only";

    // A second preview run replaces the pictures; copies make no second pass.
    m_printout.lines = 5;
    // Events from the first run are cleared, so only the second run's OneExemplar calls are
    // counted.
    m_printout.events.clear();
    m_report.SetCopies(2);
    m_report.PrintToPreview(status);
    // The new run's single page replaces the earlier three pictures rather than adding to them.
    EXPECT_EQ(m_report.PreviewPages().Count(), 1);
    EXPECT_EQ(m_printout.named(QStringLiteral("OneExemplar")).size(), 1u);
}

// A printout that writes before its first NewPage: that drawing starts the first page, on every paged
// target alike, and a NewPage that follows goes on on the same sheet.
TEST_F(ReportOutputTest, TheFirstDrawingStartsTheFirstPageOnEveryPagedTarget)
{
    for (const bool newPageFollows : {false, true}) {
        // The handler draws before any NewPage. With newPageFollows it then calls NewPage and
        // expects the later text on that same first sheet.
        m_report.OnOneExemplar = [newPageFollows](TTrvReport &r) {
            r.SetFontSize(100);
            r.TextAt(0, 300, 0, QStringLiteral("Written early"));
            r.Line(0, 320, 3, 320, 1000);
            if (newPageFollows) {
                r.NewPage(1);
                r.TextAt(0, 400, 0, QStringLiteral("Written later"));
            }
        };
        TTrvSilentStatus status;
        {
            SCOPED_TRACE(newPageFollows ? "printer, NewPage follows" : "printer, no NewPage");
            TRecordingPrintJob job;
            // The recording job captures sheets and drawing calls instead of a real printer. It is
            // detached afterwards so the preview and PDF runs below do not use it.
            m_report.SetPrintJob(&job);
            m_report.PrintToPrinter(status);
            m_report.SetPrintJob(nullptr);
            EXPECT_EQ(job.begun, 1);
            EXPECT_EQ(job.ended, 1);
            // One begin, one end and one sheet: the early drawing opened the page, and the NewPage
            // did not open a second one.
            ASSERT_EQ(job.sheetCount(), 1);
            EXPECT_EQ(job.textsOn(0, QStringLiteral("Written early")).size(), 1u);
            EXPECT_EQ(job.textsOn(0, QStringLiteral("Written later")).size(), newPageFollows ? 1u : 0u);
            EXPECT_FALSE(job.surface.CallsOf(TSurfaceOp::Line).empty());
        }
        {
            SCOPED_TRACE(newPageFollows ? "preview, NewPage follows" : "preview, no NewPage");
            m_report.PrintToPreview(status);
            ASSERT_EQ(m_report.PreviewPages().Count(), 1);
            // Bands 300–310 and 400–410 hold the early and later texts drawn at 300 and 400.
            EXPECT_GT(inkInLines(m_report, 0, 300, 310), 20);
            EXPECT_EQ(inkInLines(m_report, 0, 400, 410) > 20, newPageFollows);
        }
        {
            SCOPED_TRACE(newPageFollows ? "PDF, NewPage follows" : "PDF, no NewPage");
            // The file from the previous loop pass is removed, so the checks below read only this
            // run's output.
            QFile::remove(m_report.PdfFileName());
            m_report.PrintToPdf(status);
            const QString info = poppler(QStringLiteral("pdfinfo"), {m_report.PdfFileName()});
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info;
            const QString text = poppler(QStringLiteral("pdftotext"), {m_report.PdfFileName(), QStringLiteral("-")});
            EXPECT_TRUE(text.contains(QStringLiteral("Written early"))) << text;
            EXPECT_EQ(text.contains(QStringLiteral("Written later")), newPageFollows) << text;
        }
    }
}

} // namespace
