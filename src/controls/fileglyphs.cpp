/*
 * Draws the browse button's glyphs on a transparent 16 x 16 pixmap: the same yellow folder each
 * time, then one page, two overlapping pages, or a flap line for the closed folder.
 */
#include "controls/fileglyphs.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor FolderFill(0xFF, 0xD8, 0x60);
const QColor FolderLine(0x80, 0x60, 0x00);

void drawFolder(QPainter &painter)
{
    painter.setPen(FolderLine);
    painter.setBrush(FolderFill);
    // Tab on the top left, body below.
    painter.drawRect(1, 4, 5, 2);
    painter.drawRect(1, 6, 13, 8);
}

void drawPage(QPainter &painter, int left, int top)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(left, top, 6, 8);
    // Two short lines on the page stand for text.
    painter.drawLine(left + 2, top + 2, left + 4, top + 2);
    painter.drawLine(left + 2, top + 4, left + 4, top + 4);
}

} // namespace

QIcon FileGlyph(TFileGlyph glyph)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // With antialiasing off, the one-pixel lines stay sharp at this size.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawFolder(painter);
    switch (glyph) {
    case TFileGlyph::FolderWithPage:
        drawPage(painter, 8, 1);
        break;
    case TFileGlyph::FolderWithPages:
        drawPage(painter, 6, 0);
        // The second page is drawn after the first, so it lies on top of it.
        drawPage(painter, 9, 2);
        break;
    case TFileGlyph::ClosedFolder:
        painter.setPen(FolderLine);
        painter.drawLine(2, 8, 13, 8);
        break;
    }
    return QIcon(pixmap);
}
