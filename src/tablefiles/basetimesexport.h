#pragma once

#include "tablefiles/basetimelist.h"
#include "tablefiles/tableproblem.h"

#include <QString>

class TBSSwPointTableClass;

// Taking a table's base times away as the CSV list the importer reads (see basetimescsv.h): importing
// the list again gives a table with the same sections, in the same order, and the same base times.

struct TBaseTimesOfTable {
    TBaseTimeList list;
    // What the list cannot carry, with the section it is in (line 0): a key that is no event key, a
    // second time without a first, a section without base times, a section that is never used because an
    // earlier one holds for the same pool, gender and ages. Lines without a value are left out silently.
    TTableProblems leftOut;
};

// The base times of a table text, read the way a point table reads them: the sections after the first,
// each with its lines in order, the times of the first two words of each value.
TBaseTimesOfTable BaseTimesOfTableText(const QString &text);

// The base times of a registered table, read from its table text; an empty list for a table class that
// has no table text.
TBaseTimesOfTable BaseTimesOfTable(const TBSSwPointTableClass &cls);

// The list as CSV: a header row "pool,gender,age_from,age_to,event,time" (and ",time2" when some event
// has a second time), then one row per event. Line ends are LF.
QString BaseTimesCsvText(const TBaseTimeList &list);

// Writes the base times of the table text to the CSV file, whole or not at all (the file it replaces
// stays as it was until the new one is complete). False with the reason in *error (line 0) when it cannot.
bool WriteBaseTimesCsvFile(const TBaseTimeList &list, const QString &csvPath, TTableProblem *error);
