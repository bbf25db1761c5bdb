/*
 * Assembles the request for a single calculation from the options. The table choice is checked
 * first, then the plain values are read in a fixed order into the input. The table is loaded only
 * after that, so a bad value is reported without a table file being opened. pointsMode decides
 * whether --points or --time is the value read.
 */
#include "cli/clirequest.h"

namespace {

QString valueOption(bool pointsMode)
{
    return pointsMode ? QStringLiteral("points") : QStringLiteral("time");
}

// Reads every value of the request but the table into input; answers the first problem.
QString readValues(const TCliOptions &options, bool pointsMode, TCalcInput &input)
{
    // All required options are asked about at once, before any is parsed. Age is left out because
    // ReadCliAge answers 99 when it is missing.
    const QString missing = MissingCliOption(options, {QStringLiteral("event"), QStringLiteral("pool"),
                                                       QStringLiteral("gender"), valueOption(pointsMode)});
    if (!missing.isEmpty())
        return missing;
    input.pointsMode = pointsMode;
    const auto event = ReadCliEvent(options);
    if (!event)
        return event.problem;
    input.eventRow = *event;
    const auto pool = ReadCliPool(options);
    if (!pool)
        return pool.problem;
    input.poolRow = *pool;
    const auto gender = ReadCliGender(options);
    if (!gender)
        return gender.problem;
    input.gender = *gender;
    const auto age = ReadCliAge(options);
    if (!age)
        return age.problem;
    input.age = *age;
    // Only one of points and chron is set; the other keeps the value TCalcInput starts with.
    if (pointsMode) {
        const auto points = ReadCliPoints(options);
        if (!points)
            return points.problem;
        input.points = *points;
    } else {
        const auto chron = ReadCliTime(options);
        if (!chron)
            return chron.problem;
        input.chron = *chron;
    }
    return {};
}

} // namespace

// The table options come first, then the values. valueName is used as the option name as given,
// e.g. "time".
QList<TCliOption> CliCalcOptions(const QString &valueName)
{
    return CliTableOptions()
           + QList<TCliOption>{{QStringLiteral("event")}, {QStringLiteral("pool")}, {QStringLiteral("gender")},
                               {QStringLiteral("age")}, {valueName}};
}

TCliValue<TCliCalcRequest> ReadCliCalcRequest(const TCliOptions &options, const TBSSwPointTableController &tables,
                                              bool pointsMode)
{
    // Checked before readValues so that a missing or doubled table is refused first, while the
    // table itself is read last.
    if (const QString problem = CliTableChoiceProblem(options); !problem.isEmpty())
        return TCliValue<TCliCalcRequest>::Problem(problem);
    TCliCalcRequest request;
    if (const QString problem = readValues(options, pointsMode, request.input); !problem.isEmpty())
        return TCliValue<TCliCalcRequest>::Problem(problem);
    const auto table = ReadCliTable(options, tables);
    if (!table)
        return TCliValue<TCliCalcRequest>::Problem(table.problem);
    request.table = *table;
    return TCliValue<TCliCalcRequest>::Read(request);
}
