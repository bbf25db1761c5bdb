#pragma once

#include "tablefiles/basetimelist.h"
#include "tablefiles/eventkeys.h"
#include "tablefiles/tableproblem.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// Reads a list of base times that a user keeps in a spreadsheet, saved as CSV:
//
//   pool,gender,age_from,age_to,event,time,time2
//   50m,men,20,24,100_FR,58.30,
//   25m,women,,,"100m Freestyle","1:02,37",
//
// The header row names the columns in any order and any case; pool, gender, event and time are needed,
// age_from, age_to (empty for no limit) and time2 (the second column of RUDOLPH tables) may be left out.
// The separator (",", ";" or tab) is the one the header row uses. Rows of one pool, gender and age range
// form one section of the table, in the order their first row comes. An empty row is passed over.
//
// Every problem is reported with its line: an unknown column, event, pool or gender, a time that does
// not read, age_from above age_to, an event given twice in one section with different times, and two
// age ranges of one pool and gender that overlap. A list with any problem must not become a table.
struct TBaseTimesCsv {
    TBaseTimeList list; // the rows that read well, also when others did not
    TTableProblems problems;

    bool Usable() const { return problems.isEmpty(); }
};

// Column names of the header row, in the order the list exporter writes them.
inline constexpr const char *BaseTimesCsvColumns[] = {"pool", "gender", "age_from", "age_to",
                                                       "event", "time", "time2"};

TBaseTimesCsv ReadBaseTimesCsv(QStringView text, const TEventNames &names);
// The same for the bytes of a file (see DecodeCsvBytes).
TBaseTimesCsv ReadBaseTimesCsvBytes(const QByteArray &bytes, const TEventNames &names);
// The same for a file; a file that cannot be read is a problem of line 0.
TBaseTimesCsv ReadBaseTimesCsvFile(const QString &path, const TEventNames &names);
