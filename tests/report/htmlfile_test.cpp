/*
 * Tests THtmlFile, which collects an HTML page body as a list of lines. SetLayout defines the
 * columns, AddCell and LineBreak fill the cells of the pending row, and FlushRow, Rule, a layout
 * change or CloseTable write the row and end the table. The writer state tracks plain text, an
 * open table, a pending row or a just-written rule. A layout is a ';'-separated list of an
 * alignment letter plus a width in thousandths of the table, completed with an L column up to
 * 1000. Only a table's first row carries widths, and later rows collapse runs of empty cells.
 */
#include "report/htmlfile.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

// The body the writer composes: its lines before Finish wraps them into the template.

namespace {

// Opening tag of a table whose width is either pixels or "100%".
QStringList tableOpening(const char *width)
{
    return {QStringLiteral("<table width=%1 border=0 cellspacing=0 cellpadding=0>").arg(QLatin1String(width))};
}

// A horizontal rule is written as a one-cell table of its own, with the same width as the data
// tables.
QString ruleLine(const char *width)
{
    return QStringLiteral("<table width=%1 border=0 cellspacing=0 cellpadding=0><tr><td>"
                          "<hr noshade size=\"1\" color=\"black\"></td></tr></table>")
        .arg(QLatin1String(width));
}

// One table row as the writer emits it: the row start, all cells on a single line, then the row
// end.
QStringList row(const QString &cells)
{
    return {QStringLiteral("<tr valign=top>"), cells, QStringLiteral("</tr>")};
}

// The text of the one row the writer flushes for the given cells (column, text) in a fresh table
// without widths: a first row with widths is written and dropped before.
QString rowWithoutWidths(const QString &layout, const std::vector<std::pair<int, const char *>> &cells)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(layout);
    // The first cell and its flush write the row with widths, so the row under test is a second
    // row, where empty cells collapse.
    html.AddCell(0, QStringLiteral("first"), 0);
    html.FlushRow();
    const qsizetype before = html.Lines().size();
    for (const auto &[column, text] : cells)
        html.AddCell(column, QString::fromUtf8(text), 0);
    html.FlushRow();
    const QStringList lines = html.Lines().mid(before);
    // A flushed second row adds exactly three lines. Any other count yields a marker string, so
    // the comparison fails visibly.
    return lines.size() == 3 ? lines.at(1) : QStringLiteral("(no row)");
}

} // namespace

TEST(HtmlFile, StartsWithoutTableInFontStepTenAndArial)
{
    THtmlFile html(600, QStringLiteral("page.htt"), 10);
    EXPECT_EQ(html.TableWidth(), 600);
    EXPECT_EQ(html.Template(), QStringLiteral("page.htt"));
    EXPECT_EQ(html.BaseSize(), 10);
    EXPECT_EQ(html.FontStep(), 10);
    EXPECT_EQ(html.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(html.WriterState(), THtmlFile::wsText);
    EXPECT_FALSE(html.TableOpen());
    EXPECT_EQ(html.CurCell(), -1);
    // Without SetLayout the layout is one left-aligned column over the whole width.
    EXPECT_EQ(html.Layout(), QStringLiteral("L1000"));
    EXPECT_TRUE(html.Lines().isEmpty());
}

TEST(HtmlFile, LinesOfOneLayoutAreOneRowWithBreaksBetweenThem)
{
    THtmlFile html(-1, QString(), 10);
    // Both columns take 500 of 1000, so each cell gets width=50%; R adds align=right, while L adds
    // no attribute.
    html.SetLayout(QStringLiteral("L500;R500"));
    html.AddCell(0, QStringLiteral("a"), 0);
    html.AddCell(1, QStringLiteral("1"), 0);
    // Each LineBreak adds a break to every cell of the row. The break after the last line is not
    // written, which gives a<br>b.
    html.LineBreak();
    html.AddCell(0, QStringLiteral("b"), 0);
    html.AddCell(1, QStringLiteral("2"), 0);
    html.LineBreak();
    html.CloseTable();

    QStringList expected = tableOpening("100%");
    expected += row(QStringLiteral("<td width=50%>a<br>b</td><td align=right width=50%>1<br>2</td>"));
    expected << QStringLiteral("</table>");
    EXPECT_EQ(html.Lines(), expected);
    EXPECT_EQ(html.WriterState(), THtmlFile::wsText);
    EXPECT_FALSE(html.TableOpen());
}

TEST(HtmlFile, RuleClosesTheTableAndTheNextTableCarriesWidthsAgain)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("C400;R600"));
    html.AddCell(0, QStringLiteral("x"), 0);
    html.LineBreak();
    // Rule writes the pending row, closes the table and emits the rule, but keeps the layout for
    // the next cell.
    html.Rule();
    EXPECT_EQ(html.WriterState(), THtmlFile::wsAfterRule);
    EXPECT_EQ(html.Layout(), QStringLiteral("C400;R600"));
    // A cell after the rule opens a fresh table whose first row carries widths again, and the
    // unfilled column 0 gets a space.
    html.AddCell(1, QStringLiteral("y"), 0);
    html.CloseTable();

    QStringList expected = tableOpening("100%");
    // The second cell holds only the line break.
    expected += row(QStringLiteral("<td align=center width=40%>x</td><td width=60%></td>"));
    expected << QStringLiteral("</table>") << ruleLine("100%");
    expected += tableOpening("100%");
    expected += row(QStringLiteral("<td width=40%> </td><td align=right width=60%>y</td>"));
    expected << QStringLiteral("</table>");
    EXPECT_EQ(html.Lines(), expected);
}

