#pragma once

#include "results/scoredresult.h"

#include <optional>
#include <vector>

// Which of the tables scored with gave the points the result file itself carries: the table whose points
// equal the file's in the most swims that have both, when that is at least half of those swims; nothing
// when no table agrees so far (the file's points then come from a table not scored with) or no swim has
// points of its own. Of tables that agree equally often, the first.
std::optional<size_t> FindFilePointsTable(const std::vector<TScoredResult> &swims, size_t tableCount);

// Whether the swim's points under the table differ from the points the file gives for it; false when
// either is missing.
bool FilePointsDiffer(const TScoredResult &swim, size_t table);
