#include "cli/clirequest.h"

#include "cli/clivalues.h"
#include "points/controller.h"
#include "points/tablefolders.h"

namespace {

bool fail(QIODevice &err, const QString &message)
{
    CliUsageFailure(err, message);
    return false;
}

// Reads every value of the request but the table into input.
bool readValues(const TCliOptions &options, bool pointsMode, TCalcInput &input, QIODevice &err)
{
    const QString valueName = pointsMode ? QStringLiteral("points") : QStringLiteral("time");
    for (const QString &name : {QStringLiteral("event"), QStringLiteral("pool"), QStringLiteral("gender"), valueName})
        if (!options.values.contains(name))
            return fail(err, QStringLiteral("missing --%1").arg(name));

    input.pointsMode = pointsMode;
    const QString eventText = options.values.value(QStringLiteral("event"));
    const auto event = ReadEventArg(eventText);
    if (!event)
        return fail(err, QStringLiteral("unknown event '%1'").arg(eventText));
    input.eventRow = *event;
    const QString poolText = options.values.value(QStringLiteral("pool"));
    const auto pool = ReadPoolArg(poolText);
    if (!pool)
        return fail(err, QStringLiteral("unknown pool '%1' (use 25m, 50m, 25y, 33m, 16m or 0..4)").arg(poolText));
    input.poolRow = *pool;
    const QString genderText = options.values.value(QStringLiteral("gender"));
    const auto gender = ReadGenderArg(genderText);
    if (!gender)
        return fail(err, QStringLiteral("unknown gender '%1' (use men, women or mixed)").arg(genderText));
    input.gender = *gender;
    if (options.values.contains(QStringLiteral("age"))) {
        const QString ageText = options.values.value(QStringLiteral("age"));
        const auto age = ReadAgeArg(ageText);
        if (!age)
            return fail(err, QStringLiteral("age '%1' is not a whole number from 1 to 99").arg(ageText));
        input.age = *age;
    }
    const QString valueText = options.values.value(valueName);
    if (pointsMode) {
        const auto points = ReadPointsArg(valueText);
        if (!points)
            return fail(err, QStringLiteral("points '%1' are not a whole number, 0 or more").arg(valueText));
        input.points = *points;
    } else {
        const auto chron = ReadTypedTime(valueText);
        if (!chron)
            return fail(err, QStringLiteral("time '%1' is not a swim time such as 50.00 or 1:02.37").arg(valueText));
        input.chron = *chron;
    }
    return true;
}

QString fileOption(const QString &name)
{
    return name + QStringLiteral("-file");
}

// The message for --NAME and --NAME-file given both or neither; empty when exactly one is given.
QString tableChoiceProblem(const TCliOptions &options, const QString &name = QStringLiteral("table"))
{
    const bool hasTable = options.has(name);
    const bool hasTableFile = options.has(fileOption(name));
    if (hasTable && hasTableFile)
        return QStringLiteral("give either --%1 or --%2, not both").arg(name, fileOption(name));
    if (!hasTable && !hasTableFile)
        return QStringLiteral("missing --%1 (or --%2)").arg(name, fileOption(name));
    return {};
}

BSRef<IBSSwPoints> openTable(const QString &idText, QString *error)
{
    const auto id = ReadTableIdArg(idText);
    if (!id || !Controller().FindClass(*id)) {
        *error = QStringLiteral("unknown table '%1' (see \"mirevo tables\")").arg(idText);
        return {};
    }
    return Controller().GetPointTable(*id);
}

BSRef<IBSSwPoints> openTableFile(const QString &path, QString *error)
{
    QString reason;
    const TBSSwPointTableClassRef cls = LoadTableFile(path, &reason);
    if (!cls) {
        *error = QStringLiteral("table file '%1' %2").arg(path, reason);
        return {};
    }
    return cls->Create();
}

} // namespace

QStringList CliCalcOptionNames(const QString &valueName)
{
    return {QStringLiteral("table"), QStringLiteral("table-file"), QStringLiteral("event"), QStringLiteral("pool"),
            QStringLiteral("gender"),  QStringLiteral("age"),        valueName};
}

std::optional<TCliCalcRequest> ReadCliCalcRequest(const TCliOptions &options, bool pointsMode, QIODevice &err)
{
    if (const QString problem = tableChoiceProblem(options); !problem.isEmpty()) {
        CliUsageFailure(err, problem);
        return std::nullopt;
    }
    TCliCalcRequest request;
    if (!readValues(options, pointsMode, request.input, err))
        return std::nullopt;
    QString tableError;
    request.table = OpenCliTable(options, &tableError);
    if (!request.table) {
        CliUsageFailure(err, tableError);
        return std::nullopt;
    }
    return request;
}

BSRef<IBSSwPoints> OpenCliTable(const TCliOptions &options, QString *error, const QString &name)
{
    *error = tableChoiceProblem(options, name);
    if (!error->isEmpty())
        return {};
    return options.has(name) ? openTable(options.value(name), error) : openTableFile(options.value(fileOption(name)), error);
}

bool HasCliTable(const TCliOptions &options, const QString &name)
{
    return options.has(name) || options.has(fileOption(name));
}

std::optional<BSRef<IBSSwPoints>> ReadCliTable(const QString &idText, QIODevice &err)
{
    QString error;
    BSRef<IBSSwPoints> table = openTable(idText, &error);
    if (!table) {
        CliUsageFailure(err, error);
        return std::nullopt;
    }
    return table;
}

std::optional<BSRef<IBSSwPoints>> ReadCliTableFile(const QString &path, QIODevice &err)
{
    QString error;
    BSRef<IBSSwPoints> table = openTableFile(path, &error);
    if (!table) {
        CliUsageFailure(err, error);
        return std::nullopt;
    }
    return table;
}
