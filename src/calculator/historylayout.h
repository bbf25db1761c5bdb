#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Where the items of a history line go when the calculator's list draws it in six columns. GUI-free: the
// caller measures the texts.
//
// Within the item rectangle (left, top; right is the first pixel past the row, as left + width): the
// table's short name left-aligned at left, the event at left + 100, the gender at left + 210, the age
// ending at right - 110 (not drawn when it is "99", the age meaning "no age group"), the time ending at
// right - 55 and the points ending at right. Every text is drawn one pixel below the row's top. A
// left-aligned text that would run into the next drawn item is cut short (HistoryItemGap pixels before
// it). A right-aligned text has the room of its column (see HistoryColumnBounds) less HistoryItemGap
// pixels on its left, so that even a points value of many digits stays clear of the time; a wider one is
// cut short to that room and still ends at its column's end. The caller draws a cut text shortened to
// maxWidth, with an ellipsis; the whole line stays readable in its tooltip.

// One text of a drawn history line and the top-left corner where it is drawn.
struct THistoryPiece {
    QString text;
    int x = 0;
    int y = 0;
    // The room the text has, or -1 when it fits as it is.
    int maxWidth = -1;
    // The age, the time and the points end at x + their width; shortened, at x + maxWidth.
    bool alignRight = false;
};

// Offsets of the columns.
inline constexpr int HistoryEventLeft = 100;
inline constexpr int HistoryGenderLeft = 210;
inline constexpr int HistoryAgeRightGap = 110;
inline constexpr int HistoryTimeRightGap = 55;
inline constexpr int HistoryItemGap = 4;

// The pieces of a line (its six items, see HistoryItems) to draw, in item order; empty items are left out,
// and so is the age 99. textWidth gives the drawn width of a text in pixels.
std::vector<THistoryPiece> HistoryLinePieces(const QStringList &items, int left, int top, int right,
                                             const std::function<int(const QString &)> &textWidth);

// The six columns of the list, as ranges [left, right) of x that each column's text is drawn in: the
// table's name up to the event, the event up to the gender, the gender up to the age's room (40 pixels
// before its right end), then age, time and points each up to its right end.
inline constexpr int HistoryColumnCount = 6;
inline constexpr int HistoryAgeWidth = 40;
struct THistoryColumn {
    int left = 0;
    int right = 0;
};
THistoryColumn HistoryColumnBounds(int column, int left, int right);

// The line as a readable text for its tooltip: the items joined by ", ", without empty items and without
// the age 99: "FINA 2004, 4 x 100m Freestyle Relay, Men, 3:20.00, 1411 Pt.".
QString HistoryLineText(const QStringList &items);
