/*
 * Builds one HTML page from a report's output. AddCell and LineBreak gather text in the cells of a
 * pending row, one cell per non-empty layout field, and FlushRow writes that row as a table row.
 * CloseTable, SetLayout and Rule end the table. m_state decides where a line break goes and
 * whether a row waits. Finish wraps the gathered lines into the template once, and SaveAs finishes
 * and writes the page.
 */
#include "report/htmlfile.h"

#include "config/bssystem.h"
#include "settings/textfile.h"
#include "config/versioninfo.h"
#include "report/coldivlist.h"
#include "report/filechoice.h"
#include "report/htmllayout.h"
#include "report/htmlpage.h"
#include "report/htmltext.h"

#include <QLocale>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString Break = QStringLiteral("<br>");

// How many "<br>" end the text.
int trailingBreaks(QStringView text)
{
    int count = 0;
    while (text.endsWith(Break)) {
        text.chop(Break.size());
        ++count;
    }
    return count;
}

} // namespace

THtmlFile::THtmlFile(int tableWidth, const QString &templateFile, int baseSize)
    : m_tableWidth(tableWidth)
    , m_baseSize(baseSize)
    , m_template(templateFile)
    , m_author(TBSSystem::UserName())
    , m_applicationTitle(TBSVersionInfo::Build().ProductTitle())
{
    Reset();
}

void THtmlFile::Reset()
{
    m_lines.clear();
    m_fontStep = 10;
    m_fontName = QStringLiteral("Arial");
    m_state = wsText;
    m_tableOpen = false;
    m_widthsWritten = false;
    m_curCell = -1;
    // Even an empty layout completes to "L1000", so there is always at least one cell.
    m_layout = CompleteHtmlLayout(QString());
    m_fields = m_layout.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_cells.assign(size_t(m_fields.size()), TCell());
    resetCells();
    m_finished = false;
    m_declaresCharset = true;
}

QString THtmlFile::CellText(int index) const
{
    return index >= 0 && size_t(index) < m_cells.size() ? m_cells[size_t(index)].text : QString();
}

THtmlFile::TCellState THtmlFile::CellState(int index) const
{
    return index >= 0 && size_t(index) < m_cells.size() ? m_cells[size_t(index)].state : csEmpty;
}

QString THtmlFile::width(qint32 thousandths) const
{
    return HtmlWidth(thousandths, m_tableWidth);
}

void THtmlFile::resetCells()
{
    for (TCell &cell : m_cells) {
        cell.text.clear();
        cell.state = csEmpty;
        // Starting at the base size means text written in a step equal to the base size opens no
        // <em>.
        cell.styleId = m_baseSize;
        cell.openEms = 0;
    }
}

void THtmlFile::SetLayout(const QString &layout)
{
    const QString completed = CompleteHtmlLayout(layout);
    // Comparing completed strings makes "C400;R300" and "C400;R300;L300" the same layout, which
    // keeps the table open.
    if (completed == m_layout)
        return;
    // The pending row is written with the old fields before they and the cells are replaced.
    CloseTable();
    m_layout = completed;
    // Empty fields are no columns, as on paper.
    m_fields = m_layout.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_cells.assign(size_t(m_fields.size()), TCell());
    resetCells();
    m_curCell = -1;
}

void THtmlFile::AddCell(int index, const QString &text, TTextStyle style)
{
    m_state = wsRowPending;
    if (index < 0)
        index = m_curCell + 1;
    // Empty text still marks a row as pending and moves m_curCell; a column beyond the layout only
    // moves m_curCell.
    if (!text.isEmpty() && size_t(index) < m_cells.size()) {
        TCell &cell = m_cells[size_t(index)];
        // Each step change opens another nested <em>; openEms counts them so that FlushRow can
        // close them all.
        if (cell.styleId != m_fontStep) {
            cell.text += QStringLiteral("<em class=f%1>").arg(m_fontStep);
            cell.styleId = m_fontStep;
            ++cell.openEms;
        }
        cell.state = csText;
        cell.text += HtmlCellText(text, style);
    }
    m_curCell = index;
}

