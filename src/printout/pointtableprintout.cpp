#include "printout/pointtableprintout.h"

#include "i18n/bsformat.h"
#include "i18n/bslanguage.h"
#include "i18n/bsswlanguage.h"
#include "i18n/language.h"
#include "printout/pointtablerows.h"
#include "report/trvreport.h"

namespace {

// The head of a page without page heads: the title lines on the left, the reading hint on the right.
const QString kFlowHeadLayout = QStringLiteral("L600;R400");
// Points, the 18 events, points again; all centred.
const QString kRowLayout = QStringLiteral("C41;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C51;C41");
constexpr int kPointsLeft = 0;
constexpr int kPointsRight = PointTableEventCount + 1;
// The printout's text size, 9 points; the page heads at 70 % of the document's size.
constexpr int kFontSize = 90;
constexpr int kReportFontPercent = 70;
// Margins of 10 mm on every side, in tenths of a millimetre.
constexpr qint32 kMargin = 100;
constexpr int kRowsPerGroup = 5;

// Texts of section S, read when the report is composed so that they follow the print language.
enum TPrintoutText {
    ptPointsTitle = 111,
    ptReadingHint = 112,
    ptAgeFormat = 113,
};

QString printoutText(TPrintoutText number)
{
    return Language().GetText(QStringLiteral("S"), number);
}

} // namespace

QString PointTableCaption(const IBSSwPoints &table)
{
    return table.Name() + QLatin1Char(' ') + table.Version();
}

QString PointTableCourseName(TBSSwCourse course)
{
    if (course < bsscLC || course >= BSSwCourseCount)
        return {};
    return BSText(QStringLiteral("#BSSwLanguage.CourseNames"), course);
}

QString PointTableHeadLine(TBSSwGender gender, TBSSwCourse course, int32_t age)
{
    const QString line = SwimGenderName(gender) + QStringLiteral(", ") + PointTableCourseName(course);
    if (age == 99)
        return line;
    return BSFormatText(printoutText(ptAgeFormat), {line, age});
}

TPointTablePrintout::TPointTablePrintout(const BSRef<IBSSwPoints> &table, TBSSwGender gender, int32_t age)
    : m_table(table), m_gender(gender), m_age(age)
{
}

void TPointTablePrintout::Attach(TTrvReport &report)
{
    report.SetIniVarID(1);
    report.Document().Name = QStringLiteral("IPSPointTable");
    report.Document().SetOptions({});
    report.SetOptions(pdCanPreview);
    report.OnInitReport = [this](TTrvReport &r) { InitReport(r); };
    report.OnOneExemplar = [this](TTrvReport &r) { OneExemplar(r); };
    report.OnPageHead = [this](TTrvReport &r) { PageHead(r); };
    report.OnFlowHead = [this](TTrvReport &r) { FlowHead(r); };
}

void TPointTablePrintout::SetRange(int32_t min, int32_t max)
{
    m_min = min;
    m_max = max;
}

void TPointTablePrintout::InitReport(TTrvReport &report)
{
    report.SetReportFontPercent(kReportFontPercent);
    // Always landscape with 10 mm margins, whatever the stored page setup says.
    TTrvDocument &doc = report.Document();
    doc.Landscape = true;
    doc.MarginLeft = kMargin;
    doc.MarginRight = kMargin;
    doc.MarginTop = kMargin;
    doc.MarginBottom = kMargin;
    doc.TitleLines << PointTableCaption(*m_table);
    doc.TitleLines << PointTableHeadLine(m_gender, m_table->GetCourse(), m_age);
    doc.HeadLeft = doc.TitleLines;
    doc.HeadRight << printoutText(ptReadingHint);
}

void TPointTablePrintout::PageHead(TTrvReport &report)
{
    report.SetFontSize(kFontSize);
    report.SetColumns(kRowLayout);
    const QString points = printoutText(ptPointsTitle);
    report.Cell(kPointsLeft, points, 0);
    for (int i = 0; i < PointTableEventCount; ++i)
        report.Cell(i + 1, PointTableEventTitle(PointTableEvents()[i]), 0);
    report.Cell(kPointsRight, points, 0);
    report.NewLine(10);
    report.Separator(-1);
}

void TPointTablePrintout::FlowHead(TTrvReport &report)
{
    // As on paper, where the hint stands beside the second title line, under the page number.
    const TTrvDocument &doc = report.Document();
    report.SetColumns(kFlowHeadLayout);
    for (qsizetype i = 0; i < doc.TitleLines.size(); ++i) {
        report.Cell(0, doc.TitleLines.at(i), 0);
        if (i == 1)
            report.Cell(1, printoutText(ptReadingHint), 0);
        report.NewLine(10);
    }
    PageHead(report);
}

void TPointTablePrintout::OneExemplar(TTrvReport &report)
{
    report.NewPage(1);
    report.SetFontSize(kFontSize);
    report.SetColumns(kRowLayout);
    if (m_max < m_min)
        return;
    TPointTableRows rows(m_table, m_gender, m_age, m_max);
    for (int32_t n = m_max; n >= m_min; --n) {
        report.NeedLines(10);
        const TPointTableRow row = rows.Row(n);
        const QString points = QString::number(n);
        report.Cell(kPointsLeft, points, 0);
        for (int i = 0; i < PointTableEventCount; ++i)
            report.Cell(i + 1, row.cells[i], 0);
        report.Cell(kPointsRight, points, 0);
        report.NewLine(10);
        if ((m_max - n) % kRowsPerGroup == kRowsPerGroup - 1)
            report.Separator(3);
    }
}
