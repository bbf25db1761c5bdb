// The PDF writer as a drawing surface: metrics in points, texts, lines, rectangles and pictures where the
// report draws them, read back with poppler.
#include "report/bspdf.h"
#include "report/pdfsurface.h"

#include "pdftools.h"
#include "qstringprint.h"

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

class PdfSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        m_pdf.SetPageWidth(595);
        m_pdf.SetPageHeight(842);
        m_pdf.SetOutputFile(file());
        m_pdf.NewPage();
    }

    QString file() const { return m_dir.filePath(QStringLiteral("surface.pdf")); }

    // The saved page rendered at 72 dots per inch: one pixel per point.
    QImage render()
    {
        const QString prefix = m_dir.filePath(QStringLiteral("page"));
        runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), file(), prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    // The box of a word as pdftotext -bbox reads it, in points from the top left.
    QRectF wordBox(const QString &word)
    {
        const QString html = pdfText(file(), {QStringLiteral("-bbox")});
        const QRegularExpression re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                   "yMax=\"([\\d.]+)\">%1<")
                                        .arg(word));
        const QRegularExpressionMatch m = re.match(html);
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    }

    QTemporaryDir m_dir;
    TBSPdf m_pdf;
    TPdfSurface m_surface{m_pdf};
};

// The line a text takes and its underline follow the writer's font: ascent 0.905 and height 1.117 of the
// size, an underline of a tenth of the size in whole points; sizes beyond 600 points are 600.
TEST_F(PdfSurfaceTest, MetricsAreTheWritersInPoints)
{
    struct Case {
        int tenths;
        int ascent;
        int height;
        int underline;
    };
    const Case cases[] = {
        {90, 8, 10, 0},   // Round(8.145), Round(10.053)
        {86, 8, 10, 0},   // a text reduced to fit: 7.783 and 9.606
        {100, 9, 11, 1},
        {140, 13, 16, 1}, // Round(12.67), Round(15.638)
        {200, 18, 22, 2},
        {60000, 543, 670, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tenths);
        m_surface.SetFontSizeTenths(c.tenths);
        EXPECT_EQ(m_surface.TextAscent(QStringLiteral("Ag")), c.ascent);
        EXPECT_EQ(m_surface.TextHeight(QStringLiteral("Ag")), c.height);
        EXPECT_EQ(m_surface.UnderlinePenWidth(QStringLiteral("Ag")), c.underline);
    }
    EXPECT_EQ(m_surface.DotsPerInchX(), 72);
    EXPECT_EQ(m_surface.DotsPerInchY(), 72);
    EXPECT_EQ(m_surface.PhysicalOffsetX(), 0);
    EXPECT_EQ(m_surface.PhysicalOffsetY(), 0);
}

// Widths follow the size and the bold face; the font's name and pitch do not change the file's family.
TEST_F(PdfSurfaceTest, WidthsFollowSizeAndBoldButNotTheFontName)
{
    const QString text = QStringLiteral("Swimming 100 m");
    m_surface.SetFontSize(10);
    const int regular = m_surface.TextWidth(text);
    m_surface.SetFontSize(20);
    EXPECT_NEAR(m_surface.TextWidth(text), 2 * regular, 1);
    m_surface.SetFontSize(10);
    m_surface.SetFontStyle(true, false);
    EXPECT_GT(m_surface.TextWidth(text), regular);
    m_surface.SetFontStyle(false, false);
    m_surface.SetFontName(QStringLiteral("Courier New"));
    m_surface.SetFontPitch(TFontPitch::Fixed);
    EXPECT_EQ(m_surface.TextWidth(text), regular);
    m_surface.SetFontSizeTenths(105);
    EXPECT_GT(m_surface.TextWidth(text), regular);
}

