#include "report/paintersurface.h"
#include "report/picturecanvas.h"
#include "report/recordingsurface.h"
#include "report/reportpicture.h"
#include "report/systemfonts.h"

#include "qstringprint.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The test page: a line, a normal text and a text turned upwards, drawn through any surface.
void drawTestPage(TDrawingSurface &surface)
{
    surface.SetFontName(QStringLiteral("DejaVu Sans"));
    surface.SetFontPitch(TFontPitch::Variable);
    surface.SetFontSize(14);
    surface.SetPenWidth(3);
    surface.MoveTo(20, 150);
    surface.LineTo(280, 150);
    surface.TextOut(20, 20, QStringLiteral("Zürich"));
    surface.SetFontEscapement(900);
    surface.TextOut(150, 130, QStringLiteral("Upwards"));
    surface.SetFontEscapement(0);
}

QImage whitePage()
{
    QImage page(300, 200, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780); // 96 dots per inch
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    return page;
}

// The smallest rectangle holding the dark pixels of the area.
QRect inkBox(const QImage &page, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

TEST(PainterSurface, TurnedTextAndLineLandWhereTheRecordingSays)
{
    QImage page = whitePage();
    QPainter painter(&page);
    TPainterSurface surface(painter);
    EXPECT_EQ(surface.DotsPerInchX(), 96);
    drawTestPage(surface);
    surface.SetFontSize(14);
    const int width = surface.TextWidth(QStringLiteral("Upwards"));
    const int height = surface.TextHeight(QStringLiteral("Upwards"));
    painter.end();

    TRecordingSurface recording(96, 96);
    drawTestPage(recording);
    const auto lines = recording.CallsOf(TSurfaceOp::Line);
    const auto texts = recording.CallsOf(TSurfaceOp::TextOut);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(texts.size(), 2u);
    const TSurfaceCall &line = lines[0];
    const TSurfaceCall &turned = texts[1];
    ASSERT_EQ(turned.Font.Escapement, 900);

    // The line: 3 dots thick along y = 150 from x = 20 to 280, nothing beyond its ends.
    for (int x : {line.From.x() + 2, 150, line.To.x() - 2}) {
        EXPECT_LT(qGray(page.pixel(x, line.From.y())), 128) << x;
        EXPECT_GT(qGray(page.pixel(x, line.From.y() + 4)), 128) << x;
    }
    EXPECT_GT(qGray(page.pixel(line.To.x() + 4, line.To.y())), 128);

    // The turned text runs upwards from its corner, its cell lying right of x: within
    // [x, x + height] across and [y - width, y] down.
    const QRect cell(turned.From.x(), turned.From.y() - width, height, width);
    const QRect ink = inkBox(page, QRect(100, 0, 120, 146));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), cell.left() - 1);
    EXPECT_LE(ink.right(), cell.right() + 1);
    EXPECT_GE(ink.top(), cell.top() - 1);
    EXPECT_LE(ink.bottom(), cell.bottom() + 1);
    EXPECT_GT(ink.height(), width * 3 / 4); // it runs down the page, not across
    EXPECT_LT(ink.width(), height);

    // The normal text lies right of and below its corner.
    const QRect normal = inkBox(page, QRect(0, 0, 100, 60));
    ASSERT_FALSE(normal.isEmpty());
    EXPECT_GE(normal.left(), 20);
    EXPECT_GE(normal.top(), 20);
}

// The fonts a page setup names are drawn in installed families with the same character widths, so texts
// take the room on paper the layout gave them; other names get an installed family of the right pitch.
TEST(FontResolution, StoredNamesResolveToInstalledMetricCompatibleFamilies)
{
    struct Case {
        QString name;
        TFontPitch pitch;
        QString family;
    };
    const Case cases[] = {
        {QStringLiteral("Arial"), TFontPitch::Variable, QStringLiteral("Liberation Sans")},
        {QStringLiteral("Helvetica"), TFontPitch::Default, QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), TFontPitch::Fixed, QStringLiteral("Liberation Mono")},
        {QStringLiteral("Courier"), TFontPitch::Fixed, QStringLiteral("Liberation Mono")},
        {QStringLiteral("Times New Roman"), TFontPitch::Variable, QStringLiteral("Liberation Serif")},
        {QStringLiteral("DejaVu Sans"), TFontPitch::Variable, QStringLiteral("DejaVu Sans")},
        {QString(), TFontPitch::Variable, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolvedFontFamily(c.name, c.pitch), c.family) << c.name;

    // A name the machine does not know: an installed family, monospaced for fixed pitch.
    const QString fixed = ResolvedFontFamily(QStringLiteral("No Such Typewriter"), TFontPitch::Fixed);
    EXPECT_TRUE(QFontDatabase::hasFamily(fixed)) << fixed;
    EXPECT_TRUE(QFontInfo(QFont(fixed)).fixedPitch()) << fixed;
    EXPECT_TRUE(QFontDatabase::hasFamily(ResolvedFontFamily(QStringLiteral("No Such Sans"), TFontPitch::Variable)));
}

