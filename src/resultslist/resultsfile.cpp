/*
 * Loads a result file into memory through a TScoreCollector, and writes chosen swims as CSV
 * through TCsvScoreWriter inside BSWriteFileWholeWith.
 */
#include "resultslist/resultsfile.h"

#include "base/wholefile.h"
#include "results/resultcsv.h"

#include <QIODevice>

TLoadedResults LoadResultsFile(const TScoreRequest &request)
{
    TScoreCollector collector;
    TLoadedResults loaded;
    loaded.outcome = ScoreResultFile(request, collector);
    // Collected swims are copied out only when the file was read whole.
    if (loaded.outcome.ok) {
        loaded.meets = collector.Meets();
        loaded.swims = collector.Results();
    }
    return loaded;
}

bool WriteResultsCsv(const QString &path, const std::vector<TScoringTable> &tables,
                     const std::vector<const TScoredResult *> &swims, QString *reason)
{
    QStringList labels;
    for (const TScoringTable &table : tables)
        labels << table.label;
    return BSWriteFileWholeWith(
        path,
        [&](QIODevice &file, QString &why) {
            TCsvScoreWriter writer(file);
            writer.begin(labels);
            for (const TScoredResult *swim : swims)
                writer.add(*swim);
            writer.finish();
            // A failed writer reports the device's error text, and the lambda returns false.
            if (writer.Failed())
                why = file.errorString();
            return !writer.Failed();
        },
        reason);
}