TEST(HtmlFile, OnlyTheFirstRowOfATableCarriesWidths)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("C500;L500"));
    html.AddCell(0, QStringLiteral("a"), 0);
    // FlushRow writes the row and leaves the table open in wsTable. The empty second cell of this
    // width row is written as a single space.
    html.FlushRow();
    EXPECT_TRUE(html.WidthsWritten());
    EXPECT_EQ(html.WriterState(), THtmlFile::wsTable);
    html.AddCell(1, QStringLiteral("b"), 0);
    html.CloseTable();

    QStringList expected = tableOpening("100%");
    expected += row(QStringLiteral("<td align=center width=50%>a</td><td width=50%> </td>"));
    // The second row has no widths, and its empty cell carries no align attribute.
    expected += row(QStringLiteral("<td></td><td>b</td>"));
    expected << QStringLiteral("</table>");
    EXPECT_EQ(html.Lines(), expected);
}

// One collapse case: the test name, the (column, text) cells of the row and the expected cells
// line.
struct CollapseCase {
    const char *name;
    std::vector<std::pair<int, const char *>> cells;
    const char *row;
};

class HtmlCollapse : public ::testing::TestWithParam<CollapseCase>
{
};

TEST_P(HtmlCollapse, EmptyCellsOfARowWithoutWidths)
{
    const CollapseCase &c = GetParam();
    // Five columns. A run of three or more empty cells before text becomes one colspan cell, such
    // a run at the row end is dropped, and a run of two stays as it is.
    EXPECT_EQ(rowWithoutWidths(QStringLiteral("L100;L100;L100;L100;L600"), c.cells), QString::fromUtf8(c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlCollapse,
    ::testing::Values(
        CollapseCase{"threeBeforeTextBecomeOneSpanningCell", {{3, "t"}}, "<td colspan=3></td><td>t</td><td></td>"},
        CollapseCase{"twoBeforeTextStayTwo", {{2, "t"}}, "<td></td><td></td><td>t</td><td></td><td></td>"},
        CollapseCase{"threeAtTheEndAreDropped", {{0, "a"}, {1, "t"}}, "<td>a</td><td>t</td>"},
        CollapseCase{"fourAtTheEndAreDropped", {{0, "a"}}, "<td>a</td>"},
        CollapseCase{"runsBeforeAndAfterText", {{0, "a"}, {4, "z"}}, "<td>a</td><td colspan=3></td><td>z</td>"}),
    [](const ::testing::TestParamInfo<CollapseCase> &info) { return std::string(info.param.name); });

TEST(HtmlFile, ARowWithWidthsKeepsItsEmptyCells)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("L100;L100;L100;L700"));
    // In a width row every empty cell is written with a space, and none is collapsed into a
    // colspan.
    html.AddCell(3, QStringLiteral("t"), 0);
    html.CloseTable();
    EXPECT_EQ(html.Lines().at(2),
              QStringLiteral("<td width=10%> </td><td width=10%> </td><td width=10%> </td><td width=70%>t</td>"));
}