// Measured on a painter surface, a time in the stored fonts is as wide as in the fonts the layout was made
// for: Helvetica's widths for "Arial", 0.6 of the size per character for "Courier New", Times's widths for
// "Times New Roman" (10 points at 720 dots per inch: 100 dots to the size).
TEST(FontResolution, PainterSurfacesMeasureWithTheWidthsOfTheStoredFonts)
{
    struct Case {
        QString name;
        TFontPitch pitch;
        double width; // dots
    };
    const Case cases[] = {
        {QStringLiteral("Arial"), TFontPitch::Variable, 7 * 55.6 + 55.6 + 27.8 + 27.8},
        {QStringLiteral("Courier New"), TFontPitch::Fixed, 10 * 60.0},
        {QStringLiteral("Times New Roman"), TFontPitch::Variable, 7 * 50.0 + 50.0 + 27.8 + 25.0},
    };
    QImage page(10, 10, QImage::Format_RGB32);
    page.setDotsPerMeterX(28346); // 720 dots per inch
    page.setDotsPerMeterY(28346);
    QPainter painter(&page);
    TPainterSurface surface(painter);
    surface.SetFontSize(10);
    for (const Case &c : cases) {
        surface.SetFontName(c.name);
        surface.SetFontPitch(c.pitch);
        EXPECT_NEAR(surface.TextWidth(QStringLiteral("1h00:45.19")), c.width, c.width * 0.015) << c.name;
    }
}

TEST(PictureCanvas, RecordedPageReplaysAsDrawnDirectly)
{
    QPicture picture;
    {
        TPictureCanvas canvas(picture, 300, 200);
        EXPECT_TRUE(canvas.IsActive());
        EXPECT_EQ(canvas.Surface().DotsPerInchX(), ScreenDotsPerInch());
        canvas.Surface().Rectangle(0, 0, 299, 199);
        drawTestPage(canvas.Surface());
        canvas.End();
        EXPECT_FALSE(canvas.IsActive());
    }
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 300, 200));

    QImage direct = whitePage();
    {
        QPainter painter(&direct);
        TPainterSurface surface(painter);
        surface.Rectangle(0, 0, 299, 199);
        drawTestPage(surface);
    }
    QImage replayed = whitePage();
    {
        QPainter painter(&replayed);
        picture.play(&painter);
    }
    // Pixel for pixel the same, apart from the smoothing of the turned text, which may shift by a dot.
    const QRect turnedArea(140, 0, 40, 146);
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (!turnedArea.contains(x, y) && std::abs(qGray(direct.pixel(x, y)) - qGray(replayed.pixel(x, y))) > 64)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    const QRect directInk = inkBox(direct, turnedArea);
    const QRect replayedInk = inkBox(replayed, turnedArea);
    ASSERT_FALSE(directInk.isEmpty());
    EXPECT_LE(std::abs(directInk.left() - replayedInk.left()), 1);
    EXPECT_LE(std::abs(directInk.top() - replayedInk.top()), 1);
    EXPECT_LE(std::abs(directInk.right() - replayedInk.right()), 1);
    EXPECT_LE(std::abs(directInk.bottom() - replayedInk.bottom()), 1);
    // The page's frame and the line are in the picture.
    EXPECT_LT(qGray(replayed.pixel(0, 100)), 128);
    EXPECT_LT(qGray(replayed.pixel(150, 150)), 128);
}

TEST(PainterSurface, StretchDrawFillsTheRectangle)
{
    QImage page = whitePage();
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        QPainter painter(&page);
        TPainterSurface surface(painter);
        surface.StretchDraw(QRect(10, 10, 40, 20), picture);
    }
    EXPECT_EQ(QColor(page.pixel(11, 11)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(48, 28)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(52, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(page.pixel(20, 32)), QColor(Qt::white));
}

// A 3 x 2 GIF: the top left pixel red, the others blue.
const unsigned char TinyGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf0, 0x00,
                                 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x02, 0x00,
                                 0x00, 0x02, 0x03, 0x44, 0x7e, 0x05, 0x00, 0x3b};

TEST(ReportPicture, BmpAndGifByTheirNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString gif = dir.filePath(QStringLiteral("logo.GiF"));
    {
        QFile file(gif);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(TinyGif), sizeof TinyGif);
    }
    QImage source(5, 4, QImage::Format_RGB32);
    source.fill(Qt::green);
    const QString bmp = dir.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(source.save(bmp, "BMP"));
    const QString png = dir.filePath(QStringLiteral("photo.bmp"));
    ASSERT_TRUE(source.save(png, "PNG"));

    const QImage fromGif = LoadPagePicture(gif);
    ASSERT_FALSE(fromGif.isNull());
    EXPECT_EQ(fromGif.size(), QSize(3, 2));
    EXPECT_EQ(QColor(fromGif.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(fromGif.pixel(2, 1)), QColor(Qt::blue));

    const QImage fromBmp = LoadPagePicture(bmp);
    EXPECT_EQ(fromBmp.size(), QSize(5, 4));
    EXPECT_EQ(QColor(fromBmp.pixel(4, 3)), QColor(Qt::green));

    QString error;
    EXPECT_TRUE(LoadPagePicture(png, &error).isNull());
    EXPECT_TRUE(error.contains(png)) << error;
    EXPECT_TRUE(LoadPagePicture(dir.filePath(QStringLiteral("missing.gif"))).isNull());
    EXPECT_TRUE(LoadGifPicture(bmp).isNull());
}

} // namespace