void THtmlFile::LineBreak()
{
    // Outside a table and right after a rule, the break is a page line of its own.
    if (m_state == wsText || m_state == wsAfterRule) {
        m_lines << Break;
        return;
    }
    // Every cell gets the break so that the lines stay level across columns; a cell with nothing
    // else becomes csLineBreaks.
    for (TCell &cell : m_cells) {
        cell.text += Break;
        if (cell.state == csEmpty)
            cell.state = csLineBreaks;
    }
    m_state = wsRowPending;
}

void THtmlFile::Rule()
{
    const QString layout = m_layout;
    CloseTable();
    m_lines << QStringLiteral("<table width=%1 border=0 cellspacing=0 cellpadding=0><tr><td>"
                              "<hr noshade size=\"1\" color=\"black\"></td></tr></table>")
                   .arg(width(1000));
    m_state = wsAfterRule;
    SetLayout(layout);
}

void THtmlFile::CloseTable()
{
    FlushRow();
    if (m_state == wsTable) {
        m_tableOpen = false;
        m_lines << QStringLiteral("</table>");
        m_state = wsText;
    }
}

int THtmlFile::longestCell() const
{
    int longest = 0;
    // Ties keep the earlier cell, so with all cells empty the result is 0. Length counts markup as
    // well as text.
    for (size_t p = 1; p < m_cells.size(); ++p) {
        if (m_cells[p].text.size() > m_cells[size_t(longest)].text.size())
            longest = int(p);
    }
    return longest;
}

// In a row without widths, a run of three or more empty cells is cut from the row: before a text cell
// one cell spanning them takes their place, at the end of the row nothing does.
void THtmlFile::collapse(QString &row, int run, qsizetype kept, bool beforeText) const
{
    // One or two empty cells stay as cells; only longer runs are cut.
    if (run <= 2)
        return;
    // Truncating to kept drops the empty cells written after the last text cell.
    row.truncate(kept);
    if (beforeText)
        row += QStringLiteral("<td colspan=%1></td>").arg(run);
}

void THtmlFile::FlushRow()
{
    if (m_state != wsRowPending)
        return;
    // A table opens only when its first row is written; that row alone carries widths.
    if (!m_tableOpen) {
        m_lines << QStringLiteral("<table width=%1 border=%2 cellspacing=0 cellpadding=0>").arg(width(1000)).arg(0);
        m_tableOpen = true;
        m_widthsWritten = false;
    }

    const int longest = longestCell();
    const bool widths = !m_widthsWritten;
    QString row;
    int run = 0;        // empty cells since the last text cell
    qsizetype kept = 0; // length of the row up to the last text cell
    for (size_t p = 0; p < m_cells.size(); ++p) {
        const QString &field = m_fields.at(qsizetype(p));
        const qint32 fieldWidth = TColDivList::FieldWidth(field);
        // A zero-width field writes no cell, and its text is lost.
        if (fieldWidth <= 0)
            continue;
        TCell &cell = m_cells[p];
        const bool isLongest = int(p) == longest;
        // The longest cell keeps a blank last line (two or more breaks): it sets the row's height.
        const int breaks = trailingBreaks(cell.text);
        // A single trailing break is always removed. "x<br>" becomes "x", but the longest cell
        // keeps "x<br><br>" whole.
        if (!isLongest || breaks == 1)
            cell.text.chop(breaks * Break.size());
        const QString text = cell.text + QStringLiteral("</em>").repeated(cell.openEms);

        // The longest cell counts as text, so it never falls inside a collapsed run.
        switch (isLongest ? csText : cell.state) {
        case csLineBreaks:
            row += widths ? QStringLiteral("<td width=%1>%2</td>").arg(width(fieldWidth), text)
                          : QStringLiteral("<td>%1</td>").arg(text);
            // A cell holding only breaks counts toward the run of empty cells, so collapse can
            // drop it along with them.
            ++run;
            break;
        case csText: {
            if (!widths)
                collapse(row, run, kept, true);
            // The field's first letter gives its alignment; fields are never empty because the
            // split skips empty parts.
            const QString align = HtmlAlignAttribute(field.at(0));
            row += widths ? QStringLiteral("<td%1 width=%2>%3</td>").arg(align, width(fieldWidth), text)
                          : QStringLiteral("<td%1>%2</td>").arg(align, text);
            run = 0;
            kept = row.size();
            break;
        }
        case csEmpty:
            // With widths, the empty cell holds a blank.
            row += widths ? QStringLiteral("<td width=%1> </td>").arg(width(fieldWidth)) : QStringLiteral("<td></td>");
            ++run;
            break;
        }
    }
    if (!widths)
        collapse(row, run, kept, false);

    m_curCell = -1;
    // The row is empty when every field has zero width, and then no row is written.
    if (!row.isEmpty())
        m_lines << QStringLiteral("<tr valign=top>") << row << QStringLiteral("</tr>");
    m_widthsWritten = m_widthsWritten || widths;
    m_state = wsTable;
    // The cells start fresh for the next row, with their <em> counts at zero.
    resetCells();
}

