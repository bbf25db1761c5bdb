/*
 * Writes the results printout onto a report through the handlers Attach installs. InitReport sets
 * the text size and the title lines. OneExemplar writes the opening block, breaks the points
 * titles once, then writes per ranked event a head and one line per swim. PageHead repeats the
 * head of the event in progress after a page break. m_current is the state shared with PageHead:
 * it points into OneExemplar's local event list only while that event's swims are written. All
 * rows use the layout from ResultsRowLayout, so titles and swim lines line up.
 */
#include "resultsprint/resultsprintout.h"

#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/trvreport.h"
#include "resultsprint/headinglines.h"
#include "resultslist/resultstexts.h"

#include <QLocale>

#include <algorithm>

namespace {

// A single column across the page for the opening lines and the event heads.
const QString kWideLayout = QStringLiteral("L1000");
// Points columns take this much each, at most; the rest is shared by the other columns in these parts.
constexpr int kPointsWidth = 80;
constexpr int kMinPointsWidth = 40;
constexpr int kPlaceShare = 6;
constexpr int kNameShare = 36;
constexpr int kYearShare = 7;
constexpr int kClubShare = 36;
constexpr int kTimeShare = 15;
constexpr int kShares = kPlaceShare + kNameShare + kYearShare + kClubShare + kTimeShare;

// The text size of the lists, in percent of the document's size.
constexpr int kReportFontPercent = 85;
// An event starts on a new page unless its head, one line of column titles and one swim fit (tenths of a
// line); a title broken into lines needs ten more for each further line.
constexpr int kEventStartLines = 40;

enum TColumn { colPlace, colName, colYear, colClub, colTime, colFirstTable };

QString swimmerName(const TScoredResult &swim)
{
    if (swim.relay)
        return swim.lastName.isEmpty() ? swim.club : swim.lastName;
    if (swim.firstName.isEmpty())
        return swim.lastName;
    return swim.lastName + QStringLiteral(", ") + swim.firstName;
}

// The time, or the status of a swim that has one ("DSQ").
QString timeOrStatus(const TScoredResult &swim)
{
    return swim.status.isEmpty() ? swim.timeText : swim.status;
}

QString dateText(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

QString ResultsRowLayout(int tableCount)
{
    tableCount = std::max(tableCount, 0);
    // The points columns split 400 thousandths among the tables, each kept between 40 and 80. The
    // five other columns share the rest by their shares, and the club takes what rounding leaves
    // so the sum stays 1000. With 2 tables: points 80, rest 840, place 50, name 302, year 58, time
    // 126, club 304.
    const int points = tableCount > 0 ? std::clamp(400 / tableCount, kMinPointsWidth, kPointsWidth) : 0;
    const int rest = 1000 - points * tableCount;
    const int place = rest * kPlaceShare / kShares;
    const int name = rest * kNameShare / kShares;
    const int year = rest * kYearShare / kShares;
    const int time = rest * kTimeShare / kShares;
    const int club = rest - place - name - year - time;
    QString layout = QStringLiteral("C%1;L%2;C%3;L%4;R%5").arg(place).arg(name).arg(year).arg(club).arg(time);
    for (int i = 0; i < tableCount; ++i)
        layout += QStringLiteral(";R%1").arg(points);
    return layout;
}

TResultsPrintout::TResultsPrintout(TResultsPrintData data)
    : m_data(std::move(data))
{
}

void TResultsPrintout::Attach(TTrvReport &report)
{
    report.Document().Name = QStringLiteral("ResultsList");
    report.SetOptions(TPrnDlgOptions(pdCanPreview) | pdCanHTML);
    // The handlers capture this, so the printout must outlive every run of the report.
    report.OnInitReport = [this](TTrvReport &r) { InitReport(r); };
    report.OnOneExemplar = [this](TTrvReport &r) { OneExemplar(r); };
    report.OnPageHead = [this](TTrvReport &r) { PageHead(r); };
}

QString TResultsPrintout::tablesLine() const
{
    return BSFormatText(ResultsText("PrintTables"), {m_data.tableNames.join(QStringLiteral(" · "))});
}

void TResultsPrintout::InitReport(TTrvReport &report)
{
    report.SetReportFontPercent(kReportFontPercent);
    TTrvDocument &doc = report.Document();
    QString title = m_data.meetName;
    // The city follows the meet name after a comma, or stands alone when the name is empty.
    if (!m_data.meetCity.isEmpty())
        title += (title.isEmpty() ? QString() : QStringLiteral(", ")) + m_data.meetCity;
    doc.TitleLines << title << tablesLine();
    doc.HeadLeft = doc.TitleLines;
}

void TResultsPrintout::PageHead(TTrvReport &report)
{
    // A head is repeated only while a section's swims are being written; the opening block and the
    // gaps between events get none.
    if (m_current)
        eventHead(report, *m_current, true);
}

void TResultsPrintout::openingBlock(TTrvReport &report)
{
    report.SetColumns(kWideLayout);
    report.Cell(0, m_data.meetName, tsBold);
    report.NewLine(10);

    QDate first;
    QDate last;
    // The date range covers only swims with a valid session date; with none, no date appears, and
    // a single day shows once.
    for (const TScoredResult &swim : m_data.swims) {
        if (!swim.sessionDate.isValid())
            continue;
        if (!first.isValid() || swim.sessionDate < first)
            first = swim.sessionDate;
        if (!last.isValid() || swim.sessionDate > last)
            last = swim.sessionDate;
    }
    QStringList facts;
    if (!m_data.meetCity.isEmpty())
        facts << m_data.meetCity;
    if (first.isValid())
        facts << (first == last ? dateText(first) : dateText(first) + QStringLiteral(" – ") + dateText(last));
    facts << BSFormatText(ResultsText("PrintSwimCount"), {int(m_data.swims.size())});
    report.Cell(0, facts.join(QStringLiteral(" · ")), 0);
    report.NewLine(10);
    report.Cell(0, tablesLine(), 0);
    report.NewLine(10);
    // Names the first table, the one RankByEvent ranks by when given no table.
    if (!m_data.tableNames.isEmpty()) {
        report.Cell(0, BSFormatText(ResultsText("PrintRankedBy"), {m_data.tableNames.first()}), 0);
        report.NewLine(10);
    }
    report.NewLine(5);
}

void TResultsPrintout::eventHead(TTrvReport &report, const TRankedEvent &event, bool continued)
{
    const TScoredResult &swim = *event.first;
    QStringList parts;
    if (!swim.eventNumber.isEmpty())
        parts << BSFormatText(ResultsText("PrintEvent"), {swim.eventNumber});
    QString name = ScoredEventName(swim, CatalogueEventWords(Language()));
    // The gender is added only to a non-empty event name, so a head never starts with a stray
    // comma.
    if (const QString gender = ResultsGenderName(swim.gender); !gender.isEmpty() && !name.isEmpty())
        name += QStringLiteral(", ") + gender;
    if (!name.isEmpty())
        parts << name;
    if (swim.sessionDate.isValid())
        parts << dateText(swim.sessionDate);
    if (!swim.course.isEmpty())
        parts << swim.course;
    QString head = parts.join(QStringLiteral(" · "));
    if (continued)
        head += QLatin1Char(' ') + ResultsText("PrintContinued");

    report.SetColumns(kWideLayout);
    report.Cell(0, head, tsBold);
    report.NewLine(10);
    report.SetColumns(ResultsRowLayout(int(m_data.tableNames.size())));
    for (int column = colPlace; column < colFirstTable; ++column)
        report.Cell(column, ResultsText("PrintColumns", column), 0);
    // The first line of the points titles shares the row of the fixed titles, and each further
    // line gets a row of its own. A title with fewer lines leaves its cell blank there.
    for (int line = 0; line < headingLineCount(); ++line) {
        if (line > 0)
            report.NewLine(10);
        for (size_t i = 0; i < m_headings.size(); ++i) {
            if (line < m_headings[i].size())
                report.Cell(colFirstTable + int(i), m_headings[i].at(line), 0);
        }
    }
    report.NewLine(10);
    report.Separator(3);
}

void TResultsPrintout::breakHeadings(TTrvReport &report)
{
    m_headings.clear();
    // The columns are set first so that CellFits measures against the row layout's widths at the
    // lists' text size.
    report.SetColumns(ResultsRowLayout(int(m_data.tableNames.size())));
    for (qsizetype i = 0; i < m_data.tableNames.size(); ++i) {
        const int column = colFirstTable + int(i);
        // A missing short name falls back to the table's full name.
        const QString title = m_data.tableShortNames.value(i, m_data.tableNames.at(i));
        m_headings.push_back(
            BreakHeading(title, [&report, column](const QString &line) { return report.CellFits(column, line, 0); }));
    }
}

int TResultsPrintout::headingLineCount() const
{
    // The count is at least one even with no tables, since the fixed titles always take a line.
    qsizetype count = 1;
    for (const QStringList &lines : m_headings)
        count = std::max(count, lines.size());
    return int(count);
}

void TResultsPrintout::swimLine(TTrvReport &report, const TRankedSwim &ranked)
{
    const TScoredResult &swim = *ranked.result;
    // A place prints as "3."; a swim without a place gets an empty cell.
    report.Cell(colPlace, ranked.place ? QString::number(*ranked.place) + QLatin1Char('.') : QString(), 0);
    report.Cell(colName, swimmerName(swim), 0);
    report.Cell(colYear, swim.birthYear ? QString::number(*swim.birthYear) : QString(), 0);
    report.Cell(colClub, swim.club, 0);
    report.Cell(colTime, timeOrStatus(swim), 0);
    for (qsizetype i = 0; i < m_data.tableNames.size(); ++i) {
        // Points are printed under every table, not only the ranking one; a table that gave none
        // leaves its cell empty.
        const auto points = ScoredPoints(swim, size_t(i));
        report.Cell(colFirstTable + int(i), points ? QString::number(*points) : QString(), 0);
    }
}

void TResultsPrintout::OneExemplar(TTrvReport &report)
{
    m_current = nullptr;
    report.NewPage(1);
    openingBlock(report);
    breakHeadings(report);

    // The ranking holds pointers into m_data.swims, which live as long as the printout.
    std::vector<const TScoredResult *> swims;
    swims.reserve(m_data.swims.size());
    for (const TScoredResult &swim : m_data.swims)
        swims.push_back(&swim);
    const std::vector<TRankedEvent> events = RankByEvent(swims);
    const QString rowLayout = ResultsRowLayout(int(m_data.tableNames.size()));
    for (const TRankedEvent &event : events) {
        // Keeps an event's head, its titles and one swim together; with three title lines this
        // asks for 40 + 20 = 60 tenths.
        report.NeedLines(kEventStartLines + (headingLineCount() - 1) * 10);
        eventHead(report, event, false);
        // m_current is set only after the head is written, so a page break inside the head itself
        // does not repeat it.
        m_current = &event;
        for (const TRankedSwim &swim : event.swims) {
            report.NeedLines(10);
            // The row layout is set before every line, whatever a page break in NeedLines has set
            // meanwhile.
            report.SetColumns(rowLayout);
            swimLine(report, swim);
            report.NewLine(10);
        }
        // Reset so that no head is repeated in the gap after the event and no pointer into the
        // local list outlives OneExemplar.
        m_current = nullptr;
        report.NewLine(5);
    }
}
