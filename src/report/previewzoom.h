#pragma once

#include <QSize>
#include <QString>

// The sizes the preview window shows its pages at, in pixels. All steps are integer multiply-divides with
// rounding, so two steps in and two steps out return to the same size.
namespace PreviewZoom {

// Larger than this in either direction, zooming in stops.
inline constexpr int MaxImageSide = 23000;
// The largest side zooming in can give: one step beyond MaxImageSide.
inline constexpr int LargestImageSide = 32527;

// One step of √2 in or out.
QSize In(QSize image);
QSize Out(QSize image);
bool CanZoomIn(QSize image);
// While the image with a 10-pixel margin on both sides does not fit the box.
bool CanZoomOut(QSize image, QSize box);

// The image scaled so that its width fills the box less a 10-pixel margin on both sides; when its height
// would then not fit, the room of a vertical scroll bar is left as well.
QSize PageWidth(QSize image, QSize box);
// The image scaled to the height.
QSize ToHeight(QSize image, int height);
// The page at percent of its natural size; 0 or less counts as 100, and a percent beyond the largest
// size the zoom buttons reach (a damaged setting) gives that size.
QSize AtPercent(QSize page, int percent);
// The largest percent the zoom buttons reach for the page: its longer side at LargestImageSide.
int MaxPercent(QSize page);
// Whether a percent is one the zoom buttons can give the page, and so worth keeping: 1 to MaxPercent.
bool IsKeptPercent(QSize page, int percent);
// "141%": the image width in percent of the page width, rounded; empty while there is no width.
QString PercentText(int imageWidth, int pageWidth);
int Percent(int imageWidth, int pageWidth);

// The window that shows a whole page: 440 pixels high on a 480-pixel screen, else 4/5 of the screen;
// the page image 77 pixels less; as wide as the image and 30 pixels, at least 400.
int WholePageWindowHeight(int screenHeight);
int WholePageImageHeight(int windowHeight);
int WholePageWindowWidth(int imageWidth);

} // namespace PreviewZoom