void THtmlFile::Finish()
{
    if (m_finished)
        return;
    CloseTable();

    QStringList templateLines = LoadHtmlTemplate(m_template);
    const QString date = QLocale().toString(m_date.isValid() ? m_date : QDate::currentDate(), QLocale::ShortFormat);
    for (QString &line : templateLines) {
        line.replace(QLatin1String("@DATE@"), date);
        // "@DATE@" is replaced anywhere in a line; "@TITLE@" only when it is the whole line.
        if (line == QLatin1String("@TITLE@"))
            line = HtmlEscaped(m_title);
    }

    qsizetype body = templateLines.indexOf(QStringLiteral("@BODY@"));
    // Without "@BODY@" the body follows the whole template, and mid(body + 1) adds nothing.
    if (body < 0)
        body = templateLines.size();
    // The jump target of the page's top opens the body: in front of the document type and the head it
    // would make the page invalid.
    QStringList page = templateLines.mid(0, body);
    page << QStringLiteral("<a name=_top></a>");
    page += m_lines;
    page += templateLines.mid(body + 1);
    for (QString &line : page) {
        if (line == QLatin1String("@ANCHORS@"))
            line.clear();
    }

    const int head = HtmlHeadLine(page);
    if (head >= 0) {
        const QString prefix = HtmlHeadPrefix(m_applicationTitle, m_author,
                                              HtmlStyleBlock(m_baseSize, m_fontName, m_tableWidth));
        QString &line = page[head];
        // Adding 6 skips "<head>", so the prefix follows the tag.
        line.insert(line.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive) + 6, prefix);
    }
    m_declaresCharset = DeclareHtmlUtf8(page);

    // From here on Lines and Text give the whole page, not just the body.
    m_lines = page;
    m_finished = true;
}

QString THtmlFile::Text() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + LineEnd;
    return text;
}

void THtmlFile::SaveAs(const QString &fileName)
{
    Finish();
    QString text = Text();
    // Without a head the page cannot name its character set; the byte order mark tells browsers instead.
    if (!m_declaresCharset)
        text.prepend(QChar(0xFEFF));
    // The page goes into an existing folder only: a mistyped path must not leave folders behind.
    if (const QString folder = MissingOutputFolder(fileName); !folder.isEmpty())
        throw ETextFileError(QStringLiteral("Cannot write file \"%1\". The folder \"%2\" does not exist.").arg(fileName, folder));
    QString error;
    if (!WriteTextFileSafely(fileName, text, &error))
        throw ETextFileError(error);
}
