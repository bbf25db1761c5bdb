/*
 * Turns command-line text into checked values or into messages. The *Text readers parse one value
 * with the Read*Arg parsers and phrase the failure. The option readers first report an option that
 * is missing, and for pool and gender they append what the option takes. A table comes either from
 * the repository by its ID or from a file, after CliTableChoiceProblem has checked that exactly
 * one of --NAME and --NAME-file is given. Every reader answers a TCliValue, so a caller can stop
 * at the first problem and pass its message on.
 */
#include "cli/clireaders.h"

#include "calculator/calculation.h"
#include "cli/clivalues.h"
#include "points/controller.h"
#include "points/pointtable.h"
#include "points/tablefolders.h"

namespace {

// What the options take, added to the message of a value the command line cannot use.
const QString kPoolHint = QStringLiteral("use 25m, 50m, 25y, 33m, 16m or 0..4");
const QString kGenderHint = QStringLiteral("use men, women or mixed");
const QString kTableHint = QStringLiteral("see \"mirevo tables\"");

// Appends the hint only to a failed read, so a good value keeps its empty problem. For example,
// "unknown pool '20m'" becomes "unknown pool '20m' (use 25m, 50m, 25y, 33m, 16m or 0..4)".
template<typename T>
TCliValue<T> withHint(TCliValue<T> read, const QString &hint)
{
    if (!read)
        read.problem += QStringLiteral(" (%1)").arg(hint);
    return read;
}

// The option's text read by the text reader, or "missing --NAME".
template<typename T>
TCliValue<T> readOption(const TCliOptions &options, const QString &name, TCliValue<T> (*readText)(const QString &))
{
    // An absent option is reported by its name before the text reader runs, so the text reader
    // only ever parses text that was given.
    if (!options.has(name))
        return TCliValue<T>::Problem(QStringLiteral("missing --%1").arg(name));
    return readText(options.value(name));
}

// Builds the companion option: "table" gives "table-file", and "score-table" gives
// "score-table-file".
QString fileOption(const QString &name)
{
    return name + QStringLiteral("-file");
}

TCliValue<BSRef<IBSSwPoints>> tableById(const TBSSwPointTableController &tables, const QString &idText)
{
    const auto id = ReadTableIdArg(idText);
    // An ID that does not parse and an ID with no class in the controller get the same message.
    if (!id || !tables.FindClass(*id))
        return TCliValue<BSRef<IBSSwPoints>>::Problem(QStringLiteral("unknown table '%1' (%2)").arg(idText, kTableHint));
    return TCliValue<BSRef<IBSSwPoints>>::Read(tables.GetPointTable(*id));
}

TCliValue<BSRef<IBSSwPoints>> tableFromFile(const QString &path)
{
    QString reason;
    // LoadTableFile gives its reason through the out parameter. The message joins it after the
    // path, as "table file 'PATH' REASON", so the reason must read as the rest of that sentence.
    const TBSSwPointTableClassRef cls = LoadTableFile(path, &reason);
    if (!cls)
        return TCliValue<BSRef<IBSSwPoints>>::Problem(QStringLiteral("table file '%1' %2").arg(path, reason));
    BSRef<IBSSwPoints> table = cls->Create();
    // Any file reads as a table; one without a single base time (an empty file, another kind of file)
    // would answer 0 points to everything as if that were the result.
    if (!HasBaseTimes(*table)) {
        return TCliValue<BSRef<IBSSwPoints>>::Problem(
            QStringLiteral("table file '%1' holds no base times (see \"mirevo table check\")").arg(path));
    }
    return TCliValue<BSRef<IBSSwPoints>>::Read(table);
}

} // namespace

TCliValue<int> ReadCliEventText(const QString &text)
{
    if (const auto event = ReadEventArg(text))
        return TCliValue<int>::Read(*event);
    return TCliValue<int>::Problem(QStringLiteral("unknown event '%1'").arg(text));
}

TCliValue<int> ReadCliPoolText(const QString &text)
{
    if (const auto pool = ReadPoolArg(text))
        return TCliValue<int>::Read(*pool);
    return TCliValue<int>::Problem(QStringLiteral("unknown pool '%1'").arg(text));
}

