/*
 * Holds the page setup of a report and derives its measures from the paper table, margins and page
 * columns. The chain runs ColumnWidth, then BaseFontSize from it and FixCharPerLine, then
 * LineHeight, then FootHeight. PaperX and PaperY use these to map report positions to paper in
 * tenths of a millimetre. SetDefaults reads m_options, so SetOptions must come before it for the
 * options to limit a standard setup. The constructor itself applies setup 0 under the default
 * options.
 */
#include "report/document.h"

#include "base/converterror.h"
#include "i18n/language.h"
#include "report/muldiv.h"
#include "report/papertable.h"
#include "report/printerquery.h"

#include <algorithm>
#include <exception>

namespace {

// The standard setups offered by the setup dialog: 0 one column portrait, 1 two columns landscape.
struct TStandardSetup {
    bool landscape;
    qint32 marginLeft, marginRight, marginTop, marginBottom;
    qint32 colCount, colDist;
};
// Margins and the column gap are in tenths of a millimetre, the same order as the struct fields.
constexpr TStandardSetup StandardSetups[2] = {
    {false, 150, 150, 100, 100, 1, 0},
    {true, 130, 130, 110, 100, 2, 150},
};

} // namespace

TPageImage TPageImage::Parse(const QString &line)
{
    TPageImage image;
    const QStringList fields = line.split(QLatin1Char(';'));
    // A field past the end of the line, or one that is not a number, takes the fallback. For
    // example, "5;7;abc" gives X 5, Y 7, Scale 100, Alignment 0 and no file.
    auto number = [&fields](int i, qint32 fallback) {
        return i < fields.size() ? BSStrToIntDef(fields.at(i), fallback) : fallback;
    };
    image.X = number(0, 5);
    image.Y = number(1, 5);
    image.Scale = number(2, 100);
    image.Alignment = number(3, 0);
    // The file name is the rest of the line, so a name holding ";" stays whole.
    if (fields.size() > 4)
        image.FileName = fields.mid(4).join(QLatin1Char(';'));
    return image;
}

QString DocumentKey(const QString &name, const QString &suffix)
{
    return QStringLiteral("DF") + name + suffix;
}

