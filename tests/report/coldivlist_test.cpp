/*
 * Tests how column layout strings are parsed into divisions of a 1000-wide line, how they are
 * written back as text, how columns are found and anchored, and the helpers that complete HTML
 * layouts, turn alignment letters into attributes, scale widths and round with MulDiv and
 * RoundHalfEven. Divisions are read back through Count, Start, Width and Align into plain Division
 * values, so gtest can compare and print whole lists.
 */
#include "report/coldivlist.h"
#include "report/htmllayout.h"
#include "report/muldiv.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds one division so that a whole parsed list can be checked with a single EXPECT_EQ, field by
// field.
struct Division {
    qint32 start;
    qint32 width;
    TColAlign align;
};

std::vector<Division> divisionsOf(const TColDivList &list)
{
    std::vector<Division> result;
    for (int i = 0; i < list.Count(); ++i)
        result.push_back({list.Start(i), list.Width(i), list.Align(i)});
    return result;
}

bool operator==(const Division &a, const Division &b)
{
    return a.start == b.start && a.width == b.width && a.align == b.align;
}

// Lets gtest show a mismatching division as {start, width, align}, with the alignment printed as
// its integer value.
void PrintTo(const Division &d, std::ostream *os)
{
    *os << "{" << d.start << ", " << d.width << ", " << int(d.align) << "}";
}

struct LayoutCase {
    const char *layout;
    std::vector<Division> divisions;
    const char *asText;
};

// Each case gives a layout, the divisions it must yield and the text AsText must return. A layout
// short of 1000 gets a left-aligned filler: C41;C51 leaves 908. A division running past 1000 is
// cut to end there, even down to width 0, and any later ones are dropped, so R600;L600 becomes
// R600;L400. Lower-case and unknown letters read as left, upper-case D as right. Empty items are
// skipped, and missing or non-numeric widths read as 0.
const LayoutCase layoutCases[] = {
    {"", {{0, 1000, caLeft}}, "L1000;"},
    {"C41;C51", {{0, 41, caCenter}, {41, 51, caCenter}, {92, 908, caLeft}}, "C41;C51;L908;"},
    {"R600;L600", {{0, 600, caRight}, {600, 400, caLeft}}, "R600;L400;"},
    {"C500;C500;C100", {{0, 500, caCenter}, {500, 500, caCenter}, {1000, 0, caCenter}}, "C500;C500;C0;"},
    {"C500;C600;C100", {{0, 500, caCenter}, {500, 500, caCenter}}, "C500;C500;"},
    {"c50;X50;D30", {{0, 50, caLeft}, {50, 50, caLeft}, {100, 30, caRight}, {130, 870, caLeft}},
     "L50;L50;R30;L870;"},
    {"r10;d10", {{0, 10, caLeft}, {10, 10, caLeft}, {20, 980, caLeft}}, "L10;L10;L980;"},
    {"L500;;R500;", {{0, 500, caLeft}, {500, 500, caRight}}, "L500;R500;"},
    {"Cabc;R1000", {{0, 0, caCenter}, {0, 1000, caRight}}, "C0;R1000;"},
    {"C2000", {{0, 1000, caCenter}}, "C1000;"},
    {"C;R", {{0, 0, caCenter}, {0, 0, caRight}, {0, 1000, caLeft}}, "C0;R0;L1000;"},
};

class LayoutParse : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(LayoutParse, DivisionsAndTextForm)
{
    const LayoutCase &c = GetParam();
    TColDivList list;
    list.Parse(QString::fromUtf8(c.layout));
    EXPECT_EQ(divisionsOf(list), c.divisions) << c.layout;
    EXPECT_EQ(list.AsText(), QString::fromUtf8(c.asText)) << c.layout;
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutParse, ::testing::ValuesIn(layoutCases));

// The twenty widths add up to 41 + 18 * 51 + 41 = 1000, so the last division starts at 41 + 918 =
// 959 and must meet the right edge with no filler.
TEST(ColDivList, PointTableLayoutFillsTheWidthExactly)
{
    QString layout = QStringLiteral("C41;");
    for (int i = 0; i < 18; ++i)
        layout += QStringLiteral("C51;");
    layout += QStringLiteral("C41");
    TColDivList list;
    list.Parse(layout);
    ASSERT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Start(19), 959);
    EXPECT_EQ(list.Start(19) + list.Width(19), 1000);
}

// Parsing R100 gives 2 divisions, R100 and an L900 filler, which shows the three from C41;C51 are
// gone. The saved text C41;C51;L908; parses back to the same text and count.
TEST(ColDivList, ParseReplacesEarlierDivisionsAndTextFormParsesBack)
{
    TColDivList list;
    list.Parse(QStringLiteral("C41;C51"));
    const QString saved = list.AsText();
    list.Parse(QStringLiteral("R100"));
    EXPECT_EQ(list.Count(), 2);
    list.Parse(saved);
    EXPECT_EQ(list.AsText(), saved);
    EXPECT_EQ(list.Count(), 3);
}

