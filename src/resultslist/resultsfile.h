#pragma once

#include "results/lenexrecords.h"
#include "results/scorefile.h"

#include <QString>

#include <vector>

// A result file read and scored whole for a window, and swims written back as CSV.

struct TLoadedResults {
    TScoreOutcome outcome;           // ok, or why the file was refused
    std::vector<TLenexMeet> meets;   // in file order
    std::vector<TScoredResult> swims;
};

// Scores the whole file; a refused file gives no swims.
TLoadedResults LoadResultsFile(const TScoreRequest &request);

// Writes the swims as the command line's CSV (UTF-8, one header row with the tables' labels, one row per
// swim in the order given). The file replaces an existing one only when written whole; false, with the
// reason in *reason, otherwise.
bool WriteResultsCsv(const QString &path, const std::vector<TScoringTable> &tables,
                     const std::vector<const TScoredResult *> &swims, QString *reason);