QStringList WithoutEmptyTail(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TTrvDocument::TTrvDocument()
    : m_portraitName(Language().GetText(QStringLiteral("G"), 52)),
      m_landscapeName(Language().GetText(QStringLiteral("G"), 53))
{
    // The orientation names read above are used only by Describe.
    ResetTexts();
    SetDefaults(0);
}

void TTrvDocument::SetOptions(TDocumentOptions options)
{
    if (options.testFlag(doCanSetAddressPos))
        options &= ~TDocumentOptions(TDocumentOptions(doMultiCol) | doChgOrientation);
    m_options = options;
}

void TTrvDocument::ReadPrinter(TPrinterQuery *printer)
{
    PrinterName.clear();
    PaperIndex = 0;
    if (!printer)
        return;
    try {
        PrinterName = printer->SelectedPrinterName();
        PaperIndex = PaperIndexOfCode(printer->DefaultPaperCode(PrinterName));
    } catch (const std::exception &) {
        // A printer that cannot be asked counts as no printer.
        PrinterName.clear();
        PaperIndex = 0;
    }
}

void TTrvDocument::SetDefaults(int index)
{
    FixFont = QStringLiteral("Courier New");
    VarFont = QStringLiteral("Arial");
    // Any index other than 1 falls back to setup 0.
    const TStandardSetup &setup = StandardSetups[index == 1 ? 1 : 0];
    Landscape = setup.landscape;
    MarginLeft = setup.marginLeft;
    MarginRight = setup.marginRight;
    MarginTop = setup.marginTop;
    MarginBottom = setup.marginBottom;
    ColCount = setup.colCount;
    ColDist = setup.colDist;
    HeadOnColumn = false;
    // The options are applied after the setup is copied. So setup 1 without doMultiCol becomes one
    // landscape column with no gap.
    if (!m_options.testFlag(doMultiCol)) {
        ColCount = 1;
        ColDist = 0;
    }
    if (!m_options.testFlag(doChgOrientation))
        Landscape = false;
    if (!m_options.testFlag(doCanSetMargins)) {
        MarginLeft = 0;
        MarginRight = 0;
        MarginTop = 0;
        MarginBottom = 0;
    }
    AddressLeft = 1200;
    AddressTop = 500;
    HtmlTemplate.clear();
    HTMLWidth = -1;
}

void TTrvDocument::ResetTexts()
{
    TitleLines.clear();
    HeadLeft.clear();
    HeadRight.clear();
    HeadRight << Language().GetText(QStringLiteral("G"), 55) + QStringLiteral("@PAGE@");
}

void TTrvDocument::TrimFootLines()
{
    for (QStringList *lines : {&FootLeft, &FootCenter, &FootRight})
        *lines = WithoutEmptyTail(*lines);
}

QString TTrvDocument::Describe() const
{
    QString text = PaperName(PaperIndex) + QStringLiteral(" - ") + (Landscape ? m_landscapeName : m_portraitName);
    // Paper row 0 shows only its name and orientation plus a language text, without dimensions.
    if (PaperIndex == 0)
        return text + Language().GetText(QStringLiteral("G"), 54);
    // Tenths of a millimetre are divided by 10 into whole millimetres. For paper 2100 by 2970 in
    // portrait with margins 150, 150, 100 and 100 and no foot lines, this gives 180 x 277.
    text += QStringLiteral(",  (") + QString::number(ColumnWidth() / 10) + QStringLiteral(" x ")
        + QString::number((qint64(PageHeight()) - FootHeight() - MarginTop - MarginBottom) / 10) + QStringLiteral(" mm");
    if (ColCount < 2)
        return text + QLatin1Char(')');
    return text + QStringLiteral(";  ") + QString::number(ColCount) + QStringLiteral("x)");
}

qint32 TTrvDocument::PageHeight() const
{
    const TPaper &paper = PaperAt(PaperIndex);
    return Landscape ? paper.Width : paper.Length;
}

qint32 TTrvDocument::PageWidth() const
{
    const TPaper &paper = PaperAt(PaperIndex);
    return Landscape ? paper.Length : paper.Width;
}

qint32 TTrvDocument::UsableHeight() const
{
    // The sum is formed in 64 bits and clamped, so extreme margins cannot overflow.
    return qint32(std::clamp<qint64>(qint64(PageHeight()) - MarginTop - MarginBottom, INT32_MIN, INT32_MAX));
}

qint32 TTrvDocument::ColumnWidth() const
{
    const qint64 width = qint64(PageWidth()) - MarginLeft - MarginRight;
    if (ColCount < 2)
        return qint32(std::clamp<qint64>(width, INT32_MIN, INT32_MAX));
    // The gaps are taken out first and the rest is shared. For example, width 2710 with 2 columns
    // and gap 150 gives (2710 - 150) / 2 = 1280.
    return RoundHalfEven((double(width) - double(ColCount - 1) * ColDist) / ColCount);
}

qint32 TTrvDocument::BaseFontSize() const
{
    // A fixed-pitch character is 0.6 of the font size wide: 0.6 * 3.528 tenths of a millimetre per tenth of
    // a point. A divisor or result below 1 (no characters, no usable width) is taken as 1, so that the
    // line height never becomes 0.
    const qint32 perLine = std::max<qint32>(1, MulDiv(FixCharPerLine, 2116, 1000));
    // Integer division of the column width (times 10) by the width of one character line, then
    // clamped to at least 1.
    const qint64 size = qint64(ColumnWidth()) * 10 / perLine;
    return qint32(std::clamp<qint64>(size, 1, INT32_MAX));
}

qint32 TTrvDocument::LineHeight() const
{
    // 254/600 equals 1.2 times a tenth of a point (0.3528 tenths of a millimetre), so the line
    // height comes out in tenths of a millimetre.
    return std::max<qint32>(1, MulDiv(BaseFontSize(), 254, 600));
}

int TTrvDocument::FootLineCount() const
{
    // Each list is trimmed before counting, so trailing empty lines never add foot height.
    return int(std::max({WithoutEmptyTail(FootLeft).size(), WithoutEmptyTail(FootCenter).size(),
                         WithoutEmptyTail(FootRight).size()}));
}

qint32 TTrvDocument::FootHeight() const
{
    const qint64 height = qint64(FootLineCount()) * LineHeight();
    // Without foot lines the 0.8 line of spacing is not added either.
    if (height <= 0)
        return 0;
    return qint32(std::min<qint64>(height + MulDiv(LineHeight(), 4, 5), INT32_MAX));
}

qint32 TTrvDocument::PaperX(qint32 x, int pageColumn) const
{
    // For example, x = 500 in page column 1 with column width 1280, left margin 130 and gap 150
    // gives 640 + 130 + 1430 = 2200.
    const qint64 paperX = qint64(MulDiv(x, ColumnWidth(), 1000)) + MarginLeft
        + (qint64(ColumnWidth()) + ColDist) * pageColumn;
    return qint32(std::clamp<qint64>(paperX, INT32_MIN, INT32_MAX));
}

qint32 TTrvDocument::PaperY(qint32 y) const
{
    // y is in tenths of a line, so y = 20 lies two line heights below the top margin.
    return qint32(std::clamp<qint64>(qint64(MulDiv(y, LineHeight(), 10)) + MarginTop, INT32_MIN, INT32_MAX));
}
