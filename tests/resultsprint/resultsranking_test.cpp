// Swims grouped by event and ranked by the points of one table; the row layout of the printout.
#include "../report/qstringprint.h"

#include "report/coldivlist.h"
#include "resultsprint/resultsprintout.h"
#include "resultsprint/resultsranking.h"

#include <gtest/gtest.h>

namespace {

// A swim of an event with points under two tables; -1 stands for no points.
TScoredResult swim(const char *id, const char *event, const char *number, int day, TBSSwTime time, int points,
                   int second = -1, const char *status = "")
{
    // Builds a swim that always carries exactly two points entries, index 0 and 1, so table
    // indexes from 2 upward find none.
    TScoredResult r;
    r.resultId = QLatin1String(id);
    r.eventId = QLatin1String(event);
    r.eventNumber = QLatin1String(number);
    // A day of 0 or below leaves sessionDate as a default QDate, which is how the cases model a
    // swim with no date.
    if (day > 0)
        r.sessionDate = QDate(2025, 3, day);
    r.time = time;
    r.status = QLatin1String(status);
    // Negative values become nullopt. For example, swim(..., 500) gives points {500, nullopt}.
    for (const int p : {points, second})
        r.points.push_back(p < 0 ? std::nullopt : std::optional<int32_t>(p));
    return r;
}

// "event: id(place) id(place) ..." per event, "-" for no place.
QStringList ranking(const std::vector<TScoredResult> &swims, size_t table = 0)
{
    // RankByEvent works on pointers into swims, so they stay valid only while the caller's vector
    // does.
    std::vector<const TScoredResult *> pointers;
    for (const TScoredResult &s : swims)
        pointers.push_back(&s);
    QStringList lines;
    // Each event is labelled by the eventId of its first swim, and its swims are listed in ranked
    // order.
    for (const TRankedEvent &event : RankByEvent(pointers, table)) {
        QString line = event.first->eventId + QLatin1Char(':');
        for (const TRankedSwim &s : event.swims)
            line += QStringLiteral(" %1(%2)").arg(s.result->resultId, s.place ? QString::number(*s.place) : QStringLiteral("-"));
        lines << line;
    }
    return lines;
}

} // namespace

// The expected orders show "10" after "2", so numbers compare as numbers. A later day goes after
// an earlier one whatever its number, and "5a" goes after "6". A swim with no date comes last.
TEST(ResultsRanking, EventsInOrderOfDateAndNumber)
{
    const struct {
        const char *what;
        std::vector<TScoredResult> swims;
        QStringList events;
    } cases[] = {
        {"by number as a number, not as text",
         {swim("a", "E10", "10", 15, 1000, 1), swim("b", "E2", "2", 15, 1000, 1), swim("c", "E1", "1", 15, 1000, 1)},
         {"E1: c(1)", "E2: b(1)", "E10: a(1)"}},
        {"the later day after, whatever its number",
         {swim("a", "E1", "1", 16, 1000, 1), swim("b", "E9", "9", 15, 1000, 1)},
         {"E9: b(1)", "E1: a(1)"}},
        {"a number that is none after the numbers; no date last",
         {swim("a", "X", "", 0, 1000, 1), swim("b", "E5a", "5a", 15, 1000, 1), swim("c", "E6", "6", 15, 1000, 1)},
         {"E6: c(1)", "E5a: b(1)", "X: a(1)"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ranking(c.swims), c.events) << c.what;
}

// In the second case, b has 700 and gets place 1. a and c share place 2 at 600, with c first
// because 55990 is faster than 56000. d then gets place 4, not 3. In the third case only a has
// positive points. The DSQ swim of 50000 still comes after the unplaced 70000 and 90000 swims, and
// the swim with no time is last. With table 5, nothing is placed and b, the faster swim, leads.
TEST(ResultsRanking, SwimsByPointsThenTimeAndPlacesShared)
{
    const struct {
        const char *what;
        std::vector<TScoredResult> swims;
        size_t table;
        QString event;
    } cases[] = {
        {"most points first",
         {swim("a", "E", "1", 15, 60000, 500), swim("b", "E", "1", 15, 55000, 700), swim("c", "E", "1", 15, 58000, 600)},
         0, "E: b(1) c(2) a(3)"},
        {"equal points share a place, the next counts on; the faster time first",
         {swim("a", "E", "1", 15, 56000, 600), swim("b", "E", "1", 15, 55000, 700), swim("c", "E", "1", 15, 55990, 600),
          swim("d", "E", "1", 15, 59000, 500)},
         0, "E: b(1) c(2) a(2) d(4)"},
        {"no points, 0 points and a status follow without a place, by time, no time last",
         {swim("dsq", "E", "1", 15, 50000, -1, -1, "DSQ"), swim("zero", "E", "1", 15, 90000, 0),
          swim("nt", "E", "1", 15, BSSwNoTime, -1), swim("a", "E", "1", 15, 60000, 400),
          swim("none", "E", "1", 15, 70000, -1)},
         0, "E: a(1) none(-) zero(-) dsq(-) nt(-)"},
        {"ranked by the second table",
         {swim("a", "E", "1", 15, 60000, 500, 300), swim("b", "E", "1", 15, 61000, 400, 350)},
         1, "E: b(1) a(2)"},
        {"a table beyond the swims' points ranks none",
         {swim("a", "E", "1", 15, 61000, 500), swim("b", "E", "1", 15, 60000, 400)},
         5, "E: b(-) a(-)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ranking(c.swims, c.table), QStringList{c.event}) << c.what;
}

// Every layout fills the width exactly: no filler column, nothing cut, one points column per table.
TEST(ResultsRowLayout, FillsTheWidthForAnyNumberOfTables)
{
    // From 0 to 12 tables, each parsed layout must give 5 fixed columns plus one per table. Every
    // width must be positive and the widths must add up to exactly 1000.
    for (int tables = 0; tables <= 12; ++tables) {
        const QString layout = ResultsRowLayout(tables);
        TColDivList columns;
        columns.Parse(layout);
        ASSERT_EQ(columns.Count(), 5 + tables) << layout;
        int sum = 0;
        for (int i = 0; i < columns.Count(); ++i) {
            EXPECT_GT(columns.Width(i), 0) << layout;
            sum += columns.Width(i);
        }
        EXPECT_EQ(sum, 1000) << layout;
    }
}
