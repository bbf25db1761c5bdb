#pragma once

#include "report/textstyle.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The HTML writer of a report run: turns the report's cells, line breaks and separators into one HTML
// page. It knows no pages. All lines written between two layout changes or separators form one table
// row whose cells hold their lines separated by "<br>"; only the first row of a table carries column
// widths; a separator closes the table and writes a horizontal rule. Finish wraps the body into the
// template; the lines are then the page's lines.
//
// Widths: with a table width above 0 the tables are that many pixels wide and columns get pixel widths,
// otherwise widths are percentages (see report/htmllayout.h).
class THtmlFile
{
public:
    // What was written last.
    enum TWriterState {
        wsText = 0,       // plain text, no table open
        wsAfterRule = 1,  // a horizontal rule
        wsTable = 3,      // a table is open without a pending row
        wsRowPending = 4, // cells or line breaks wait for FlushRow
    };
    // What a cell of the pending row holds.
    enum TCellState { csEmpty = 0, csLineBreaks = 1, csText = 2 };

    // tableWidth in pixels (0 or less: widths in percent), the template file (may be empty) and the basic
    // font size in points.
    THtmlFile(int tableWidth, const QString &templateFile, int baseSize);

    // Clears the page and returns to the start: font step 10, font "Arial", no table, no layout.
    void Reset();

    int TableWidth() const { return m_tableWidth; }
    int BaseSize() const { return m_baseSize; }
    QString Template() const { return m_template; }

    // Font family of the style block.
    QString FontName() const { return m_fontName; }
    void SetFontName(const QString &name) { m_fontName = name; }
    // Style number of the cell texts that follow: the text size in tens of percent. A cell text in
    // another style than the cell's last one is marked <em class=fN> (a class, not an id: it occurs many
    // times on the page), with the rule .fN of the style block.
    int FontStep() const { return m_fontStep; }
    void SetFontStep(int step) { m_fontStep = step; }
    // The page title (template line "@TITLE@").
    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }
    // The name after "author is" in the page's comment; the login name of the user by default.
    QString Author() const { return m_author; }
    void SetAuthor(const QString &author) { m_author = author; }
    // The application named in the page's comment; the program's title by default.
    QString ApplicationTitle() const { return m_applicationTitle; }
    void SetApplicationTitle(const QString &title) { m_applicationTitle = title; }
    // The date that replaces "@DATE@"; today when not set.
    void SetDate(const QDate &date) { m_date = date; }

    // The current layout string, completed to 1000.
    QString Layout() const { return m_layout; }
    TWriterState WriterState() const { return m_state; }
    bool TableOpen() const { return m_tableOpen; }
    bool WidthsWritten() const { return m_widthsWritten; }
    // Index of the column written last; -1 after a layout change or a flushed row.
    int CurCell() const { return m_curCell; }
    // The pending text of the cell of layout column index, and what it holds.
    QString CellText(int index) const;
    TCellState CellState(int index) const;

    // Chooses the column layout (a layout string). A layout that differs from the current one after
    // completion closes the open table.
    void SetLayout(const QString &layout);
    // Appends the text to the cell of layout column index (a negative index: the column after the last
    // one written) in the current font step and the bold, italic and underline bits of style. A column
    // beyond the layout takes no text.
    void AddCell(int index, const QString &text, TTextStyle style);
    // Ends the line: outside a table a "<br>" line, in a table a "<br>" in every cell of the layout.
    void LineBreak();
    // A horizontal rule across the table width; closes the open table.
    void Rule();
    // Writes the pending row, then closes the open table.
    void CloseTable();
    // Writes the pending row as a table row, opening a table first when none is open.
    void FlushRow();

    // Completes the page: closes the table, wraps the body into the template and puts the comments, the
    // style block and the character set into the head. A finished page is not finished again.
    void Finish();
    // Finishes the page and writes it as UTF-8 with CR LF line ends. The file is replaced only once the
    // new one is complete, so a failed save leaves an existing file as it was. Throws ETextFileError
    // when the file cannot be written (also when its folder does not exist: no folder is created), and
    // when the template file exists but cannot be read.
    void SaveAs(const QString &fileName);

    // The lines of the page.
    const QStringList &Lines() const { return m_lines; }
    // The lines joined by CR LF, each line ended.
    QString Text() const;
    // Whether the finished page declares its character set; when it cannot (its template has no head),
    // SaveAs starts the file with a byte order mark instead.
    bool DeclaresCharset() const { return m_declaresCharset; }

private:
    struct TCell {
        QString text;
        TCellState state = csEmpty;
        int styleId = 0;
        int openEms = 0; // <em> elements opened in the text, closed when the row is written
    };

    QString width(qint32 thousandths) const;
    void resetCells();
    void collapse(QString &row, int run, qsizetype kept, bool beforeText) const;
    int longestCell() const;

    int m_tableWidth;
    int m_baseSize;
    QString m_template;
    QString m_fontName;
    int m_fontStep = 10;
    QString m_title;
    QString m_author;
    QString m_applicationTitle;
    QDate m_date;

    QStringList m_lines;
    QString m_layout;
    QStringList m_fields; // the non-empty fields of m_layout; cell k belongs to field k
    TWriterState m_state = wsText;
    bool m_tableOpen = false;
    bool m_widthsWritten = false;
    int m_curCell = -1;
    std::vector<TCell> m_cells;
    bool m_finished = false;
    bool m_declaresCharset = true;
};
