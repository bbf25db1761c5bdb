#pragma once

#include "points/pointtable.h"

#include <QString>

#include <optional>

// A point table a result file is scored with, and the label of its column ("3000" gives "points_3000").
struct TScoringTable {
    QString label;
    BSRef<IBSSwPoints> table;
};

// The registered table with that identifier, labelled with it; nothing when no table has it. The one place
// the scoring gets tables by identifier from.
std::optional<TScoringTable> OpenScoringTable(int32_t id);
