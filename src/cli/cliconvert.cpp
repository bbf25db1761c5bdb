/*
 * Runs the "convert" command. It reads one swim and two pools, asks the points code for the time
 * in the second pool that earns the same points as in the first, and can score that time under a
 * second table. The options are read in one pass against a list that joins the first table's
 * choice, the swim fields and a second table choice under the "score-table" name. Each value is
 * then read in turn, and the first failure ends the run with a usage error. The result goes out as
 * named fields, text or JSON, through WriteCliFields.
 */
#include "cli/cliconvert.h"

#include "cli/clioptions.h"
#include "cli/clireaders.h"
#include "cli/clivalues.h"
#include "cli/explainfields.h"
#include "domain/calculatorevents.h"
#include "points/equivalents.h"

namespace {

const char *const kConvertHelp =
    "Usage: mirevo convert --table ID --event EVENT --gender GENDER --time TIME --from-pool POOL\n"
    "                      --to-pool POOL [--score-table ID] [--age AGE] [--json]\n"
    "Prints the time that earns in --to-pool the points TIME earns in --from-pool under the table: the\n"
    "slowest such time, as \"mirevo time\" gives it. With --score-table, that time (in hundredths, as\n"
    "written) is scored under the second table in --to-pool. The age applies to both tables.\n"
    "state is converted, same_base_time (the table has one base time for both pools), no_points (the time\n"
    "earns nothing) or no_base_time (the table has none for --to-pool).\n"
    "\n"
    "Options:\n"
    "  --table ID          the table that converts (see \"mirevo tables\")\n"
    "  --table-file PATH   use the table text in PATH instead of --table\n"
    "  --event EVENT       the event row 0..33 or its name, such as \"100m Freestyle\"\n"
    "  --gender GENDER     men (m), women (w) or mixed (x)\n"
    "  --time TIME         the swim time: 50.00, 1:02.37\n"
    "  --from-pool POOL    where the time was swum: 25m, 50m, 25y, 33m, 16m or 0..4\n"
    "  --to-pool POOL      the pool to convert to\n"
    "  --score-table ID    the table that scores the converted time\n"
    "  --score-table-file PATH\n"
    "                      use the table text in PATH instead of --score-table\n"
    "  --age AGE           1..99; 99, the default, means no age group\n"
    "  --json              write one JSON object\n"
    "  -h, --help          show this help\n";

// Maps each equivalence state to the keyword the help text lists. The empty answer after the
// switch is reached only for a value outside the four named cases.
QString stateKeyword(TBSSwEquivalentState state)
{
    switch (state) {
    case TBSSwEquivalentState::Converted:
        return QStringLiteral("converted");
    case TBSSwEquivalentState::NoPoints:
        return QStringLiteral("no_points");
    case TBSSwEquivalentState::NoBaseTime:
        return QStringLiteral("no_base_time");
    case TBSSwEquivalentState::SameBaseTime:
        return QStringLiteral("same_base_time");
    }
    return {};
}

} // namespace

