/*
 * Compares the file's own points with each table's points to pick the table the file was scored
 * with, and flags swims where the two disagree.
 */
#include "resultslist/filepointstable.h"

std::optional<size_t> FindFilePointsTable(const std::vector<TScoredResult> &swims, size_t tableCount)
{
    std::vector<qint64> agreeing(tableCount, 0);
    std::vector<qint64> compared(tableCount, 0);
    for (const TScoredResult &swim : swims) {
        if (!swim.filePoints)
            continue;
        for (size_t t = 0; t < tableCount && t < swim.points.size(); ++t) {
            if (!swim.points[t])
                continue;
            ++compared[t];
            agreeing[t] += *swim.points[t] == *swim.filePoints;
        }
    }
    std::optional<size_t> best;
    for (size_t t = 0; t < tableCount; ++t) {
        // A table needs at least one match and matches in at least half the swims it was compared
        // on. 3 of 5 passes (6 >= 5) and 2 of 5 does not. The strict > below keeps the first of
        // equally agreeing tables.
        if (agreeing[t] == 0 || 2 * agreeing[t] < compared[t])
            continue;
        if (!best || agreeing[t] > agreeing[*best])
            best = t;
    }
    return best;
}

bool FilePointsDiffer(const TScoredResult &swim, size_t table)
{
    return swim.filePoints && table < swim.points.size() && swim.points[table] && *swim.points[table] != *swim.filePoints;
}