TEST(HtmlFile, WidthsInPixelsOrInPercent)
{
    struct Case {
        int tableWidth;
        const char *table;
        const char *cells;
    };
    // For C41 over 600 pixels, 41 × 600 / 1000 = 24.6 is written as 25, and the remaining 959
    // columns give 575.4, written as 575. As percentages, 41 and 959 give 4% and 95%, with the
    // tenths cut off. A width of 0 or -1 means a 100% table.
    const Case cases[] = {
        {600, "600", "<td align=center width=25>1</td><td width=575> </td>"},
        {-1, "100%", "<td align=center width=4%>1</td><td width=95%> </td>"},
        {0, "100%", "<td align=center width=4%>1</td><td width=95%> </td>"},
    };
    for (const Case &c : cases) {
        THtmlFile html(c.tableWidth, QString(), 10);
        html.SetLayout(QStringLiteral("C41"));
        html.AddCell(0, QStringLiteral("1"), 0);
        // Rule flushes the pending row and closes the table before the rule line.
        html.Rule();
        QStringList expected = tableOpening(c.table);
        expected += row(QString::fromUtf8(c.cells));
        expected << QStringLiteral("</table>") << ruleLine(c.table);
        EXPECT_EQ(html.Lines(), expected) << c.tableWidth;
    }
}

TEST(HtmlFile, ColumnsWithoutWidthAreNotWritten)
{
    THtmlFile html(-1, QString(), 10);
    // C0 and Cx give no width, so their cells are left out of the row, and text put in them is
    // lost.
    html.SetLayout(QStringLiteral("C0;Cx;R1000"));
    html.AddCell(0, QStringLiteral("lost"), 0);
    html.AddCell(2, QStringLiteral("kept"), 0);
    html.CloseTable();
    EXPECT_EQ(html.Lines().at(2), QStringLiteral("<td align=right width=100%>kept</td>"));
}

TEST(HtmlFile, TheLongestCellKeepsABlankLastLine)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("L500;L500"));
    html.AddCell(0, QStringLiteral("long"), 0);
    html.AddCell(1, QStringLiteral("b"), 0);
    html.LineBreak();
    // The second LineBreak adds a further break, which only the longest cell keeps.
    html.LineBreak();
    html.CloseTable();
    // The short cell loses all its trailing breaks, the longest one keeps its two.
    EXPECT_EQ(html.Lines().at(2), QStringLiteral("<td width=50%>long<br><br></td><td width=50%>b</td>"));
}

TEST(HtmlFile, ARowOfLineBreaksOnlyCountsItsFirstCellAsText)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("R500;L500"));
    html.AddCell(0, QStringLiteral("a"), 0);
    html.FlushRow();
    // After the flushed row, a LineBreak alone starts a row whose cells hold only breaks. Closing
    // writes it at index 5, after the table opening, the first row and the new row start.
    html.LineBreak();
    EXPECT_EQ(html.CellState(0), THtmlFile::csLineBreaks);
    EXPECT_EQ(html.WriterState(), THtmlFile::wsRowPending);
    html.CloseTable();
    EXPECT_EQ(html.Lines().at(5), QStringLiteral("<td align=right></td><td></td>"));
}

TEST(HtmlFile, LineBreaksOutsideATableAreLinesOfTheirOwn)
{
    THtmlFile html(-1, QString(), 10);
    // Outside a table, each LineBreak and each Rule emits a line of its own.
    html.LineBreak();
    html.Rule();
    html.LineBreak();
    EXPECT_EQ(html.Lines(), (QStringList{QStringLiteral("<br>"), ruleLine("100%"), QStringLiteral("<br>")}));
}

