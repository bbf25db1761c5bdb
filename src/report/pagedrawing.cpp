// Texts, cells, lines and pictures of a paged run, drawn on the current sheet's surface in its dots.
#include "report/pagecomposition_p.h"

#include "base/assertion.h"
#include "report/document.h"
#include "report/drawingsurface.h"
#include "report/muldiv.h"
#include "report/saturate.h"
#include "report/trvreport.h"

#include <QImage>

// Sets the run's pitch, font name and size on the surface, doing nothing while there is no
// surface. The name is the document's fixed font for fixed pitch and its variable font otherwise.
// The size is kept in tenths and passed in whole points by integer division, so 95 becomes 9.
void TPageComposition::FontChanged()
{
    if (!m_surface)
        return;
    m_surface->SetFontPitch(m_run.FontPitch);
    m_surface->SetFontName(m_run.FontPitch == TFontPitch::Fixed ? m_document.FixFont : m_document.VarFont);
    m_surface->SetFontSize(m_run.FontSize / 10);
}

// A negative col picks the column from the current position and then moves PosX one step on.
// Repeated calls with -1 therefore walk the columns left to right. A column whose anchor is
// negative is chosen but draws nothing.
void TPageComposition::Cell(int col, const QString &text, TTextStyle style)
{
    const TColDivList &columns = m_document.Columns;
    if (col < 0) {
        // The first column starting right of the current position, else the last one.
        m_run.CurColumn = columns.FindColumn(m_run.PosX);
    } else {
        BSAssert(col < columns.Count(), QStringLiteral("Spalte %1 gibt es im Spaltenlayout nicht!").arg(col));
        m_run.CurColumn = col;
    }
    const int current = m_run.CurColumn;
    const qint32 x = columns.Anchor(current);
    if (x >= 0) {
        // Indexed by the column's alignment, so Align must give 0 (left), 1 (right) or 2 (centre).
        static const TTextStyle alignBits[] = {tsLeft, tsRight, tsCenter};
        ensureSheet();
        const int full = drawingFontTenths();
        // A positive result means the cell's text uses a size other than the run's. The text is
        // then lowered by baselineDrop's dots, and afterwards FontChanged sets the run's own font
        // on the surface again.
        const int reduced = cellFontTenths(current, style, text);
        const int drop = reduced > 0 ? baselineDrop(text, full, reduced) : 0;
        textAt(x, m_run.PosY, TTextStyle(style | alignBits[columns.Align(current)]), text, drop);
        if (reduced > 0)
            FontChanged();
    }
    if (col < 0)
        m_run.PosX = Saturated(qint64(m_run.PosX) + 1);
}

// Turns a position on the paper into device dots: PaperX or PaperY gives tenths of a millimetre,
// which are scaled by the dots per inch over 254 and shifted by the run's offset. For example, 100
// tenths (10 mm) at 300 dots per inch gives MulDiv(100, 300, 254) = 118 dots, less OffsetX.
QPoint TPageComposition::devicePoint(int x, int y) const
{
    return {Saturated(qint64(MulDiv(m_document.PaperX(x, m_run.PageColumn), m_run.DotsX, 254)) - m_run.OffsetX),
            Saturated(qint64(MulDiv(m_document.PaperY(y), m_run.DotsY, 254)) - m_run.OffsetY)};
}

void TPageComposition::TextAt(int x, int y, TTextStyle style, const QString &text)
{
    textAt(x, y, style, text, 0);
}

// Draws at (x, y) and leaves PosX after the text. The width drawText reports goes from dots back
// to tenths of a millimetre and is then scaled by 1000 over ColumnWidth. For example, 118 dots at
// 300 dpi gives 100, which is 400 with a ColumnWidth of 250. Without a surface the width is 0 and
// PosX stays at x.
void TPageComposition::textAt(int x, int y, TTextStyle style, const QString &text, int dropDots)
{
    ensureSheet();
    m_run.PosX = x;
    m_run.PosY = y;
    QPoint at = devicePoint(x, y);
    // The drop is added after the conversion, so it counts in device dots.
    at.ry() = Saturated(qint64(at.y()) + dropDots);
    const int w = m_surface ? drawText(at, style, text) : 0;
    m_run.PosX = Saturated(qint64(m_run.PosX) + MulDiv(MulDiv(w, 254, m_run.DotsX), 1000, m_document.ColumnWidth()));
}

