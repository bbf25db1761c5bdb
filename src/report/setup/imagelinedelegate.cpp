/*
 * Paints each row of the image list itself: first the standard item background without its text,
 * then the line's parts in fixed columns. Each part is cut with an ellipsis to its column's width.
 * A line without a file shows one translated text running from the position column to the end of
 * the row.
 */
#include "report/setup/imagelinedelegate.h"

#include "i18n/language.h"
#include "report/setup/imagelines.h"

#include <QApplication>
#include <QPainter>

void TImageLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // The text is cleared so the style draws only the background, selection and focus. Otherwise
    // the raw line would appear under the columns.
    background.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    // Selected rows use the highlighted text colour so they stay readable.
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QString line = index.data(Qt::DisplayRole).toString();
    const int top = option.rect.top() + 1;
    const int height = option.rect.height() - 1;
    const auto textAt = [&](int left, int right, const QString &text) {
        const QRect box(option.rect.left() + left, top, right - left, height);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, box.width()));
    };
    if (!ImageLineHasFile(line)) {
        textAt(PositionLeft, option.rect.width(), Language().GetText(QStringLiteral("G"), 11));
    } else {
        QStringList names;
        // The alignment names are items 1 to 3 of one catalogue entry, and they match alignments 0
        // to 2 in ImageLineTexts.
        for (int item = 1; item <= 3; ++item)
            names.append(Language().GetText(QStringLiteral("G"), 69, item));
        const TImageLineTexts texts = ImageLineTexts(line, names);
        textAt(PositionLeft, ScaleLeft, texts.Position);
        textAt(ScaleLeft, AlignmentLeft, texts.Scale);
        textAt(AlignmentLeft, FileLeft, texts.Alignment);
        textAt(FileLeft, option.rect.width(), texts.File);
    }
    painter->restore();
}

QSize TImageLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The width comes from the base class, and the height is fixed at RowHeight, so every row is
    // the same height.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), RowHeight);
}
