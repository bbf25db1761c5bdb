#pragma once

#include "report/coldivlist.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TPrinterQuery;
class TTrvIniFile;

// What the user may change in a document's page setup.
enum TDocumentOption {
    doMultiCol = 0x01,         // several page columns; without it one column and no gap
    doChgOrientation = 0x02,   // orientation may be chosen; also enables the HTML table width
    doCanSetMargins = 0x04,    // margins (and the foot lines) may be set; without it all margins are 0
    doCanSetTopOfs = 0x08,     // the top margin may be set even without doCanSetMargins
    doNoFontChange = 0x10,     // the fonts are fixed
    doCanSetAddressPos = 0x20, // the address position is edited instead of columns and orientation
};
Q_DECLARE_FLAGS(TDocumentOptions, TDocumentOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDocumentOptions)

// One page image line, "x;y;scale;alignment;file": the reference point in millimetres from the top left
// paper corner, the scale in percent (100 draws 100 pixels per inch), the alignment (0 the picture starts
// at x, 1 it ends at x, 2 it is centred on x) and a GIF or BMP file.
struct TPageImage {
    qint32 X = 5;
    qint32 Y = 5;
    qint32 Scale = 100;
    qint32 Alignment = 0;
    QString FileName;

    // Empty or non-numeric fields take the defaults above.
    static TPageImage Parse(const QString &line);
};

// The page of a report: paper, orientation, margins, page columns, fonts, head and foot lines, page
// images and HTML settings, kept in section "Printer" of the settings file under the document's Name.
//
// Units: paper geometry in tenths of a millimetre; report positions across in thousandths of the page
// column, down in tenths of a line below the top margin; font sizes in tenths of a point.
class TTrvDocument
{
public:
    // Defaults, the page head "Page @PAGE@" and the standard setup 0, without a printer until ReadPrinter.
    TTrvDocument();

    QString Name = QStringLiteral("Hoch75");
    // Fixed-pitch characters that fill one page column; sets the report font size.
    qint32 FixCharPerLine = 75;
    // Table width in pixels for HTML output; 0 or less means widths in percent.
    qint32 HTMLWidth = -1;
    // Head and foot lines for every page column instead of once per sheet.
    bool HeadOnColumn = false;

    // Device name of the selected printer, empty when there is none.
    QString PrinterName;
    TColDivList Columns;
    // Row of the paper table, 0..12.
    int PaperIndex = 0;
    QString FixFont = QStringLiteral("Courier New");
    QString VarFont = QStringLiteral("Arial");
    QString HtmlTemplate;
    qint32 MarginLeft = 150;
    qint32 MarginRight = 150;
    qint32 MarginTop = 100;
    qint32 MarginBottom = 100;
    // Position of an address window for letters; kept and edited, not used for composing.
    qint32 AddressLeft = 1200;
    qint32 AddressTop = 500;
    // Page columns side by side on a sheet, and the gap between them.
    qint32 ColCount = 1;
    qint32 ColDist = 0;
    // Size of the foot lines in percent of the report text size.
    qint32 FootFontPercent = 100;
    bool Landscape = false;
    // The report's title; its first line names an HTML page.
    QStringList TitleLines;
    QStringList HeadLeft;
    QStringList HeadRight;
    QStringList FootLeft;
    QStringList FootCenter;
    QStringList FootRight;
    // Page images, one TPageImage line each.
    QStringList Images;

    TDocumentOptions Options() const { return m_options; }
    // doCanSetAddressPos takes doMultiCol and doChgOrientation out of the set.
    void SetOptions(TDocumentOptions options);

    // PrinterName and PaperIndex from the printer's selected device and its default paper; no printer (null,
    // none selected, or a failing query) gives an empty name and row 0.
    void ReadPrinter(TPrinterQuery *printer);
    // Standard setup 0 ("1 Column, Portrait") or 1 ("2 Columns, Landscape"), within the options. Foot
    // lines, images, FootFontPercent and the printer stay as they are.
    void SetDefaults(int index);
    // Reads the page setup from the settings file (or the given INI file); without a stored setup the
    // standard setup 0 applies. The printer and its paper are not stored: they stay as read.
    void LoadSettings();
    void LoadSettings(const TTrvIniFile &ini);
    // Writes the page setup, its lists without the empty lines at their ends (which it drops from them);
    // answers whether it reached the file.
    bool SaveSettings();
    bool SaveSettings(TTrvIniFile &ini);
    // Clears the title and head lines and sets the right head line to "Page @PAGE@" (in the current
    // language).
    void ResetTexts();
    // Drops the empty lines at the ends of the three foot lists, as an editor of them does; the foot
    // measures and the composition never need it.
    void TrimFootLines();
    // "A4 - Portrait,  (180 x 277 mm)" for the setup dialog.
    QString Describe() const;

    // The paper length, or its width in landscape; PageWidth the other side.
    qint32 PageHeight() const;
    qint32 PageWidth() const;
    qint32 UsableHeight() const;
    // Width of one page column.
    qint32 ColumnWidth() const;
    // Report font size (tenths of a point) at which FixCharPerLine fixed-pitch characters fill a column;
    // never below 1.
    qint32 BaseFontSize() const;
    // 1.2 times the report font size; never below 1.
    qint32 LineHeight() const;
    // The longest foot list's count, empty lines at the ends of the lists not counted.
    int FootLineCount() const;
    // The foot lines plus 0.8 lines of space; 0 without foot lines.
    qint32 FootHeight() const;

    // Paper position of a report position: across from the left paper edge for x thousandths of page
    // column pageColumn, down from the top paper edge for y tenths of a line.
    qint32 PaperX(qint32 x, int pageColumn) const;
    qint32 PaperY(qint32 y) const;

private:
    TDocumentOptions m_options = TDocumentOptions(doMultiCol) | doChgOrientation | doCanSetMargins;
    QString m_portraitName;
    QString m_landscapeName;
};

// Settings keys of a document named name: "DF" + name + suffix.
QString DocumentKey(const QString &name, const QString &suffix);

// The lines without the empty lines at their end: the foot lines as they count and are printed (a list
// read back from a longer stored one ends in empty lines).
QStringList WithoutEmptyTail(QStringList lines);
