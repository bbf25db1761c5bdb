/*
 * Draws on an active QPainter for the drawing surface. Before each text is measured or drawn, the
 * surface's current font is turned into a QFont and set on the painter. Before each line or
 * rectangle, a black round-capped pen of the surface's pen width is set. Texts are placed by their
 * top left corner, so the font's ascent is added to reach Qt's baseline. Dots per inch come from
 * the painter's device, or 96 without one.
 */
#include "report/paintersurface.h"

#include "report/systemfonts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

TPainterSurface::TPainterSurface(QPainter &painter, QPoint physicalOffset)
    : m_painter(painter), m_offset(physicalOffset)
{
}

QFont TPainterSurface::QtFont(const TSurfaceFont &font)
{
    // A size in whole points is used when there are no tenths, at least 1 point; otherwise the
    // fractional Points() size is used. Default pitch sets no style hint.
    QFont qfont(ResolvedFontFamily(font.Name, font.Pitch));
    if (font.Tenths == 0)
        qfont.setPointSize(std::max(1, font.Size));
    else
        qfont.setPointSizeF(font.Points());
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    switch (font.Pitch) {
    case TFontPitch::Fixed:
        qfont.setFixedPitch(true);
        qfont.setStyleHint(QFont::Monospace);
        break;
    case TFontPitch::Variable:
        qfont.setStyleHint(QFont::SansSerif);
        break;
    case TFontPitch::Default:
        break;
    }
    return qfont;
}

void TPainterSurface::applyFont()
{
    // The font is set on the painter so that its metrics follow the device's resolution.
    m_painter.setFont(QtFont(Font()));
}

void TPainterSurface::applyPen()
{
    QPen pen(Qt::black);
    // A negative width becomes 0, which Qt draws as a one-pixel cosmetic pen.
    pen.setWidth(std::max(0, PenWidth()));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
}

int TPainterSurface::TextWidth(const QString &text)
{
    applyFont();
    return m_painter.fontMetrics().horizontalAdvance(text);
}

int TPainterSurface::TextHeight(const QString &)
{
    applyFont();
    return m_painter.fontMetrics().height();
}

int TPainterSurface::TextAscent(const QString &)
{
    applyFont();
    return m_painter.fontMetrics().ascent();
}

void TPainterSurface::TextOut(int x, int y, const QString &text)
{
    applyFont();
    // drawText uses the pen's colour, and a previous line may have left a wide pen set.
    m_painter.setPen(QPen(Qt::black));
    const int ascent = m_painter.fontMetrics().ascent();
    if (Font().Escapement == 0) {
        m_painter.drawText(x, y + ascent, text);
        return;
    }
    // Turned text: the cell turns about its top left corner, counter-clockwise for a positive angle.
    m_painter.save();
    m_painter.translate(x, y);
    // Qt turns clockwise for positive angles, so the tenths-of-degree escapement is negated: 900
    // gives -90°, and the text runs upward.
    m_painter.rotate(-Font().Escapement / 10.0);
    m_painter.drawText(0, ascent, text);
    m_painter.restore();
}

void TPainterSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    applyPen();
    m_painter.setBrush(Qt::white);
    // The corners are put in order first, so any two opposite corners give the same rectangle. The
    // white fill covers whatever lies beneath it.
    m_painter.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
    // The brush is cleared so that later painter drawing does not pick up the white fill.
    m_painter.setBrush(Qt::NoBrush);
}

void TPainterSurface::StretchDraw(const QRect &rect, const QImage &picture)
{
    m_painter.drawImage(rect, picture);
}

int TPainterSurface::DotsPerInchX() const
{
    return m_painter.device() ? m_painter.device()->logicalDpiX() : 96;
}

int TPainterSurface::DotsPerInchY() const
{
    return m_painter.device() ? m_painter.device()->logicalDpiY() : 96;
}

void TPainterSurface::drawLine(QPoint from, QPoint to)
{
    applyPen();
    m_painter.drawLine(from, to);
}
