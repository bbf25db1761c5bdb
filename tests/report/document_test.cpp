/*
 * Tests the page setup document: its defaults and the standard setups chosen with SetDefaults, its
 * option flags, the measures derived from paper, margins and columns, its description text, foot
 * line counting, paper positions, paper table lookups and page image lines. Measures are in tenths
 * of a millimetre on the paper row chosen by PaperIndex, and row 2 is A4 at 2100 by 2970. The
 * fixture supplies m_printer, whose name, paper code and failure flag the tests change before
 * ReadPrinter reads it. ReadPrinter is called either on a document directly or through a report
 * that was handed the printer with SetPrinterQuery.
 */
#include "report/document.h"
#include "report/papertable.h"
#include "report/trvreport.h"

#include <QSizeF>

#include "settings/trvinifile.h"

#include "qstringprint.h"
#include "reportfixture.h"

namespace {

using DocumentTest = ReportFixture;

// A new document starts with no printer name and paper row 0. ReadPrinter then takes the name
// Office and paper row 2 from the fixture printer, and the remaining checks give the values the
// document holds afterwards.
TEST_F(DocumentTest, NewDocumentHasTheDefaultsAndTheStandardSetup)
{
    TTrvDocument doc;
    // Until it is measured on a printer, the page has none and the first paper.
    EXPECT_TRUE(doc.PrinterName.isEmpty());
    EXPECT_EQ(doc.PaperIndex, 0);
    doc.ReadPrinter(&m_printer);
    EXPECT_EQ(doc.Name, QStringLiteral("Hoch75"));
    EXPECT_EQ(doc.FixCharPerLine, 75);
    EXPECT_EQ(doc.HTMLWidth, -1);
    EXPECT_EQ(doc.FootFontPercent, 100);
    EXPECT_EQ(doc.Options(), TDocumentOptions(doMultiCol) | doChgOrientation | doCanSetMargins);
    EXPECT_EQ(doc.PrinterName, QStringLiteral("Office"));
    EXPECT_EQ(doc.PaperIndex, 2);
    EXPECT_EQ(doc.FixFont, QStringLiteral("Courier New"));
    EXPECT_EQ(doc.VarFont, QStringLiteral("Arial"));
    EXPECT_FALSE(doc.Landscape);
    EXPECT_EQ(doc.MarginLeft, 150);
    EXPECT_EQ(doc.MarginRight, 150);
    EXPECT_EQ(doc.MarginTop, 100);
    EXPECT_EQ(doc.MarginBottom, 100);
    EXPECT_EQ(doc.ColCount, 1);
    EXPECT_EQ(doc.ColDist, 0);
    EXPECT_EQ(doc.AddressLeft, 1200);
    EXPECT_EQ(doc.AddressTop, 500);
    EXPECT_EQ(doc.Columns.Count(), 1);
    EXPECT_TRUE(doc.TitleLines.isEmpty());
    EXPECT_TRUE(doc.HeadLeft.isEmpty());
    EXPECT_EQ(doc.HeadRight, QStringList{QStringLiteral("Page @PAGE@")});
}

// One A4 setup per row, with the column width, base font size, line height and usable height
// expected from it.
struct MeasureCase {
    const char *what;
    bool landscape;
    qint32 left, right, top, bottom;
    qint32 colCount, colDist;
    qint32 columnWidth, baseFontSize, lineHeight, usableHeight;
};

TEST_F(DocumentTest, MeasuresOfA4Setups)
{
    // Column width is page width minus both margins and the gaps, divided by the column count:
    // (2970 - 130 - 130 - 150) / 2 = 1280. Usable height is page height minus top and bottom
    // margins: 2970 - 100 - 100 = 2770. In every row the line height equals MulDiv(font size, 254,
    // 600); for example, 113 gives 48.
    const MeasureCase cases[] = {
        {"portrait, standard setup 0", false, 150, 150, 100, 100, 1, 0, 1800, 113, 48, 2770},
        {"landscape, 10 mm margins", true, 100, 100, 100, 100, 1, 0, 2770, 174, 74, 1900},
        {"landscape, standard setup 1", true, 130, 130, 110, 100, 2, 150, 1280, 80, 34, 1890},
        {"three columns, rounded half to even", false, 0, 0, 0, 0, 3, 15, 690, 43, 18, 2970},
    };
    for (const MeasureCase &c : cases) {
        // A fresh document for each row, so no field set for one case carries into the next.
        TTrvDocument doc;
        doc.PaperIndex = 2;
        doc.Landscape = c.landscape;
        doc.MarginLeft = c.left;
        doc.MarginRight = c.right;
        doc.MarginTop = c.top;
        doc.MarginBottom = c.bottom;
        doc.ColCount = c.colCount;
        doc.ColDist = c.colDist;
        EXPECT_EQ(doc.ColumnWidth(), c.columnWidth) << c.what;
        EXPECT_EQ(doc.BaseFontSize(), c.baseFontSize) << c.what;
        EXPECT_EQ(doc.LineHeight(), c.lineHeight) << c.what;
        EXPECT_EQ(doc.UsableHeight(), c.usableHeight) << c.what;
    }
}

TEST_F(DocumentTest, ColumnWidthRoundsHalvesToEven)
{
    TTrvDocument doc;
    doc.PaperIndex = 2; // 2100 wide
    doc.MarginLeft = doc.MarginRight = 0;
    doc.ColCount = 2;
    doc.ColDist = 1; // (2100 - 1) / 2 = 1049.5
    // The halves go to the even neighbour, 1050 and 1048, not away from zero as MulDiv rounds.
    EXPECT_EQ(doc.ColumnWidth(), 1050);
    doc.ColDist = 3; // 1048.5
    EXPECT_EQ(doc.ColumnWidth(), 1048);
}

// Standard setup 1 turns the page, so width and height swap to 2970 by 2100, and (2970 - 2 * 130 -
// 150) / 2 gives 1280.
TEST_F(DocumentTest, StandardSetupOneOnA4GivesTwoColumnsOf1280)
{
    TTrvDocument doc;
    doc.SetDefaults(1);
    EXPECT_TRUE(doc.Landscape);
    EXPECT_EQ(doc.ColCount, 2);
    EXPECT_EQ(doc.ColDist, 150);
    EXPECT_EQ(doc.MarginTop, 110);
    EXPECT_EQ(doc.PageWidth(), 2970);
    EXPECT_EQ(doc.PageHeight(), 2100);
    EXPECT_EQ(doc.ColumnWidth(), 1280);
}

// With no options, SetDefaults(1) may not turn the page, add columns or set margins, so the
// document stays portrait with one column and zero margins. The HTML width, template and
// head-on-column flag are reset anyway. Foot lines and the foot font percent keep the values set
// before.
TEST_F(DocumentTest, SetDefaultsHonoursTheOptions)
{
    TTrvDocument doc;
    doc.SetOptions(TDocumentOptions());
    doc.FootLeft << QStringLiteral("kept");
    doc.FootFontPercent = 70;
    doc.HTMLWidth = 600;
    doc.HtmlTemplate = QStringLiteral("page.htt");
    doc.HeadOnColumn = true;
    doc.SetDefaults(1);
    EXPECT_FALSE(doc.Landscape);
    EXPECT_EQ(doc.ColCount, 1);
    EXPECT_EQ(doc.ColDist, 0);
    EXPECT_EQ(doc.MarginLeft, 0);
    EXPECT_EQ(doc.MarginRight, 0);
    EXPECT_EQ(doc.MarginTop, 0);
    EXPECT_EQ(doc.MarginBottom, 0);
    EXPECT_FALSE(doc.HeadOnColumn);
    EXPECT_EQ(doc.HTMLWidth, -1);
    EXPECT_TRUE(doc.HtmlTemplate.isEmpty());
    EXPECT_EQ(doc.FootLeft, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(doc.FootFontPercent, 70);
}

// Allowing the address position removes multi-column and orientation change, while an unrelated
// flag such as doNoFontChange stays.
TEST_F(DocumentTest, AddressPositionOptionDropsColumnsAndOrientation)
{
    TTrvDocument doc;
    doc.SetOptions(TDocumentOptions(doMultiCol) | doChgOrientation | doCanSetAddressPos | doNoFontChange);
    EXPECT_EQ(doc.Options(), TDocumentOptions(doCanSetAddressPos) | doNoFontChange);
}

// Describe gives the paper name, the orientation and the usable area in whole millimetres, and
// adds the column count when there is more than one: 1800 by 2770 reads 180 x 277 mm, and 1280 by
// 1890 reads 128 x 189 mm. With paper row 0 the name is ? and the size is undefined.
TEST_F(DocumentTest, DescribeNamesPaperOrientationAndSize)
{
    TTrvDocument doc;
    doc.ReadPrinter(&m_printer);
    EXPECT_EQ(doc.Describe(), QStringLiteral("A4 - Portrait,  (180 x 277 mm)"));
    doc.SetDefaults(1);
    EXPECT_EQ(doc.Describe(), QStringLiteral("A4 - Landscape,  (128 x 189 mm;  2x)"));
    doc.SetDefaults(0);
    doc.FootCenter << QStringLiteral("foot") << QString();
    // One foot line: 48 + MulDiv(48, 4, 5) = 86 tenths of a millimetre less.
    EXPECT_EQ(doc.Describe(), QStringLiteral("A4 - Portrait,  (180 x 268 mm)"));
    doc.PaperIndex = 0;
    EXPECT_EQ(doc.Describe(), QStringLiteral("? - Portrait,  undefined"));
}

// FootLeft ends in two empty items and FootRight holds only empty ones, so the count is 3 (a,
// empty, b). The height is three line heights of 48 plus MulDiv(48, 4, 5) = 38, so Describe loses
// 182 tenths: 2770 - 182 = 2588, read as 258 mm.
TEST_F(DocumentTest, FootLinesCountWithoutTheirEmptyTails)
{
    TTrvDocument doc;
    doc.ReadPrinter(&m_printer);
    EXPECT_EQ(doc.FootLineCount(), 0);
    EXPECT_EQ(doc.FootHeight(), 0);
    doc.FootLeft << QStringLiteral("a") << QString() << QStringLiteral("b") << QString() << QString();
    doc.FootRight << QString() << QString() << QString() << QString() << QString() << QString();
    const TTrvDocument before = doc;
    EXPECT_EQ(doc.FootLineCount(), 3);
    EXPECT_EQ(doc.FootHeight(), 3 * 48 + 38);
    EXPECT_EQ(doc.Describe(), QStringLiteral("A4 - Portrait,  (180 x 258 mm)"));
    // Counting and measuring leave the lists as they are.
    EXPECT_EQ(doc.FootLeft, before.FootLeft);
    EXPECT_EQ(doc.FootCenter, before.FootCenter);
    EXPECT_EQ(doc.FootRight, before.FootRight);

    // Trimming, as an editor of the lists does, drops the empty tails only.
    doc.TrimFootLines();
    EXPECT_EQ(doc.FootLeft.size(), 3);
    EXPECT_EQ(doc.FootLeft, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_TRUE(doc.FootRight.isEmpty());
    EXPECT_EQ(doc.FootLineCount(), 3);
    EXPECT_EQ(doc.FootHeight(), 3 * 48 + 38);
}

// Margins of 2000 each leave a negative width on the 2100 page. With FixCharPerLine at 0, the font
// size and line height are still held at 1.
TEST_F(DocumentTest, NoUsableWidthNeverGivesAZeroLineHeight)
{
    TTrvDocument doc;
    doc.MarginLeft = 2000;
    doc.MarginRight = 2000;
    doc.FixCharPerLine = 0;
    EXPECT_LT(doc.ColumnWidth(), 0);
    EXPECT_EQ(doc.BaseFontSize(), 1);
    EXPECT_EQ(doc.LineHeight(), 1);
}

// PaperX places a position given in thousandths of a column, in a given column, onto the page, and
// PaperY adds the top margin of 110 to its offset.
TEST_F(DocumentTest, PaperPositionsOfReportPositions)
{
    TTrvDocument doc;
    doc.SetDefaults(1); // columns of 1280, gap 150, left margin 130, line height 34
    EXPECT_EQ(doc.PaperX(0, 0), 130);
    EXPECT_EQ(doc.PaperX(1000, 0), 1410);
    // 500 thousandths of 1280 is 640, and column 1 starts 1280 + 150 = 1430 to the right of column
    // 0.
    EXPECT_EQ(doc.PaperX(500, 1), 130 + 640 + 1430);
    EXPECT_EQ(doc.PaperY(0), 110);
    EXPECT_EQ(doc.PaperY(25), 110 + 85);
}

// Each known code maps to its table row and that row's name. Zero, negative and unknown codes map
// to row 0, named ?. PaperAt still returns a row for indices outside the table, 13 and -1, with
// length 2970 and width 2100 respectively.
TEST(PaperTable, CodesGiveTheirRows)
{
    const struct {
        qint32 code;
        int index;
        const char *name;
    } cases[] = {
        {8, 1, "A3"},          {9, 2, "A4"},         {11, 3, "A5"},       {12, 4, "B4"},
        {13, 5, "B5"},         {1, 6, "US-Letter"},  {2, 7, "Letter small"}, {5, 8, "US-Legal"},
        {7, 9, "US-Exec."},    {24, 10, "C Sheet"},  {25, 11, "D Sheet"}, {26, 12, "E Sheet"},
        {-1, 0, "?"},          {0, 0, "?"},          {3, 0, "?"},         {70, 0, "?"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PaperIndexOfCode(c.code), c.index) << c.code;
        EXPECT_EQ(PaperName(PaperIndexOfCode(c.code)), QString::fromLatin1(c.name)) << c.code;
    }
    EXPECT_EQ(PaperAt(13).Length, 2970);
    EXPECT_EQ(PaperAt(-1).Width, 2100);
}

// Only page sizes that have a table row yield a code; the others, Custom included, give -1. JisB5
// maps to 13 while ISO B5 does not.
TEST(PaperTable, QtPageSizesGiveTheirCodes)
{
    const struct {
        QPageSize::PageSizeId id;
        qint32 code;
    } cases[] = {
        {QPageSize::A3, 8},       {QPageSize::A4, 9},      {QPageSize::A5, 11},
        {QPageSize::B4, 12},      {QPageSize::JisB5, 13},  {QPageSize::Letter, 1},
        {QPageSize::Legal, 5},    {QPageSize::ExecutiveStandard, 7},
        {QPageSize::AnsiC, 24},   {QPageSize::AnsiD, 25},  {QPageSize::AnsiE, 26},
        {QPageSize::A6, -1},      {QPageSize::B5, -1},     {QPageSize::Executive, -1},
        {QPageSize::Tabloid, -1}, {QPageSize::Custom, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PaperCodeOfPageSize(c.id), c.code) << QPageSize(c.id).name().toStdString();
        // Every known code names a row whose sides match the page size to the millimetre.
        if (c.code > 0) {
            const TPaper &paper = PaperAt(PaperIndexOfCode(c.code));
            const QSizeF mm = QPageSize(c.id).size(QPageSize::Millimeter);
            EXPECT_NEAR(paper.Width / 10.0, mm.width(), 1.0) << paper.Name;
            EXPECT_NEAR(paper.Length / 10.0, mm.height(), 1.0) << paper.Name;
        }
    }
}

// A loaded report with no printer query keeps an unmeasured page. Once SetPrinterQuery has been
// called, Loaded reads the printer, and code 8 gives row 1.
TEST_F(DocumentTest, AReportMeasuresItsPageOnThePrinterItIsGiven)
{
    TTrvReport report;
    report.Loaded();
    EXPECT_TRUE(report.PageSetup().PrinterName.isEmpty());
    EXPECT_EQ(report.PageSetup().PaperIndex, 0);

    m_printer.paperCode = 8;
    report.SetPrinterQuery(&m_printer);
    report.Loaded();
    EXPECT_EQ(report.PageSetup().PrinterName, QStringLiteral("Office"));
    EXPECT_EQ(report.PageSetup().PaperIndex, 1);

    // Another printer chosen: the page follows when the report reads the printer again.
    m_printer.name = QStringLiteral("Club");
    m_printer.paperCode = 9;
    report.ReadPrinter();
    EXPECT_EQ(report.PageSetup().PrinterName, QStringLiteral("Club"));
    EXPECT_EQ(report.PageSetup().PaperIndex, 2);
}

// A known code sets the paper row, and the unknown code 70 sets row 0. A failing query clears both
// name and paper, and so does a null printer. With row 0 the page size still comes out as 2100 by
// 2970.
TEST_F(DocumentTest, ReadPrinterTakesNameAndPaperOrNothing)
{
    TTrvDocument doc;
    m_printer.paperCode = 8;
    doc.ReadPrinter(&m_printer);
    EXPECT_EQ(doc.PrinterName, QStringLiteral("Office"));
    EXPECT_EQ(doc.PaperIndex, 1);
    m_printer.paperCode = 70;
    doc.ReadPrinter(&m_printer);
    EXPECT_EQ(doc.PaperIndex, 0);
    m_printer.paperCode = 9;
    m_printer.fails = true;
    doc.ReadPrinter(&m_printer);
    EXPECT_TRUE(doc.PrinterName.isEmpty());
    EXPECT_EQ(doc.PaperIndex, 0);
    doc.PaperIndex = 2;
    doc.ReadPrinter(nullptr);
    EXPECT_TRUE(doc.PrinterName.isEmpty());
    EXPECT_EQ(doc.PaperIndex, 0);
    EXPECT_EQ(doc.PageHeight(), 2970);
    EXPECT_EQ(doc.PageWidth(), 2100);
}

// Image lines read x;y;scale;alignment;file. Empty or non-numeric fields fall back to 5, 5, 100
// and 0, and everything after the fourth semicolon, semicolons included, is the file name. A line
// with fewer fields leaves the file name empty.
TEST(PageImage, FieldsAndDefaults)
{
    const struct {
        const char *line;
        qint32 x, y, scale, alignment;
        const char *file;
    } cases[] = {
        {"20;30;50;1;logo.gif", 20, 30, 50, 1, "logo.gif"},
        {";;;;logo.bmp", 5, 5, 100, 0, "logo.bmp"},
        {"a;b;c;d;x.bmp", 5, 5, 100, 0, "x.bmp"},
        {"1;2", 1, 2, 100, 0, ""},
        {"1;2;3;2;dir/a;b.gif", 1, 2, 3, 2, "dir/a;b.gif"},
        {"", 5, 5, 100, 0, ""},
    };
    for (const auto &c : cases) {
        const TPageImage image = TPageImage::Parse(QString::fromUtf8(c.line));
        EXPECT_EQ(image.X, c.x) << c.line;
        EXPECT_EQ(image.Y, c.y) << c.line;
        EXPECT_EQ(image.Scale, c.scale) << c.line;
        EXPECT_EQ(image.Alignment, c.alignment) << c.line;
        EXPECT_EQ(image.FileName, QString::fromUtf8(c.file)) << c.line;
    }
}

} // namespace
