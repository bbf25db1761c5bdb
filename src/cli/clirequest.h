#pragma once

#include "calculator/calculation.h"
#include "cli/clioptions.h"
#include "cli/clireaders.h"
#include "points/pointtable.h"

class TBSSwPointTableController;

// The calculation the commands "points", "time" and "explain" are asked for: the table and the values of
// --table (or --table-file), --event, --pool, --gender, --age and --time or --points.

struct TCliCalcRequest {
    TCalcInput input;
    BSRef<IBSSwPoints> table;
};

// The options the request reads; valueName is "time" or "points".
QList<TCliOption> CliCalcOptions(const QString &valueName);

// Every value is checked before the table is read; the problem names the first that cannot be used.
TCliValue<TCliCalcRequest> ReadCliCalcRequest(const TCliOptions &options, const TBSSwPointTableController &tables,
                                              bool pointsMode);
