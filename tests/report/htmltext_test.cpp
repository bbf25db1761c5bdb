/*
 * Checks that HtmlCellText turns a cell's text and style into HTML. Listed accented letters become
 * named entities, while other letters stay as UTF-8. Markup characters are escaped. Runs of spaces
 * keep their width: two spaces become two &nbsp;, three become "&nbsp;&nbsp; ". Style flags wrap
 * the text in tags. Each case runs as its own parameterised test.
 */
#include "report/htmltext.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

struct CellTextCase {
    const char *text;
    TTextStyle style;
    const char *html;
};

// Lets gtest name a failing case by its text and numeric style instead of dumping the struct's
// bytes.
void PrintTo(const CellTextCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" style " << int(c.style);
}

class HtmlCellTextCases : public ::testing::TestWithParam<CellTextCase>
{
};

TEST_P(HtmlCellTextCases, AsThePageShowsIt)
{
    const CellTextCase &c = GetParam();
    EXPECT_EQ(HtmlCellText(QString::fromUtf8(c.text), c.style), QString::fromUtf8(c.html)) << c.text;
}

// With all three flags, b sits innermost and u outermost.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlCellTextCases,
    ::testing::Values(
        CellTextCase{"Zürich  Ost", 0, "Z&uuml;rich&nbsp;&nbsp;Ost"},
        CellTextCase{"äëïöüÄÖÜ", 0, "&auml;&euml;&iuml;&ouml;&uuml;&Auml;&Ouml;&Uuml;"},
        CellTextCase{"áéíóú", 0, "&aacute;&eacute;&iacute;&oacute;&uacute;"},
        CellTextCase{"âêîôû", 0, "&acirc;&ecirc;&icirc;&ocirc;&ucirc;"},
        CellTextCase{"àèìòùç", 0, "&agrave;&egrave;&igrave;&ograve;&ugrave;&ccedil;"},
        // Letters outside the table stay as they are: the page is UTF-8.
        CellTextCase{"Straße Ñ ø €", 0, "Straße Ñ ø €"},
        CellTextCase{"a   b    c", 0, "a&nbsp;&nbsp; b&nbsp;&nbsp;&nbsp;&nbsp;c"},
        // A text never becomes markup.
        CellTextCase{"<b>R&D</b> > 5", 0, "&lt;b&gt;R&amp;D&lt;/b&gt; &gt; 5"},
        CellTextCase{"x", tsBold, "<b>x</b>"},
        CellTextCase{"x", tsItalic, "<i>x</i>"},
        CellTextCase{"x", tsUnderline, "<u>x</u>"},
        CellTextCase{"x", tsBold | tsItalic | tsUnderline, "<u><i><b>x</b></i></u>"},
        // Alignment and turning mean nothing in a table cell.
        CellTextCase{"x", tsRight | tsCenter | tsVertical, "x"}));

// Ampersands are escaped before < and >, so "&lt; <" becomes "&amp;lt; &lt;" and the new "&lt;" is
// not turned into "&amp;lt;".
TEST(HtmlEscaped, AmpersandFirstSoEntitiesAreNotEscapedTwice)
{
    EXPECT_EQ(HtmlEscaped(QStringLiteral("&lt; <")), QStringLiteral("&amp;lt; &lt;"));
}
