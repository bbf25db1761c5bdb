/*
 * Builds the rows of the point table printout: the fixed 18 events, their column titles, and each
 * row's time texts. The constructor makes one swim style per event, and Row asks the table through
 * them. Row keeps the last row's texts between calls, so a descending walk asks the table only
 * once per event and row.
 */
#include "printout/pointtablerows.h"

#include "domain/swimtime.h"
#include "i18n/bsswlanguage.h"

const std::array<TPointTableEvent, PointTableEventCount> &PointTableEvents()
{
    static const std::array<TPointTableEvent, PointTableEventCount> events{{
        {50, bssFR}, {100, bssFR}, {200, bssFR}, {400, bssFR}, {800, bssFR}, {1500, bssFR},
        {50, bssBA}, {100, bssBA}, {200, bssBA},
        {50, bssBR}, {100, bssBR}, {200, bssBR},
        {50, bssBU}, {100, bssBU}, {200, bssBU},
        {100, bssIM}, {200, bssIM}, {400, bssIM},
    }};
    return events;
}

QString PointTableEventTitle(const TPointTableEvent &event)
{
    return QStringLiteral("%1 %2").arg(event.distance).arg(SwimStrokeCode(event.stroke));
}

TPointTableRows::TPointTableRows(const BSRef<IBSSwPoints> &table, TBSSwGender gender, int32_t age, int32_t top)
    : m_table(table), m_gender(gender), m_age(age), m_top(top)
{
    for (int i = 0; i < PointTableEventCount; ++i)
        m_styles[i] = NewSwimStyle(PointTableEvents()[i].distance, PointTableEvents()[i].stroke, 1);
}

QString TPointTableRows::timeText(int event, int32_t points) const
{
    const TBSSwTime t = m_table->TimeForPoints(*m_styles[event], m_gender, m_age, points);
    // A time the table cannot give becomes an empty cell, which the repeat check never turns into
    // "---".
    return BSSwIsValidTime(t) ? BSSwTimeToStr(t, false) : QString();
}

TPointTableRow TPointTableRows::Row(int32_t n)
{
    // True only when the previous call was for exactly n+1: Row(500) after Row(501) reuses its
    // texts, while after Row(503) the 501-point times are asked anew.
    const bool aboveKnown = m_hasLast && m_lastPoints == n + 1;
    TPointTableRow row;
    row.points = n;
    for (int i = 0; i < PointTableEventCount; ++i) {
        const QString text = timeText(i, n);
        // The top row always shows its times; below it a time printed as in the row above is "---".
        const bool repeats = !text.isEmpty() && n < m_top && text == (aboveKnown ? m_lastTexts[i] : timeText(i, n + 1));
        row.cells[i] = repeats ? QStringLiteral("---") : text;
        m_lastTexts[i] = text;
    }
    m_lastPoints = n;
    m_hasLast = true;
    return row;
}
