/*
 * Runs one scoring pass: the sink gets begin() with the tables' labels in order, then swims from a
 * scorer fed by the LENEX reader, and finish() only when the file was read whole.
 */
#include "results/scorefile.h"

#include "results/lenexfile.h"
#include "results/resultscorer.h"

TScoreOutcome ScoreResultFile(const TScoreRequest &request, IScoreSink &sink)
{
    QStringList labels;
    for (const TScoringTable &table : request.tables)
        labels.append(table.label);
    sink.begin(labels);
    TResultScorer scorer(request.tables, request.ageRule, sink, request.words);
    TScoreOutcome outcome;
    outcome.ok = ReadLenexFile(request.path, scorer, &outcome.error, request.limits);
    outcome.count = scorer.Count();
    if (outcome.ok)
        sink.finish();
    return outcome;
}
