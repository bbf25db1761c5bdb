// Cell texts wider than their column: drawn in a font reduced just so far that they fit, on the printer,
// in the preview and in PDF alike.
#include "report/trvreport.h"

#include "report/bspdf.h"
#include "report/document.h"
#include "report/saturate.h"

#include <algorithm>

namespace {

// Tenths of a point: the smallest size the surfaces draw.
constexpr int SmallestFontTenths = 10;

} // namespace

int TTrvReport::cellFontTenths(int column, TTextStyle style, const QString &text)
{
    if (text.isEmpty() || (style & tsVertical) || (!m_canvas && !m_pdf))
        return 0;
    const TColDivList &columns = m_document->Columns;
    const qint32 start = columns.Start(column);
    const qint64 room = qint64(devicePoint(Saturated(qint64(start) + columns.Width(column)), m_posY).x())
                        - devicePoint(start, m_posY).x();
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
int TTrvReport::baselineDrop(const QString &text, int fullTenths, int reducedTenths)
{
    if (m_pdf && !m_canvas)
        return TBSPdf::AscentAt(fullTenths) - TBSPdf::AscentAt(reducedTenths);
    if (!m_canvas)
        return 0;
    const int reducedAscent = m_canvas->TextAscent(text);
    m_canvas->SetFontSizeTenths(fullTenths);
    const int fullAscent = m_canvas->TextAscent(text);
    m_canvas->SetFontSizeTenths(reducedTenths);
    return std::max(0, fullAscent - reducedAscent);
}

int TTrvReport::drawingFontTenths() const
{
    if (m_canvas)
        return m_canvas->Font().Size * 10 + m_canvas->Font().Tenths;
    return m_pdf ? m_pdf->FontSizeTenths() : 0;
}

// The width of a text in the drawing font at a size; the size stays set, the style is reset.
int TTrvReport::textWidthAt(const QString &text, TTextStyle style, int tenths)
{
    if (m_canvas) {
        m_canvas->SetFontStyle(style & tsBold, style & tsItalic);
        m_canvas->SetFontSizeTenths(tenths);
        const int width = m_canvas->TextWidth(text);
        m_canvas->SetFontStyle(false, false);
        return width;
    }
    const int bits = ((style & tsBold) ? 1 : 0) | ((style & tsItalic) ? 2 : 0);
    if (bits != m_pdf->FontStyle())
        m_pdf->SetFontStyle(bits);
    if (tenths != m_pdf->FontSizeTenths())
        m_pdf->SetFontSizeTenths(tenths);
    const int width = m_pdf->TextWidth(text);
    if (bits != 0)
        m_pdf->SetFontStyle(0);
    return width;
}
