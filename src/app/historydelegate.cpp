/*
 * Paints each line of the calculator's history as text pieces placed in the row. A line's items
 * come from ItemsRole, or else from its display text split at ";". HistoryLinePieces places them
 * within the row's rectangle, measuring text with the option's font. Each piece is drawn in the
 * palette's selected or normal text colour, and every row has the same fixed height.
 */
#include "app/historydelegate.h"

#include "calculator/historylayout.h"

#include <QFontMetrics>
#include <QPainter>

THistoryDelegate::THistoryDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void THistoryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // Saving here and restoring at the end keeps the font, pen and clip set below from carrying
    // over to the next item drawn with the same painter.
    painter->save();
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    if (index.isValid()) {
        painter->setFont(option.font);
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Text));
        const QFontMetrics metrics(option.font);
        // A line added as text alone is read by its ";"-separated items.
        const QVariant kept = index.data(ItemsRole);
        const QStringList items = kept.isValid() ? kept.toStringList()
                                                 : index.data(Qt::DisplayRole).toString().split(QLatin1Char(';'));
        const auto pieces = HistoryLinePieces(items, r.left(), r.top(), r.left() + r.width(),
                                              [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
        // Clipping keeps a piece that runs past the row's rectangle from painting into the rows
        // beside it.
        painter->setClipRect(r);
        for (const THistoryPiece &piece : pieces) {
            // A piece with a negative maxWidth is drawn whole at its place; the others are cut
            // with an ellipsis to fit their width.
            if (piece.maxWidth < 0) {
                // drawText takes a baseline, so the font's ascent is added to the piece's top.
                painter->drawText(piece.x, piece.y + metrics.ascent(), piece.text);
                continue;
            }
            const QString text = metrics.elidedText(piece.text, Qt::ElideRight, piece.maxWidth);
            // A shortened number still ends where the column's numbers end.
            const int x = piece.alignRight ? piece.x + piece.maxWidth - metrics.horizontalAdvance(text) : piece.x;
            painter->drawText(x, piece.y + metrics.ascent(), text);
        }
    }
    painter->restore();
}

QSize THistoryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The row keeps the width it is offered; only its height is fixed.
    return QSize(option.rect.width(), ItemHeight);
}
