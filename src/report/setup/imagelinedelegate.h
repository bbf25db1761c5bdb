#pragma once

#include <QStyledItemDelegate>

// Draws a row of the page image list, 16 pixels high: "<New Entry>" for a line without a file, otherwise
// the position at 2 pixels, the scale at 80, the alignment at 120 and the bare file name at 190.
class TImageLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int RowHeight = 16;
    // Left edges of the row's texts.
    static constexpr int PositionLeft = 2;
    static constexpr int ScaleLeft = 80;
    static constexpr int AlignmentLeft = 120;
    static constexpr int FileLeft = 190;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
