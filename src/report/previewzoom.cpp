/*
 * Computes preview image sizes with 100000 as the fixed-point unit. A zoom step multiplies or
 * divides by √2. Fitting to a width or a height finds a divisor f and lets scaledBy divide both
 * sides by it, so the aspect ratio is kept.
 */
#include "report/previewzoom.h"

#include "report/muldiv.h"

namespace PreviewZoom {

namespace {

constexpr qint32 kScale = 100000;
constexpr qint32 kRootTwo = 141421; // √2 × 100000
constexpr int kMargin = 20;         // 10 pixels on both sides of the page
constexpr int kScrollBarRoom = 36;

// Divides both sides by f over 100000. A factor of zero or less leaves the image as it is.
QSize scaledBy(QSize image, qint32 f)
{
    if (f <= 0)
        return image;
    return {MulDiv(image.width(), kScale, f), MulDiv(image.height(), kScale, f)};
}

} // namespace

QSize In(QSize image)
{
    // For example, 1000 becomes 1414; Out turns 1414 back into 1000.
    return {MulDiv(image.width(), kRootTwo, kScale), MulDiv(image.height(), kRootTwo, kScale)};
}

QSize Out(QSize image)
{
    return {MulDiv(image.width(), kScale, kRootTwo), MulDiv(image.height(), kScale, kRootTwo)};
}

bool CanZoomIn(QSize image)
{
    return image.width() <= MaxImageSide && image.height() <= MaxImageSide;
}

bool CanZoomOut(QSize image, QSize box)
{
    // In 64 bits: the image may be as wide as an int allows.
    return qint64(image.width()) + kMargin > box.width() || qint64(image.height()) + kMargin > box.height();
}

QSize PageWidth(QSize image, QSize box)
{
    // Example: an 800 × 1100 image in a 620 × 600 box gives f = 133333 for a width of 600. The
    // height would be 825, which is more than 580, so f becomes 136986 and the width becomes 584.
    qint32 f = MulDiv(image.width(), kScale, box.width() - kMargin);
    if (f > 0 && MulDiv(image.height(), kScale, f) > box.height() - kMargin)
        f = MulDiv(image.width(), kScale, box.width() - kScrollBarRoom);
    return scaledBy(image, f);
}

QSize ToHeight(QSize image, int height)
{
    return scaledBy(image, MulDiv(image.height(), kScale, height));
}

int MaxPercent(QSize page)
{
    const int side = qMax(page.width(), page.height());
    // A 794-dot page gives 32527 × 100 / 794 = 4096 percent. A page without size gives 100.
    return side > 0 ? qMax(1, LargestImageSide * 100 / side) : 100;
}

bool IsKeptPercent(QSize page, int percent)
{
    return percent >= 1 && percent <= MaxPercent(page);
}

QSize AtPercent(QSize page, int percent)
{
    // A percent of zero or less counts as 100, and anything above MaxPercent is capped to it.
    const int p = percent <= 0 ? 100 : qMin(percent, MaxPercent(page));
    return {MulDiv(page.width(), p, 100), MulDiv(page.height(), p, 100)};
}

int Percent(int imageWidth, int pageWidth)
{
    // Rounded by MulDiv, and 0 for a page without width.
    return pageWidth > 0 ? MulDiv(imageWidth, 100, pageWidth) : 0;
}

QString PercentText(int imageWidth, int pageWidth)
{
    if (imageWidth <= 0 || pageWidth <= 0)
        return {};
    return QString::number(Percent(imageWidth, pageWidth)) + QLatin1Char('%');
}

int WholePageWindowHeight(int screenHeight)
{
    return screenHeight == 480 ? 440 : screenHeight * 4 / 5;
}

int WholePageImageHeight(int windowHeight)
{
    return windowHeight - 77;
}

int WholePageWindowWidth(int imageWidth)
{
    return imageWidth >= 370 ? imageWidth + 30 : 400;
}

} // namespace PreviewZoom