// Widths at the qint32 limits must not wrap when summed. Whatever is kept, the last division has
// to end at 1000, and the test adds in 64 bits so the check cannot overflow either.
TEST(ColDivList, ExtremeWidthsNeitherOverflowNorLoseTheCut)
{
    TColDivList list;
    list.Parse(QStringLiteral("L-2147483648;L-2147483648;L2147483647;L2147483647;L2147483647"));
    ASSERT_GE(list.Count(), 1);
    // The last kept division ends exactly at 1000.
    const int last = list.Count() - 1;
    EXPECT_EQ(qint64(list.Start(last)) + list.Width(last), 1000);
}

// For C41;C51 the starts are 0, 41 and 92. A position gets the first index whose start lies to its
// right, with found set. At or past the last start, the result is the last index with found false.
TEST(ColDivList, FindColumnAnswersTheFirstDivisionRightOfThePosition)
{
    TColDivList list;
    list.Parse(QStringLiteral("C41;C51"));
    bool found = false;
    EXPECT_EQ(list.FindColumn(0, &found), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(list.FindColumn(-1, &found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(list.FindColumn(41, &found), 2);
    EXPECT_TRUE(found);
    EXPECT_EQ(list.FindColumn(92, &found), 2);
    EXPECT_FALSE(found);
    EXPECT_EQ(list.FindColumn(5000, &found), 2);
    EXPECT_FALSE(found);
}

// Left divisions anchor at their start, right ones at their end, and centred ones at start plus
// half the width. The starts here are 0, 100, 200 and 301.
TEST(ColDivList, AnchorsByAlignment)
{
    TColDivList list;
    list.Parse(QStringLiteral("L100;R100;C101;C-5"));
    EXPECT_EQ(list.Anchor(0), 0);
    EXPECT_EQ(list.Anchor(1), 200);
    EXPECT_EQ(list.Anchor(2), 250); // 200 + 101 div 2
    EXPECT_EQ(list.Anchor(3), 299); // 301 + (-5 div 2 = -2): rounded toward zero
}

// Completion appends a single L item for whatever falls short of 1000 and drops a trailing
// semicolon. Layouts that reach or pass 1000 are left alone, and letters such as X are kept as
// written.
TEST(HtmlLayout, CompletionAddsTheMissingThousandthsOnly)
{
    const struct {
        const char *layout;
        const char *completed;
    } cases[] = {
        {"C400;R300", "C400;R300;L300"},
        {"C400;R300;", "C400;R300;L300"},
        {"", "L1000"},
        {"C500;C500", "C500;C500"},
        {"C600;C600", "C600;C600"},
        {"X10", "X10;L990"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompleteHtmlLayout(QString::fromUtf8(c.layout)), QString::fromUtf8(c.completed)) << c.layout;
}

// Only upper-case C, R and D yield an attribute. L and lower-case letters yield an empty string.
TEST(HtmlLayout, AlignAttributes)
{
    EXPECT_EQ(HtmlAlignAttribute(QLatin1Char('C')), QStringLiteral(" align=center"));
    EXPECT_EQ(HtmlAlignAttribute(QLatin1Char('R')), QStringLiteral(" align=right"));
    EXPECT_EQ(HtmlAlignAttribute(QLatin1Char('D')), QStringLiteral(" align=right"));
    EXPECT_EQ(HtmlAlignAttribute(QLatin1Char('L')), QString());
    EXPECT_EQ(HtmlAlignAttribute(QLatin1Char('c')), QString());
}

// With a positive pixel width, thousandths are scaled to pixels: 41 of 600 is 24.6, which gives
// 25. With zero or a negative width they become a whole percent: 41 gives 4%.
TEST(HtmlLayout, WidthsInPixelsOrPercent)
{
    EXPECT_EQ(HtmlWidth(41, 600), QStringLiteral("25"));
    EXPECT_EQ(HtmlWidth(41, 0), QStringLiteral("4%"));
    EXPECT_EQ(HtmlWidth(41, -1), QStringLiteral("4%"));
    EXPECT_EQ(HtmlWidth(1000, 600), QStringLiteral("600"));
    EXPECT_EQ(HtmlWidth(1000, -1), QStringLiteral("100%"));
}

// MulDiv(1, 1, 2) gives 1 and MulDiv(-1, 1, 2) gives -1, so halves go away from zero. A zero
// divisor gives -1, and the largest product is expected back as 2147483647. RoundHalfEven instead
// sends 2.5 to 2 and 3.5 to 4.
TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(41, 600, 1000), 25);
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(1, -3, 2), -2);
    EXPECT_EQ(MulDiv(570, 48, 10), 2736);
    EXPECT_EQ(MulDiv(113, 254, 600), 48);
    EXPECT_EQ(MulDiv(2147483647, 2147483647, 1), 2147483647);
    EXPECT_EQ(MulDiv(5, 5, 0), -1);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(1280.0), 1280);
}

} // namespace
