/*
 * Groups swims into events keyed by event id and number, then orders the events by date and
 * number. Each event's swims are sorted and given shared places down the part with points.
 */
#include "resultsprint/resultsranking.h"

#include "domain/swimtime.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// The event number as a number; numbers that are none sort after every number.
qint64 numberKey(const QString &number)
{
    // "12" gives 12 and "5a" gives the largest value; the text in the sort tuple then orders such
    // numbers among themselves.
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    return ok ? value : std::numeric_limits<qint64>::max();
}

qint64 dateKey(const QDate &date)
{
    return date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::max();
}

TBSSwTime timeKey(const TScoredResult &swim)
{
    // A swim with a status, or without a valid time, compares as having no time.
    return BSSwIsValidTime(swim.time) && swim.status.isEmpty() ? swim.time : BSSwNoTime;
}

// Points above 0 count for the ranking.
int32_t rankPoints(const TScoredResult &swim, size_t table)
{
    // Missing points and negative points both count as 0, which keeps the swim out of the places.
    return std::max<int32_t>(ScoredPoints(swim, table).value_or(0), 0);
}

} // namespace

std::optional<int32_t> ScoredPoints(const TScoredResult &swim, size_t table)
{
    return table < swim.points.size() ? swim.points[table] : std::nullopt;
}

std::vector<TRankedEvent> RankByEvent(const std::vector<const TScoredResult *> &swims, size_t rankTable)
{
    std::vector<TRankedEvent> events;
    QHash<QString, size_t> eventOf; // event id (with the swim's date, for files that reuse ids) -> index
    for (const TScoredResult *swim : swims) {
        const QString key = swim->eventId + QLatin1Char('|') + swim->eventNumber;
        auto found = eventOf.constFind(key);
        if (found == eventOf.constEnd()) {
            found = eventOf.insert(key, events.size());
            // The group's first swim stands for the event in the event sort and in the printed
            // head.
            events.push_back({swim, {}});
        }
        events[found.value()].swims.push_back({swim, std::nullopt});
    }

    std::stable_sort(events.begin(), events.end(), [](const TRankedEvent &a, const TRankedEvent &b) {
        return std::make_tuple(dateKey(a.first->sessionDate), numberKey(a.first->eventNumber), a.first->eventNumber)
               < std::make_tuple(dateKey(b.first->sessionDate), numberKey(b.first->eventNumber), b.first->eventNumber);
    });

    for (TRankedEvent &event : events) {
        std::stable_sort(event.swims.begin(), event.swims.end(), [rankTable](const TRankedSwim &a, const TRankedSwim &b) {
            const int32_t pa = rankPoints(*a.result, rankTable);
            const int32_t pb = rankPoints(*b.result, rankTable);
            // Swims with points come before all swims without, whatever their values.
            if ((pa > 0) != (pb > 0))
                return pa > 0;
            if (pa != pb)
                return pa > pb;
            return timeKey(*a.result) < timeKey(*b.result);
        });
        int32_t lastPoints = -1;
        int place = 0;
        for (size_t i = 0; i < event.swims.size(); ++i) {
            const int32_t points = rankPoints(*event.swims[i].result, rankTable);
            // The sort put every swim with points first, so the first swim without points ends the
            // places; the swims after it keep none.
            if (points <= 0)
                break;
            // A place changes only with the points: 90, 80, 80, 70 give places 1, 2, 2, 4.
            if (points != lastPoints)
                place = int(i) + 1;
            lastPoints = points;
            event.swims[i].place = place;
        }
    }
    return events;
}