TCliValue<TBSSwGender> ReadCliGenderText(const QString &text)
{
    if (const auto gender = ReadGenderArg(text))
        return TCliValue<TBSSwGender>::Read(*gender);
    return TCliValue<TBSSwGender>::Problem(QStringLiteral("unknown gender '%1'").arg(text));
}

TCliValue<int32_t> ReadCliAgeText(const QString &text)
{
    if (const auto age = ReadAgeArg(text))
        return TCliValue<int32_t>::Read(*age);
    return TCliValue<int32_t>::Problem(QStringLiteral("age '%1' is not a whole number from 1 to 99").arg(text));
}

TCliValue<TChron> ReadCliTimeText(const QString &text)
{
    if (const auto chron = ReadTypedTime(text))
        return TCliValue<TChron>::Read(*chron);
    return TCliValue<TChron>::Problem(QStringLiteral("time '%1' is not a swim time such as 50.00 or 1:02.37").arg(text));
}

TCliValue<int32_t> ReadCliPointsText(const QString &text)
{
    if (const auto points = ReadPointsArg(text))
        return TCliValue<int32_t>::Read(*points);
    return TCliValue<int32_t>::Problem(QStringLiteral("points '%1' are not a whole number, 0 or more").arg(text));
}

TCliValue<int> ReadCliEvent(const TCliOptions &options, const QString &name)
{
    // Event, time and points messages get no hint; only pool and gender carry one.
    return readOption(options, name, ReadCliEventText);
}

TCliValue<int> ReadCliPool(const TCliOptions &options, const QString &name)
{
    return withHint(readOption(options, name, ReadCliPoolText), kPoolHint);
}

TCliValue<TBSSwGender> ReadCliGender(const TCliOptions &options)
{
    return withHint(readOption(options, QStringLiteral("gender"), ReadCliGenderText), kGenderHint);
}

TCliValue<int32_t> ReadCliAge(const TCliOptions &options)
{
    // Without --age the answer is 99 rather than a problem. Of the option readers here, only age
    // cannot report a missing option.
    if (!options.has(QStringLiteral("age")))
        return TCliValue<int32_t>::Read(99);
    return ReadCliAgeText(options.value(QStringLiteral("age")));
}

TCliValue<TChron> ReadCliTime(const TCliOptions &options)
{
    return readOption(options, QStringLiteral("time"), ReadCliTimeText);
}

TCliValue<int32_t> ReadCliPoints(const TCliOptions &options)
{
    return readOption(options, QStringLiteral("points"), ReadCliPointsText);
}

QString CliTableChoiceProblem(const TCliOptions &options, const QString &name)
{
    const bool byId = options.has(name);
    const bool byFile = options.has(fileOption(name));
    // "Both" is tested before "neither". For example, --table 3 --table-file t.txt gives "give
    // either --table or --table-file, not both".
    if (byId && byFile)
        return QStringLiteral("give either --%1 or --%2, not both").arg(name, fileOption(name));
    if (!byId && !byFile)
        return QStringLiteral("missing --%1 (or --%2)").arg(name, fileOption(name));
    return {};
}

TCliValue<BSRef<IBSSwPoints>> ReadCliTable(const TCliOptions &options, const TBSSwPointTableController &tables,
                                           const QString &name)
{
    // The choice check is repeated here so that ReadCliTable also works when called alone. Once it
    // passes, exactly one option is present, and the test on --NAME picks between the ID and the
    // file.
    if (const QString problem = CliTableChoiceProblem(options, name); !problem.isEmpty())
        return TCliValue<BSRef<IBSSwPoints>>::Problem(problem);
    return options.has(name) ? tableById(tables, options.value(name)) : tableFromFile(options.value(fileOption(name)));
}

bool HasCliTable(const TCliOptions &options, const QString &name)
{
    return options.has(name) || options.has(fileOption(name));
}

QList<TCliOption> CliTableOptions(const QString &name)
{
    // The order is --NAME, then --NAME-file; callers put their own options after these.
    return {{name}, {fileOption(name)}};
}
