#pragma once

#include "calculator/calculation.h"
#include "cli/clioptions.h"
#include "points/pointtable.h"

#include <optional>

// The calculation the commands "points", "time" and "explain" are asked for: the table and the values of
// --table (or --table-file), --event, --pool, --gender, --age and --time or --points. Each reader writes
// "mirevo: <reason>" to err and answers nothing when a value cannot be used.

struct TCliCalcRequest {
    TCalcInput input;
    BSRef<IBSSwPoints> table;
};

// The options the request reads; valueName is "time" or "points".
QStringList CliCalcOptionNames(const QString &valueName);

// Every value is checked before the table is read.
std::optional<TCliCalcRequest> ReadCliCalcRequest(const TCliOptions &options, bool pointsMode, QIODevice &err);

// The table of "--table ID" or "--table-file PATH" (exactly one of them); null with *error set when
// neither or both are given, the ID is unknown or the file unusable. name is the option that names the
// table, "table" or another such as "score-table" (with "--score-table-file").
BSRef<IBSSwPoints> OpenCliTable(const TCliOptions &options, QString *error, const QString &name = QStringLiteral("table"));
// Whether the table option name or its file form is given.
bool HasCliTable(const TCliOptions &options, const QString &name);

// A new object of the registered table with that ID.
std::optional<BSRef<IBSSwPoints>> ReadCliTable(const QString &idText, QIODevice &err);
// A new object of the table in a table file.
std::optional<BSRef<IBSSwPoints>> ReadCliTableFile(const QString &path, QIODevice &err);
