#pragma once

#include "results/scoredresult.h"

#include <optional>
#include <vector>

// The swims of a result file in the order a results list prints them: one group per event, and in each
// group the swims ranked by their points under one table.

struct TRankedSwim {
    const TScoredResult *result = nullptr; // points into the swims given; not owned
    // The place under the ranking table: 1 for the most points, equal points share a place ("1, 2, 2, 4").
    // None for a swim without points above 0 under that table.
    std::optional<int> place;
};

struct TRankedEvent {
    // The first swim of the event as the file gave it: event, number, date, course and gender.
    const TScoredResult *first = nullptr;
    std::vector<TRankedSwim> swims;
};

// Groups the swims by event, the events in the order of their session's date (a swim without a date last),
// then of their number as a number (a number that is none, such as "5a", after the numbers, by its text),
// then of first appearance. Within an event: swims with points above 0 under table rankTable, most points
// first and equal points by the faster time; then the others by time (no time last); swims that are still
// equal keep the file's order. The swims must outlive the answer.
std::vector<TRankedEvent> RankByEvent(const std::vector<const TScoredResult *> &swims, size_t rankTable = 0);

// The points of the swim under the table; none when the table is not there or gave none.
std::optional<int32_t> ScoredPoints(const TScoredResult &swim, size_t table);
