#pragma once

#include <QStyledItemDelegate>

// Draws the calculator's history lines in six columns (see HistoryLinePieces) at a fixed row height.
class THistoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int ItemHeight = 15;
    // The role holding a line's six items (a QStringList, see HistoryItems); the display text is the
    // line joined by ";". A line without them is drawn by the ";"-separated items of its text.
    static constexpr int ItemsRole = Qt::UserRole + 16;

    explicit THistoryDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
