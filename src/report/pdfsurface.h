#pragma once

#include "report/drawingsurface.h"

class TBSPdf;

// A drawing surface over the PDF writer, so the report draws its PDF pages with the same code as printer
// pages and preview pictures. One dot is one point (72 per inch); the origin is the page's top left corner.
//
// The surface's font becomes the writer's when a text is measured or written: its size (tenths of a
// point, at most 600 points) and bold and italic. Its name and pitch are not used: the file always writes
// its own family. The writer turns no text: a turned text is written horizontally. Texts, lines and pictures
// far outside any page are kept within the writer's range (a million points), where they are not visible.
//
// The writer stays the caller's; it must have a page while the surface draws.
class TPdfSurface : public TDrawingSurface
{
public:
    explicit TPdfSurface(TBSPdf &pdf);

    int TextWidth(const QString &text) override;
    // The writer's line height: ascent and descent of its font, Round(size x 1.117) points.
    int TextHeight(const QString &text) override;
    int TextAscent(const QString &text) override;
    // A tenth of the font size in whole points, as the writer underlines.
    int UnderlinePenWidth(const QString &text) override;
    void TextOut(int x, int y, const QString &text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void StretchDraw(const QRect &rect, const QImage &picture) override;
    int DotsPerInchX() const override { return 72; }
    int DotsPerInchY() const override { return 72; }
    int PhysicalOffsetX() const override { return 0; }
    int PhysicalOffsetY() const override { return 0; }

protected:
    void drawLine(QPoint from, QPoint to) override;

private:
    // The font size the writer takes, in tenths of a point.
    int fontTenths() const;
    // Gives the writer the surface's size and style where they differ from its own.
    void applyFont();

    TBSPdf &m_pdf;
};
