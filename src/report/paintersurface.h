#pragma once

#include "report/drawingsurface.h"

#include <QFont>

class QPainter;

// A drawing surface over an active QPainter: the printer's page or a page picture. The painter stays the
// caller's; its device gives the dots per inch. The physical offset is the printable area's distance from
// the paper's corner (0 for pictures).
class TPainterSurface : public TDrawingSurface
{
public:
    explicit TPainterSurface(QPainter &painter, QPoint physicalOffset = QPoint());

    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    int TextAscent(const QString &text) override;
    void TextOut(int x, int y, const QString &text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void StretchDraw(const QRect &rect, const QImage &picture) override;
    int DotsPerInchX() const override;
    int DotsPerInchY() const override;
    int PhysicalOffsetX() const override { return m_offset.x(); }
    int PhysicalOffsetY() const override { return m_offset.y(); }

    // The Qt font for a surface font, in the installed family that stands in for its name
    // (ResolvedFontFamily); without one, fixed pitch falls back to a monospace family and proportional
    // pitch to a sans-serif one.
    static QFont QtFont(const TSurfaceFont &font);

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    void applyFont();
    void applyPen();

    QPainter &m_painter;
    QPoint m_offset;
};
