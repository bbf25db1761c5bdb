// Where the calculator's history list draws the six items of a line.
#include "calculator/historylayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The items of a line written with ";" between them.
QStringList items(const char *line)
{
    return QString::fromUtf8(line).split(QLatin1Char(';'));
}

// Seven pixels per character: widths are easy to follow.
int sevenPerChar(const QString &text)
{
    return 7 * int(text.size());
}

struct Piece {
    const char *text;
    int x;
    int maxWidth = -1;
    bool alignRight = false;
};

// The age, time and points: right-aligned, shortened to maxWidth when it is not -1.
Piece right(const char *text, int x, int maxWidth = -1)
{
    return {text, x, maxWidth, true};
}

std::vector<THistoryPiece> expected(std::initializer_list<Piece> pieces, int y)
{
    std::vector<THistoryPiece> result;
    for (const Piece &p : pieces)
        result.push_back({QString::fromUtf8(p.text), p.x, y, p.maxWidth, p.alignRight});
    return result;
}

void expectPieces(const std::vector<THistoryPiece> &actual, const std::vector<THistoryPiece> &wanted)
{
    ASSERT_EQ(actual.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(actual[i].text.toStdString(), wanted[i].text.toStdString()) << "piece " << i;
        EXPECT_EQ(actual[i].x, wanted[i].x) << "piece " << i;
        EXPECT_EQ(actual[i].y, wanted[i].y) << "piece " << i;
        EXPECT_EQ(actual[i].maxWidth, wanted[i].maxWidth) << "piece " << i;
        EXPECT_EQ(actual[i].alignRight, wanted[i].alignRight) << "piece " << i;
    }
}

TEST(HistoryLayout, SixColumnsWithTheAge99Hidden)
{
    // Row from x 0 to 400 (exclusive) at top 30: texts one pixel lower.
    expectPieces(HistoryLinePieces(items("FINA 2004;100m Freestyle;Men;99;50.00;901 Pt."), 0, 30, 400, sevenPerChar),
                 expected({{"FINA 2004", 0}, {"100m Freestyle", 100}, {"Men", 210},
                           right("50.00", 400 - 55 - 35), right("901 Pt.", 400 - 49)},
                          31));
}

TEST(HistoryLayout, AgeEndsAtItsColumnAndRowsMayBeShifted)
{
    // An item rectangle starting at x 10 (and ending at 410): the left columns move with it, the right
    // ones end relative to its right edge.
    expectPieces(HistoryLinePieces(items("Rudolph 2005;50m Freestyle;Women;12;30.00;146 Pt."), 10, 0, 410,
                                   sevenPerChar),
                 expected({{"Rudolph 2005", 10}, {"50m Freestyle", 110}, {"Women", 220},
                           right("12", 410 - 110 - 14), right("30.00", 410 - 55 - 35), right("146 Pt.", 410 - 49)},
                          1));
}

TEST(HistoryLayout, EmptyItemsAreNotDrawn)
{
    // No time: the time item is empty. Ages other than exactly "99" are drawn, "9" and "98" included.
    expectPieces(HistoryLinePieces(items("DSV MS 2004;50m Freestyle;Men;9;;0 Pt."), 0, 15, 400, sevenPerChar),
                 expected({{"DSV MS 2004", 0}, {"50m Freestyle", 100}, {"Men", 210}, right("9", 290 - 7), right("0 Pt.", 400 - 35)},
                          16));
    expectPieces(HistoryLinePieces(items("A;B;C;98"), 0, 0, 400, sevenPerChar),
                 expected({{"A", 0}, {"B", 100}, {"C", 210}, right("98", 290 - 14)}, 1));
    EXPECT_TRUE(HistoryLinePieces(QStringList(), 0, 0, 400, sevenPerChar).empty());
}

TEST(HistoryLayout, LongTextsStopBeforeTheNextItem)
{
    // 126 pixels of table name have 96 (to 4 pixels before the event), 168 pixels of relay 106; the
    // gender runs up to the time when the age is hidden. 56 pixels of points have the 51 of their column
    // beside the time.
    expectPieces(HistoryLinePieces(items("Rudolph Table 2005;4 x 100m Freestyle Relay;Extraordinary gender;99;3:20.00;1411 Pt."),
                                   0, 0, 400, sevenPerChar),
                 expected({{"Rudolph Table 2005", 0, 96}, {"4 x 100m Freestyle Relay", 100, 106},
                           {"Extraordinary gender", 210, 345 - 49 - 4 - 210}, right("3:20.00", 345 - 49), right("1411 Pt.", 400 - 51, 51)},
                          1));
    // Exactly filling the room is no overflow.
    const auto fits = HistoryLinePieces(items("T;E;G;12"), 0, 0, 400,
                                        [](const QString &text) { return text == QLatin1String("T") ? 96 : 10; });
    EXPECT_EQ(fits.at(0).maxWidth, -1);
}

