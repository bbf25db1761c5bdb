#pragma once

#include "cli/clioptions.h"
#include "domain/swimcodes.h"
#include "domain/swimtime.h"
#include "points/pointtable.h"

#include <QString>

#include <optional>

class TBSSwPointTableController;

// Reading the values of the command line with their messages: one reader each for the table, the event,
// the pool, the gender, the age, the time and the points. A reader answers the value, or the message of
// why it cannot be used.
//
// Two levels: a value's text alone (what a batch row holds: "unknown pool '20m'"), and a command's option,
// which is missing ("missing --pool") or whose message adds what the option takes ("unknown pool '20m'
// (use 25m, 50m, 25y, 33m, 16m or 0..4)").

template<typename T>
struct TCliValue {
    std::optional<T> value;
    QString problem; // empty when there is a value

    static TCliValue Read(T read) { return {std::move(read), {}}; }
    static TCliValue Problem(QString message) { return {std::nullopt, std::move(message)}; }
    explicit operator bool() const { return value.has_value(); }
    const T &operator*() const { return *value; }
    const T *operator->() const { return &*value; }
};

// --- A value's text ---
TCliValue<int> ReadCliEventText(const QString &text);
TCliValue<int> ReadCliPoolText(const QString &text);
TCliValue<TBSSwGender> ReadCliGenderText(const QString &text);
TCliValue<int32_t> ReadCliAgeText(const QString &text);
TCliValue<TChron> ReadCliTimeText(const QString &text);
TCliValue<int32_t> ReadCliPointsText(const QString &text);

// --- A command's option ---
// The event of --event (or the option named).
TCliValue<int> ReadCliEvent(const TCliOptions &options, const QString &name = QStringLiteral("event"));
// The pool row of --pool (or the option named, such as --from-pool).
TCliValue<int> ReadCliPool(const TCliOptions &options, const QString &name = QStringLiteral("pool"));
TCliValue<TBSSwGender> ReadCliGender(const TCliOptions &options);
// The age of --age; 99, no age group, when it is not given.
TCliValue<int32_t> ReadCliAge(const TCliOptions &options);
TCliValue<TChron> ReadCliTime(const TCliOptions &options);
TCliValue<int32_t> ReadCliPoints(const TCliOptions &options);

// The table of "--table ID" or "--table-file PATH", exactly one of them: a new object of the table with
// that ID in the repository, or of the table in the file. name is the option that names the table,
// "table" or another such as "score-table" (with "--score-table-file").
TCliValue<BSRef<IBSSwPoints>> ReadCliTable(const TCliOptions &options, const TBSSwPointTableController &tables,
                                           const QString &name = QStringLiteral("table"));
// The message for --NAME and --NAME-file given both or neither; empty when exactly one is given. Lets a
// command refuse a missing table before it reads the other values, and read the table itself last.
QString CliTableChoiceProblem(const TCliOptions &options, const QString &name = QStringLiteral("table"));
// Whether --NAME or --NAME-file is given.
bool HasCliTable(const TCliOptions &options, const QString &name);
// The options a table takes: --NAME and --NAME-file.
QList<TCliOption> CliTableOptions(const QString &name = QStringLiteral("table"));