// A text's cell has its top left corner where it is written, in the surface's style; a turned text is
// written horizontally.
TEST_F(PdfSurfaceTest, TextsStartAtTheirTopLeftInTheirStyle)
{
    m_surface.SetFontSize(12);
    m_surface.SetFontStyle(true, false);
    m_surface.TextOut(100, 100, QStringLiteral("Bold"));
    m_surface.SetFontStyle(false, true);
    m_surface.TextOut(100, 150, QStringLiteral("Italic"));
    m_surface.SetFontStyle(false, false);
    m_surface.SetFontEscapement(900);
    m_surface.TextOut(300, 100, QStringLiteral("Turned"));
    m_pdf.Save();

    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {file()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Helvetica-Bold "))) << fonts;
    EXPECT_TRUE(fonts.contains(QStringLiteral("Helvetica-Oblique "))) << fonts;
    for (const auto &[word, x, y] : {std::tuple{QStringLiteral("Bold"), 100, 100}, std::tuple{QStringLiteral("Italic"), 100, 150},
                                     std::tuple{QStringLiteral("Turned"), 300, 100}}) {
        SCOPED_TRACE(word.toStdString());
        const QRectF box = wordBox(word);
        ASSERT_FALSE(box.isNull());
        EXPECT_NEAR(box.left(), x, 1.0);
        EXPECT_NEAR(box.top(), y, 3.0) << "the glyphs start a little below the top of their line";
        EXPECT_GT(box.width(), box.height()) << "written horizontally";
    }
}

// Lines take the pen's width; a rectangle's outline is drawn over a white inside, which covers what lies
// below, and the texts after it are black again.
TEST_F(PdfSurfaceTest, LinesAndRectanglesWithThePen)
{
    m_surface.SetPenWidth(3);
    m_surface.MoveTo(50, 400);
    m_surface.LineTo(500, 400);
    m_surface.SetFontSize(40);
    m_surface.TextOut(120, 110, QStringLiteral("HIDDEN"));
    m_surface.SetPenWidth(2);
    m_surface.Rectangle(300, 200, 100, 100);
    m_surface.TextOut(120, 250, QStringLiteral("SHOWN"));
    m_pdf.Save();

    const QImage page = render();
    ASSERT_FALSE(page.isNull());
    auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    auto inkIn = [&](const QRect &area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += dark(x, y);
        return ink;
    };
    EXPECT_TRUE(dark(60, 400) && dark(60, 401) && dark(490, 399)) << "the line, 3 points wide";
    EXPECT_FALSE(dark(60, 404));
    EXPECT_FALSE(dark(510, 400));
    EXPECT_TRUE(dark(100, 150) && dark(300, 150) && dark(200, 100) && dark(200, 200)) << "the outline";
    EXPECT_EQ(inkIn(QRect(103, 103, 195, 94)), 0) << "the white inside covers the text below";
    EXPECT_GT(inkIn(QRect(120, 250, 150, 40)), 100) << "a text after the rectangle is black";
}

// Positions beyond the page, up to the ends of the integer range, are drawn without an error of the writer.
TEST_F(PdfSurfaceTest, DrawingsFarOutsideThePageDoNotFail)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    m_surface.SetPenWidth(INT_MAX);
    m_surface.MoveTo(INT_MIN, INT_MIN);
    m_surface.LineTo(INT_MAX, INT_MAX);
    m_surface.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    m_surface.SetFontSize(INT_MAX / 10);
    m_surface.TextOut(INT_MAX, INT_MIN, QStringLiteral("far"));
    m_surface.StretchDraw(QRect(INT_MAX - 10, 0, 5, 5), picture);
    m_surface.SetFontSize(10);
    m_surface.TextOut(100, 100, QStringLiteral("near"));
    m_pdf.Save();

    EXPECT_TRUE(pdfInfo(file()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_FALSE(wordBox(QStringLiteral("near")).isNull());
    EXPECT_EQ(m_pdf.ImageCount(), 0) << "a picture beyond the range is left out";
}

} // namespace