TEST(HistoryLayout, WideNumbersStayInTheirColumns)
{
    // A 400-pixel row: the age has 36 pixels (column 250 to 290, less the gap), the time and the points
    // 51 each (290 to 345, 345 to 400). A wider text is cut to that room and still ends at its column's
    // end, with or without a text in the column on its left.
    const struct {
        const char *what;
        const char *line;
        std::initializer_list<Piece> rightPieces;
    } cases[] = {
        {"points of a mistyped time", "T;E;G;99;0.26;548270434 Pt.", {right("0.26", 345 - 28), right("548270434 Pt.", 349, 51)}},
        {"points beside no time", "T;E;G;99;;2147483647 Pt.", {right("2147483647 Pt.", 349, 51)}},
        {"49 pixels fit", "T;E;G;99;;1234567", {right("1234567", 400 - 49)}},
        {"56 do not", "T;E;G;99;;12345678", {right("12345678", 349, 51)}},
        {"a wide time", "T;E;G;99;1234:56:78.90;5 Pt.", {right("1234:56:78.90", 294, 51), right("5 Pt.", 400 - 35)}},
        {"a wide age", "T;E;G;123456;1.00;5 Pt.",
         {right("123456", 254, 36), right("1.00", 345 - 28), right("5 Pt.", 400 - 35)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<THistoryPiece> pieces = HistoryLinePieces(items(c.line), 0, 0, 400, sevenPerChar);
        ASSERT_GE(pieces.size(), 3u);
        pieces.erase(pieces.begin(), pieces.begin() + 3); // the table, the event and the gender
        expectPieces(pieces, expected(c.rightPieces, 1));
    }
    // The gender stops before a cut age as before any other.
    const auto pieces = HistoryLinePieces(items("T;E;A gender name of many letters;123456"), 0, 0, 400, sevenPerChar);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[2].maxWidth, 254 - 4 - 210);
}

TEST(HistoryLayout, ASemicolonInANameMovesNoColumn)
{
    const QStringList line = {QStringLiteral("Club;Table"), QStringLiteral("50m Freestyle"), QStringLiteral("Men"),
                              QStringLiteral("99"), QStringLiteral("25.00"), QStringLiteral("1000 Pt.")};
    expectPieces(HistoryLinePieces(line, 0, 0, 400, sevenPerChar),
                 expected({{"Club;Table", 0}, {"50m Freestyle", 100}, {"Men", 210}, right("25.00", 400 - 55 - 35),
                           right("1000 Pt.", 400 - 51, 51)},
                          1));
    EXPECT_EQ(HistoryLineText(line), QStringLiteral("Club;Table, 50m Freestyle, Men, 25.00, 1000 Pt."));
}

TEST(HistoryLayout, LineTextForTheTooltip)
{
    EXPECT_EQ(HistoryLineText(items("FINA 2004;4 x 100m Freestyle Relay;Men;99;3:20.00;1411 Pt.")),
              QStringLiteral("FINA 2004, 4 x 100m Freestyle Relay, Men, 3:20.00, 1411 Pt."));
    EXPECT_EQ(HistoryLineText(items("Rudolph Table 2005;50m Freestyle;Women;12;;0 Pt.")),
              QStringLiteral("Rudolph Table 2005, 50m Freestyle, Women, 12, 0 Pt."));
}

TEST(HistoryLayout, WidthsComeFromTheMeasure)
{
    // Right-aligned texts end exactly at their column whatever the measure says.
    const auto pieces = HistoryLinePieces(items("T;E;G;12;1:02.37;1100 Pt."), 0, 0, 400,
                                          [](const QString &text) { return text == QLatin1String("1:02.37") ? 41 : 3; });
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[3].x, 290 - 3);
    EXPECT_EQ(pieces[4].x, 345 - 41);
    EXPECT_EQ(pieces[5].x, 400 - 3);
}

TEST(HistoryLayout, ColumnsAScreenReaderReadsCellByCell)
{
    // A 400-pixel row from x 0, and the same shifted to start at x 10.
    const struct {
        int left;
        int right;
        int bounds[HistoryColumnCount][2];
    } cases[] = {
        {0, 400, {{0, 100}, {100, 210}, {210, 250}, {250, 290}, {290, 345}, {345, 400}}},
        {10, 410, {{10, 110}, {110, 220}, {220, 260}, {260, 300}, {300, 355}, {355, 410}}},
    };
    for (const auto &c : cases) {
        for (int column = 0; column < HistoryColumnCount; ++column) {
            const THistoryColumn bounds = HistoryColumnBounds(column, c.left, c.right);
            EXPECT_EQ(bounds.left, c.bounds[column][0]) << "column " << column << " from " << c.left;
            EXPECT_EQ(bounds.right, c.bounds[column][1]) << "column " << column << " from " << c.left;
        }
    }
    // The items of a usual line lie within their columns, also where the left ones are cut short.
    const QStringList line = items("SNC SC 2003/2004;4 x 100m Freestyle Relay;Women;12;1:02.37;901 Pt.");
    const auto pieces = HistoryLinePieces(line, 0, 0, 400, sevenPerChar);
    ASSERT_EQ(pieces.size(), 6u);
    for (int column = 0; column < HistoryColumnCount; ++column) {
        const THistoryColumn bounds = HistoryColumnBounds(column, 0, 400);
        const THistoryPiece &piece = pieces[size_t(column)];
        const int width = piece.maxWidth >= 0 ? piece.maxWidth : sevenPerChar(piece.text);
        EXPECT_GE(piece.x, bounds.left) << piece.text.toStdString();
        EXPECT_LE(piece.x + width, bounds.right) << piece.text.toStdString();
    }
    EXPECT_EQ(HistoryColumnBounds(HistoryColumnCount, 0, 400).right, 0);
}

} // namespace