int RunConvertCommand(const QStringList &args, TCliContext &context)
{
    // CliTableOptions is added twice, once under its default name and once under "score-table".
    // That is how the help's --score-table and --score-table-file are accepted beside --table and
    // --table-file in the same pass.
    const TCliOptions options = ReadCliOptions(
        args, CliTableOptions()
                  + QList<TCliOption>{{QStringLiteral("event")}, {QStringLiteral("gender")}, {QStringLiteral("time")},
                                      {QStringLiteral("from-pool")}, {QStringLiteral("to-pool")}, {QStringLiteral("age")},
                                      {QStringLiteral("json"), TCliOption::Switch}}
                  + CliTableOptions(QStringLiteral("score-table")));
    // maxPositional is 0, so any positional argument fails. Bad options and help are answered
    // here, before any value is checked.
    if (const auto answer = CliAnswerBeforeRun(options, kConvertHelp, 0, context.out, context.err))
        return *answer;
    // The main table is checked before the missing options, so a command line that lacks both
    // reports the table problem.
    if (!HasCliTable(options, QStringLiteral("table")))
        return CliUsageFailure(context.err, CliTableChoiceProblem(options));
    const QString missing = MissingCliOption(options, {QStringLiteral("event"), QStringLiteral("gender"), QStringLiteral("time"),
                                                       QStringLiteral("from-pool"), QStringLiteral("to-pool")});
    if (!missing.isEmpty())
        return CliUsageFailure(context.err, missing);

    const auto event = ReadCliEvent(options);
    if (!event)
        return CliUsageFailure(context.err, event.problem);
    const auto gender = ReadCliGender(options);
    if (!gender)
        return CliUsageFailure(context.err, gender.problem);
    // chron holds the parsed --time. It becomes a swim time only after every other value has been
    // read and checked.
    const auto chron = ReadCliTime(options);
    if (!chron)
        return CliUsageFailure(context.err, chron.problem);
    const auto fromPool = ReadCliPool(options, QStringLiteral("from-pool"));
    if (!fromPool)
        return CliUsageFailure(context.err, fromPool.problem);
    const auto toPool = ReadCliPool(options, QStringLiteral("to-pool"));
    if (!toPool)
        return CliUsageFailure(context.err, toPool.problem);
    const auto ageRead = ReadCliAge(options);
    if (!ageRead)
        return CliUsageFailure(context.err, ageRead.problem);
    // The same age is passed both to the conversion and, when there is one, to the score under the
    // second table.
    const int32_t age = *ageRead;
    const auto table = ReadCliTable(options, context.tables);
    if (!table)
        return CliUsageFailure(context.err, table.problem);
    // The score table is read only when one was named. Otherwise scoreTable stays empty, and every
    // later use of it is guarded by scored.
    const bool scored = HasCliTable(options, QStringLiteral("score-table"));
    BSRef<IBSSwPoints> scoreTable;
    if (scored) {
        const auto read = ReadCliTable(options, context.tables, QStringLiteral("score-table"));
        if (!read)
            return CliUsageFailure(context.err, read.problem);
        scoreTable = *read;
    }

    const BSRef<IBSSwSwimStyle> style = EventStyle(*event);
    const TBSSwTime time = ChronToSwimTime(*chron);
    const TBSSwCourse from = PoolCourse(*fromPool);
    const TBSSwCourse to = PoolCourse(*toPool);
    TBSSwTableStep step;
    // With a score table, ScoreEquivalentTime fills both step.equivalent and step.points. Without
    // one, only step.equivalent is set, and step.points is never written out.
    if (scored)
        step = ScoreEquivalentTime(**table, *scoreTable, *style, *gender, age, time, from, to);
    else
        step.equivalent = EquivalentTime(**table, *style, *gender, age, time, from, to);

    const TBSSwEquivalentTime &equivalent = step.equivalent;
    // A time exists only in these two states. For no_points and no_base_time, equivalent_time is
    // written as an empty text and equivalent_time_ms as 0, so every state still writes the same
    // keys.
    const bool hasTime = equivalent.state == TBSSwEquivalentState::Converted
                         || equivalent.state == TBSSwEquivalentState::SameBaseTime;
    // Name and version are joined by a space and trimmed, so an empty version leaves no trailing
    // space.
    const auto tableName = [](const IBSSwPoints &t) { return (t.Name() + QLatin1Char(' ') + t.Version()).trimmed(); };
    TExplainFields fields;
    // Each pair is a key and its value as WriteCliFields receives them. The pools are written back
    // through CoursePoolArg from the course, not as typed, so "0" given for a pool comes out as
    // that pool's argument name.
    fields << qMakePair(QStringLiteral("table"), QVariant(tableName(**table)));
    fields << qMakePair(QStringLiteral("event"), QVariant(EventDisplayName(*event)));
    fields << qMakePair(QStringLiteral("gender"), QVariant(GenderDisplayName(*gender)));
    fields << qMakePair(QStringLiteral("age"), QVariant(age));
    fields << qMakePair(QStringLiteral("from_pool"), QVariant(CoursePoolArg(from)));
    fields << qMakePair(QStringLiteral("time"), QVariant(BSSwTimeToStr(time, false)));
    fields << qMakePair(QStringLiteral("points"), QVariant(equivalent.points));
    fields << qMakePair(QStringLiteral("to_pool"), QVariant(CoursePoolArg(to)));
    fields << qMakePair(QStringLiteral("state"), QVariant(stateKeyword(equivalent.state)));
    fields << qMakePair(QStringLiteral("equivalent_time"),
                        QVariant(hasTime ? BSSwTimeToStr(equivalent.time, false) : QString()));
    fields << qMakePair(QStringLiteral("equivalent_time_ms"), QVariant(hasTime ? equivalent.time : 0));
    // The two score keys are added only when a score table was given.
    if (scored) {
        fields << qMakePair(QStringLiteral("score_table"), QVariant(tableName(*scoreTable)));
        fields << qMakePair(QStringLiteral("score_points"), QVariant(step.points));
    }
    // The --json switch alone chooses between one JSON object and "key: value" lines.
    WriteCliFields(context.out, fields, options.has(QStringLiteral("json")));
    return CliOk;
}