TEST(HtmlFile, LayoutChangeClosesTheTableButTheSameCompletedLayoutDoesNot)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("C400;R300"));
    // The layout is completed with an L column holding the 300 left over from 400 + 300.
    EXPECT_EQ(html.Layout(), QStringLiteral("C400;R300;L300"));
    html.AddCell(0, QStringLiteral("a"), 0);
    // The completed form equals the current layout, so the pending row and current cell stay.
    html.SetLayout(QStringLiteral("C400;R300;L300"));
    EXPECT_EQ(html.CurCell(), 0);
    EXPECT_EQ(html.WriterState(), THtmlFile::wsRowPending);
    html.SetLayout(QStringLiteral("L1000"));
    EXPECT_EQ(html.CurCell(), -1);
    EXPECT_EQ(html.WriterState(), THtmlFile::wsText);
    EXPECT_EQ(html.Lines().last(), QStringLiteral("</table>"));
}

TEST(HtmlFile, NextCellFollowsTheLastOneAndCellsBeyondTheLayoutTakeNoText)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("L300;L300;L400"));
    // Column -1 means the column after the current one; the current cell starts at -1, so the
    // first call goes to 0.
    html.AddCell(-1, QStringLiteral("a"), 0);
    html.AddCell(-1, QStringLiteral("b"), 0);
    html.AddCell(-1, QString(), 0);
    EXPECT_EQ(html.CurCell(), 2);
    // Columns beyond the three of the layout still move the current cell, but their text is kept
    // nowhere.
    html.AddCell(-1, QStringLiteral("beyond"), 0);
    html.AddCell(250, QStringLiteral("far beyond"), 0);
    EXPECT_EQ(html.CurCell(), 250);
    EXPECT_EQ(html.CellText(0), QStringLiteral("a"));
    EXPECT_EQ(html.CellText(1), QStringLiteral("b"));
    EXPECT_EQ(html.CellState(2), THtmlFile::csEmpty);
    html.CloseTable();
    EXPECT_EQ(html.Lines().at(2), QStringLiteral("<td width=30%>a</td><td width=30%>b</td><td width=40%> </td>"));
}

TEST(HtmlFile, FontStepMarksCellTextsAndEveryElementIsClosed)
{
    THtmlFile html(-1, QString(), 10);
    html.SetLayout(QStringLiteral("L500;L500"));
    html.SetFontStep(7);
    html.AddCell(0, QStringLiteral("a"), 0);
    // Text in a new font step opens an em mark with class f<step>. A second text at the same step
    // adds no new mark.
    html.AddCell(0, QStringLiteral("b"), 0);
    html.LineBreak();
    html.SetFontStep(10);
    // Step 10 is the basic size here, yet changing back inside a cell nests a new mark instead of
    // closing the open one. All marks close at the end of the cell.
    html.AddCell(0, QStringLiteral("c"), 0);
    html.AddCell(1, QStringLiteral("d"), 0);
    // Cell 1 got its break from the LineBreak before its text arrived, and d at the basic size
    // needs no mark.
    html.FlushRow();
    // After a flushed row every cell starts again in the basic size.
    html.SetFontStep(7);
    // tsBold wraps the text in b, inside the font mark.
    html.AddCell(1, QStringLiteral("e"), tsBold);
    html.CloseTable();
    EXPECT_EQ(html.Lines().at(2),
              QStringLiteral("<td width=50%><em class=f7>ab<br><em class=f10>c</em></em></td>"
                             "<td width=50%><br>d</td>"));
    EXPECT_EQ(html.Lines().at(5), QStringLiteral("<td></td><td><em class=f7><b>e</b></em></td>"));
}

TEST(HtmlFile, ResetStartsAnEmptyPage)
{
    THtmlFile html(-1, QString(), 12);
    html.SetFontName(QStringLiteral("Verdana"));
    html.SetFontStep(7);
    html.SetLayout(QStringLiteral("C500"));
    html.AddCell(0, QStringLiteral("a"), 0);
    // Reset drops the lines and cells and returns the font step and name to 10 and Arial, whatever
    // the basic size passed to the constructor.
    html.Reset();
    EXPECT_TRUE(html.Lines().isEmpty());
    EXPECT_EQ(html.FontStep(), 10);
    EXPECT_EQ(html.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(html.WriterState(), THtmlFile::wsText);
    EXPECT_EQ(html.CellText(0), QString());
    // A cell at font step 12 (= the basic size) needs no mark after the reset.
    html.SetFontStep(12);
    html.AddCell(0, QStringLiteral("x"), 0);
    EXPECT_EQ(html.CellText(0), QStringLiteral("x"));
}
