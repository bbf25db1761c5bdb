/*
 * Places the six items of a calculator history line at pixel positions and words the line for its
 * tooltip. HistoryLinePieces positions each text from the column offsets and limits right-aligned
 * texts by HistoryColumnBounds. It then trims left-aligned texts against the next drawn piece. The
 * caller supplies the text widths and draws each piece.
 */
#include "calculator/historylayout.h"

#include <QStringList>

std::vector<THistoryPiece> HistoryLinePieces(const QStringList &items, int left, int top, int right,
                                             const std::function<int(const QString &)> &textWidth)
{
    std::vector<THistoryPiece> pieces;
    // pieces, widths and leftAlignedPiece grow together in add, so one index addresses the same
    // item in all three.
    const int y = top + 1;
    std::vector<int> widths;
    std::vector<bool> leftAlignedPiece;
    const auto add = [&](const QString &text, int x, int width, bool isLeft) {
        pieces.push_back({text, x, y, -1});
        widths.push_back(width);
        leftAlignedPiece.push_back(isLeft);
    };
    const auto leftAligned = [&](int item, int x) {
        // Items are numbered from 1; a missing item reads as empty and is not added.
        const QString text = items.value(item - 1);
        if (!text.isEmpty())
            add(text, x, textWidth(text), true);
    };
    // A right-aligned text keeps clear of the column on its left: a value too wide for its own column
    // (points of a mistyped time run to nine digits) is cut short instead.
    const auto rightAligned = [&](int item, int end) {
        const QString text = items.value(item - 1);
        if (text.isEmpty())
            return;
        // Trace with left 0 and right 500: the points end at 500 and their column starts at 445,
        // so room is 51. A text 70 wide then gets x 449 and maxWidth 51.
        const int room = qMax(0, end - HistoryColumnBounds(item - 1, left, right).left - HistoryItemGap);
        const int width = textWidth(text);
        add(text, end - qMin(width, room), qMin(width, room), false);
        pieces.back().alignRight = true;
        if (width > room)
            pieces.back().maxWidth = room;
    };
    leftAligned(1, left);
    leftAligned(2, left + HistoryEventLeft);
    leftAligned(3, left + HistoryGenderLeft);
    // items.value(3) is the age, item 4; "99" leaves it undrawn.
    if (items.value(3) != QLatin1String("99"))
        rightAligned(4, right - HistoryAgeRightGap);
    rightAligned(5, right - HistoryTimeRightGap);
    rightAligned(6, right);

    // A left-aligned text ends before the next drawn item.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!leftAlignedPiece[i])
            continue;
        // The next piece is the next drawn one, so a skipped item leaves more room; the last piece
        // is never shortened here.
        const int room = pieces[i + 1].x - HistoryItemGap - pieces[i].x;
        if (widths[i] > room)
            pieces[i].maxWidth = qMax(0, room);
    }
    return pieces;
}

THistoryColumn HistoryColumnBounds(int column, int left, int right)
{
    const int ageRight = right - HistoryAgeRightGap;
    const int bounds[HistoryColumnCount + 1] = {left,
                                                left + HistoryEventLeft,
                                                left + HistoryGenderLeft,
                                                qMax(left + HistoryGenderLeft, ageRight - HistoryAgeWidth),
                                                ageRight,
                                                right - HistoryTimeRightGap,
                                                right};
    // A column outside 0..5 gets {0, 0}. qMax keeps each right edge at or past its left edge on a
    // narrow row.
    if (column < 0 || column >= HistoryColumnCount)
        return {};
    return {bounds[column], qMax(bounds[column], bounds[column + 1])};
}

QString HistoryLineText(const QStringList &items)
{
    QStringList parts;
    for (int item = 1; item <= 6; ++item) {
        const QString text = items.value(item - 1);
        // Item 4 is the age; 99 is left out, as in the drawn line.
        if (text.isEmpty() || (item == 4 && text == QLatin1String("99")))
            continue;
        parts << text;
    }
    return parts.join(QStringLiteral(", "));
}
