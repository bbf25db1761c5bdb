// Cell texts wider than their column: drawn in a font reduced just so far that they fit, on every surface
// alike; a printout may ask first whether a text fits, to break it instead.
#include "report/pagecomposition_p.h"

#include "base/assertion.h"
#include "report/document.h"
#include "report/drawingsurface.h"
#include "report/saturate.h"
#include "report/trvreport.h"

#include <algorithm>

namespace {

// Tenths of a point: the smallest size the surfaces draw.
constexpr int SmallestFontTenths = 10;

} // namespace

bool TPageComposition::CellFits(int col, const QString &text, TTextStyle style)
{
    BSAssert(col >= 0 && col < m_document.Columns.Count(),
             QStringLiteral("Spalte %1 gibt es im Spaltenlayout nicht!").arg(col));
    ensureSheet();
    if (cellFontTenths(col, style, text) == 0)
        return true;
    FontChanged();
    return false;
}

qint64 TPageComposition::cellRoom(int column) const
{
    const TColDivList &columns = m_document.Columns;
    const qint32 start = columns.Start(column);
    return qint64(devicePoint(Saturated(qint64(start) + columns.Width(column)), m_run.PosY).x())
           - devicePoint(start, m_run.PosY).x();
}

int TPageComposition::cellFontTenths(int column, TTextStyle style, const QString &text)
{
    if (text.isEmpty() || (style & tsVertical) || !m_surface)
        return 0;
    const qint64 room = cellRoom(column);
    if (room <= 0)
        return 0;
    // A text fits when it and one blank do, so the texts of neighbouring columns never touch.
    const QString spaced = text + QLatin1Char(' ');
    int tenths = drawingFontTenths();
    qint64 width = textWidthAt(spaced, style, tenths);
    if (width <= room)
        return 0;
    while (width > room && tenths > SmallestFontTenths) {
        // Widths grow with the size; the device's rounding may need a further tenth.
        tenths = int(std::clamp<qint64>(tenths * room / width, SmallestFontTenths, tenths - 1));
        width = textWidthAt(spaced, style, tenths);
    }
    return tenths;
}

// How far a text reduced to fit moves down so that it stands on the baseline of the texts of full size (a
// text is placed by its top edge): the difference of the ascents of the two sizes.
int TPageComposition::baselineDrop(const QString &text, int fullTenths, int reducedTenths)
{
    if (!m_surface)
        return 0;
    const int reducedAscent = m_surface->TextAscent(text);
    m_surface->SetFontSizeTenths(fullTenths);
    const int fullAscent = m_surface->TextAscent(text);
    m_surface->SetFontSizeTenths(reducedTenths);
    return std::max(0, fullAscent - reducedAscent);
}

int TPageComposition::drawingFontTenths() const
{
    return m_surface ? m_surface->Font().Size * 10 + m_surface->Font().Tenths : 0;
}

// The width of a text in the drawing font at a size; the size stays set, the style is reset.
int TPageComposition::textWidthAt(const QString &text, TTextStyle style, int tenths)
{
    m_surface->SetFontStyle(style & tsBold, style & tsItalic);
    m_surface->SetFontSizeTenths(tenths);
    const int width = m_surface->TextWidth(text);
    m_surface->SetFontStyle(false, false);
    return width;
}
