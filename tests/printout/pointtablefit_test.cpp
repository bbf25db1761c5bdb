// The times of the point table printout stay inside their columns: measured with the fonts this machine
// resolves on the printer and in the preview, and read back from the PDF file.
#include "../report/recordingprintjob.h"
#include "../report/reportfixture.h"
#include "../report/pdftools.h"
#include "../report/qstringprint.h"

#include "points/controller.h"
#include "printout/pointtableprintout.h"
#include "report/muldiv.h"
#include "report/paintersurface.h"
#include "report/trvreport.h"

#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kFina2004 = 3000;

// Width of a text as a QPainter surface of that resolution measures it, in the family the machine resolves
// for the font's stored name.
int resolvedFontWidth(const QString &text, const TSurfaceFont &font, int dotsPerInch)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return QFontMetrics(TPainterSurface::QtFont(font), &device).horizontalAdvance(text);
}

int resolvedFontHeight(const QString &, const TSurfaceFont &font, int dotsPerInch)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return QFontMetrics(TPainterSurface::QtFont(font), &device).height();
}

class PointTableFitTest : public ReportFixture
{
protected:
    // The FINA 2004 table, men, long course, every point from 1100 down to 1, on the report.
    void attach(TTrvReport &report)
    {
        BSRef<IBSSwPoints> table = Controller().GetPointTable(kFina2004);
        table->SetCourse(bsscLC);
        m_printout = std::make_unique<TPointTablePrintout>(table, bssgMen, 99);
        m_printout->Attach(report);
        report.Loaded();
        m_printout->SetRange(1, 1100);
    }

    std::unique_ptr<TPointTablePrintout> m_printout;
};

// The 1500 m freestyle times ("1h00:45.19") are wider than their column in a 9 point font; each cell text
// and its neighbours keep to their own columns, at the printer's resolution and at the preview's.
TEST_F(PointTableFitTest, NoCellTextRunsIntoTheNextColumnUnderTheResolvedFonts)
{
    for (const int dpi : {600, 96}) {
        SCOPED_TRACE(dpi);
        TRecordingPrintJob job;
        job.surface = TRecordingSurface(dpi, dpi);
        job.surface.SetTextWidthMeasure(resolvedFontWidth);
        job.surface.SetTextHeightMeasure(resolvedFontHeight);
        TTrvReport report;
        attach(report);
        report.SetPrintJob(&job);
        TTrvSilentStatus status;
        report.PrintToPrinter(status);
        ASSERT_GT(job.sheetCount(), 10);

        // The row layout: C41, eighteen times C51, C41; column edges in dots.
        const TTrvDocument &doc = report.LastRunDocument();
        std::vector<int> edges{0, 41};
        for (int i = 0; i < 18; ++i)
            edges.push_back(edges.back() + 51);
        edges.push_back(1000);
        for (int &edge : edges)
            edge = MulDiv(doc.PaperX(edge, 0), dpi, 254);

        int cells = 0;
        int reduced = 0;
        for (int sheet = 0; sheet < job.sheetCount(); ++sheet) {
            const auto titles = job.textsOn(sheet, QStringLiteral("Pt."));
            ASSERT_EQ(titles.size(), 2u);
            for (const TSurfaceCall &call : job.textsOn(sheet, QString())) {
                if (call.From.y() < titles.front().From.y())
                    continue; // the head lines above the table
                const int left = call.From.x();
                const int right = left + resolvedFontWidth(call.Text, call.Font, dpi);
                const int centre = (left + right) / 2;
                const auto column = std::upper_bound(edges.begin(), edges.end(), centre) - edges.begin() - 1;
                ASSERT_GE(column, 0) << call.ToString();
                ASSERT_LT(column, 20) << call.ToString();
                EXPECT_GE(left, edges.at(size_t(column))) << call.ToString();
                EXPECT_LE(right, edges.at(size_t(column) + 1)) << call.ToString();
                ++cells;
                reduced += call.Font.Size * 10 + call.Font.Tenths < 90;
            }
        }
        EXPECT_EQ(cells, job.sheetCount() * 20 + 1100 * 20);
        EXPECT_GT(reduced, 0) << "the long 1500 m times need a smaller font";
    }
}

// In the PDF file every row reads back as separate fields, each a number of points, a time or "---", and
// all rows have the same number of them (the 100 m medley has no long course time).
TEST_F(PointTableFitTest, EveryPdfRowReadsBackAsSeparateFields)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    TTrvReport report;
    attach(report);
    report.SetPdfFileName(path(QStringLiteral("fina.pdf")));
    TTrvSilentStatus status;
    report.PrintToPdf(status);

    const QString text = pdfText(report.PdfFileName(), {QStringLiteral("-layout")});
    ASSERT_FALSE(text.isEmpty());
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression field(QStringLiteral("^(\\d+|---|(\\d+h)?(\\d+:)?\\d+\\.\\d\\d)$"));
    QList<int> points;
    QSet<qsizetype> fieldCounts;
    bool longTimesApart = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        bool number = false;
        const int n = fields.isEmpty() ? 0 : fields.first().toInt(&number);
        if (!number)
            continue;
        for (const QString &f : fields)
            ASSERT_TRUE(field.match(f).hasMatch()) << f << " in " << line;
        fieldCounts << fields.size();
        EXPECT_EQ(fields.last(), fields.first()) << line;
        points << n;
        longTimesApart = longTimesApart
                         || (fields.at(5) == QStringLiteral("32:01.30") && fields.at(6) == QStringLiteral("1h00:45.19"));
    }
    EXPECT_EQ(fieldCounts, QSet<qsizetype>({19}));
    ASSERT_EQ(points.size(), 1100);
    EXPECT_EQ(points.first(), 1100);
    EXPECT_EQ(points.last(), 1);
    EXPECT_TRUE(longTimesApart) << "the 800 m and 1500 m times of the last rows";
}

} // namespace
