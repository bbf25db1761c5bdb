/*
 * Routes the surface's texts, rectangles, lines and pictures to the PDF writer with one dot per
 * point. The size and style are given to the writer only before a text is measured or written.
 * Height, ascent and underline width are computed from the size alone, without touching the
 * writer. Coordinates and pen widths are clamped to a million points.
 */
#include "report/pdfsurface.h"

#include "report/bspdf.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Points far outside any page: texts and lines beyond are not visible anyway, and the writer's own
// arithmetic stays within range.
constexpr int PdfCoordinateLimit = 1000000;
// The largest font size the PDF library takes, in tenths of a point.
constexpr qint64 PdfMaxFontTenths = 6000;

// For example, 2000000 becomes 1000000 and -5 stays -5.
int onPage(int value)
{
    return qBound(-PdfCoordinateLimit, value, PdfCoordinateLimit);
}

} // namespace

TPdfSurface::TPdfSurface(TBSPdf &pdf)
    : m_pdf(pdf)
{
}

// Whole points times ten plus the extra tenths, kept within 0 to 6000: 10 points and 5 tenths give
// 105, and 700 points give 6000.
int TPdfSurface::fontTenths() const
{
    return int(std::clamp<qint64>(qint64(Font().Size) * 10 + Font().Tenths, 0, PdfMaxFontTenths));
}

void TPdfSurface::applyFont()
{
    const int tenths = fontTenths();
    // Bit 1 is bold and bit 2 italic, so bold italic is 3.
    const int style = (Font().Bold ? 1 : 0) | (Font().Italic ? 2 : 0);
    if (tenths != m_pdf.FontSizeTenths())
        m_pdf.SetFontSizeTenths(tenths);
    if (style != m_pdf.FontStyle())
        m_pdf.SetFontStyle(style);
}

int TPdfSurface::TextWidth(const QString &text)
{
    applyFont();
    return m_pdf.TextWidth(text);
}

// Computed from the clamped size, so a height can be asked for without setting the writer's font.
int TPdfSurface::TextHeight(const QString &)
{
    return TBSPdf::TextHeightAt(fontTenths());
}

int TPdfSurface::TextAscent(const QString &)
{
    return TBSPdf::AscentAt(fontTenths());
}

int TPdfSurface::UnderlinePenWidth(const QString &)
{
    return TBSPdf::UnderlineWidthAt(fontTenths());
}

void TPdfSurface::TextOut(int x, int y, const QString &text)
{
    applyFont();
    m_pdf.TextOut(onPage(x), onPage(y), 0, text);
}

void TPdfSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    m_pdf.Rectangle(onPage(x1), onPage(y1), onPage(x2), onPage(y2), qBound(0, PenWidth(), PdfCoordinateLimit));
}

// A picture that reaches beyond the range at all is left out entirely, not clipped.
void TPdfSurface::StretchDraw(const QRect &rect, const QImage &picture)
{
    const QRect limit(-PdfCoordinateLimit, -PdfCoordinateLimit, 2 * PdfCoordinateLimit, 2 * PdfCoordinateLimit);
    if (limit.contains(rect))
        m_pdf.DrawImage(rect, picture);
}

void TPdfSurface::drawLine(QPoint from, QPoint to)
{
    // The writer takes its line as x1, y1, width, y2, x2.
    m_pdf.Line(onPage(from.x()), onPage(from.y()), qBound(0, PenWidth(), PdfCoordinateLimit), onPage(to.y()),
               onPage(to.x()));
}