// Returns how far the position should advance: the full width for left text, half of it for
// centred text (which starts half a width to the left), and 0 for right-aligned text (which ends
// at the anchor). For example, a centred text 80 dots wide starts 40 dots left and returns 40. The
// underline always spans the full width from the shifted start.
int TPageComposition::drawText(QPoint at, TTextStyle style, const QString &text)
{
    TDrawingSurface &surface = *m_surface;
    surface.SetFontStyle(style & tsBold, style & tsItalic);
    const int fullWidth = surface.TextWidth(text);
    int w = fullWidth;
    if (style & tsCenter) {
        w /= 2;
        at.rx() = Saturated(qint64(at.x()) - w);
    }
    if (style & tsRight) {
        at.rx() = Saturated(qint64(at.x()) - w);
        w = 0;
    }
    // Escapement is in tenths of a degree: 900 turns the text a quarter turn.
    if (style & tsVertical)
        surface.SetFontEscapement(900);
    surface.TextOut(at.x(), at.y(), text);
    if (style & tsUnderline) {
        const int lineY = Saturated(qint64(at.y()) + surface.TextHeight(text));
        surface.SetPenWidth(surface.UnderlinePenWidth(text));
        surface.MoveTo(at.x(), lineY);
        surface.LineTo(Saturated(qint64(at.x()) + fullWidth), lineY);
    }
    // Bold, italic and the turn are reset so the next text starts plain and horizontal whatever
    // this one used.
    surface.SetFontStyle(false, false);
    surface.SetFontEscapement(0);
    return w;
}

// The arguments come in the order x1, y1, width, y2, x2. A negative width is an absolute pen width
// in tenths of a millimetre: -10 at 300 dpi gives 12 dots. A positive one is also scaled by
// LineHeight over 50, so with LineHeight 50 it keeps its size. Negating INT_MIN saturates instead
// of overflowing.
void TPageComposition::Line(int x1, int y1, int w, int y2, int x2)
{
    ensureSheet();
    if (!m_surface)
        return;
    const QPoint from = devicePoint(x1, y1);
    const QPoint to = devicePoint(x2, y2);
    const int pen = w < 0 ? MulDiv(Saturated(-qint64(w)), m_run.DotsY, 254)
                          : MulDiv(MulDiv(w, m_run.DotsY, 254), m_document.LineHeight(), 50);
    m_surface->SetPenWidth(pen);
    m_surface->MoveTo(from.x(), from.y());
    m_surface->LineTo(to.x(), to.y());
}

// x and y go straight from tenths of a millimetre to dots, without PaperX or PaperY. The picture
// is scaled by scale times the dots per inch over 10000: 200 pixels at scale 100 and 300 dpi give
// 600 dots. Alignment 1 puts the right edge at x, 2 the centre, and any other value the left edge.
void TPageComposition::DrawImage(int x, int y, const QImage &picture, int alignment, int scale)
{
    ensureSheet();
    int left = Saturated(qint64(MulDiv(x, m_run.DotsX, 254)) - m_run.OffsetX);
    const int top = Saturated(qint64(MulDiv(y, m_run.DotsY, 254)) - m_run.OffsetY);
    const int width = MulDiv(picture.width(), Saturated(qint64(scale) * m_run.DotsX), 10000);
    const int height = MulDiv(picture.height(), Saturated(qint64(scale) * m_run.DotsY), 10000);
    if (alignment == 1)
        left = Saturated(qint64(left) - width);
    else if (alignment == 2)
        left = Saturated(qint64(left) - width / 2);
    // A picture of no size, or one whose rectangle lies beyond the device coordinates, cannot be placed.
    if (width <= 0 || height <= 0 || left == INT32_MIN || top == INT32_MIN || qint64(left) + width > INT32_MAX
        || qint64(top) + height > INT32_MAX)
        return;
    // The rectangle is computed and checked even without a surface, and only the drawing itself
    // depends on it.
    if (m_surface)
        m_surface->StretchDraw(QRect(left, top, width, height), picture);
}
