#include "cli/cliexplain.h"

#include "calculator/calcexplanation.h"
#include "cli/cli.h"
#include "cli/clioptions.h"
#include "cli/clirequest.h"
#include "cli/clivalues.h"
#include "cli/explainfields.h"
#include "domain/calculatorevents.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"

namespace {

const char *const kExplainHelp =
    "Usage: mirevo explain --table ID --event EVENT --pool POOL --gender GENDER [--age AGE]\n"
    "                      (--time TIME | --points N) [--json]\n"
    "Explains a calculation of \"mirevo points\" (with --time) or \"mirevo time\" (with --points): the table\n"
    "section and base time used, the formula, the value before rounding and the rule that made the points\n"
    "of it, or why the result is 0; the band of times in hundredths that earn the points; and the equivalent\n"
    "times in the table's other pools. One \"key: value\" line each, or one JSON object with --json.\n"
    "\n"
    "Options:\n"
    "  --table ID          the point table (see \"mirevo tables\")\n"
    "  --table-file PATH   use the table text in PATH instead of --table\n"
    "  --event EVENT       the event row 0..33 or its name, such as \"100m Freestyle\"\n"
    "  --pool POOL         25m, 50m, 25y, 33m, 16m or the pool row 0..4\n"
    "  --gender GENDER     men (m), women (w) or mixed (x)\n"
    "  --age AGE           1..99; 99, the default, means no age group\n"
    "  --time TIME         the swim time to explain the points of: 50.00, 1:02.37\n"
    "  --points N          the points to explain the time of (above 1100 count as 1100)\n"
    "  --json              write one JSON object\n"
    "  -h, --help          show this help\n";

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

// The built-in English catalogue, whose texts the sentences of the command line take.
const TLanguage &englishCatalogue()
{
    static TLanguage english;
    static const bool loaded = [] {
        english.LoadFromStrings(BuiltInCatalogueLines());
        return true;
    }();
    (void)loaded;
    return english;
}

// Takes "--json" out of the arguments.
QStringList withoutJson(const QStringList &args, bool *json)
{
    QStringList rest;
    *json = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--json"))
            *json = true;
        else
            rest << arg;
    }
    return rest;
}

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

void writeFields(QIODevice &out, const TExplainFields &fields, bool json)
{
    WriteCliText(out, json ? FieldsAsJson(fields) : FieldsAsLines(fields));
}

} // namespace

int RunExplain(const QStringList &allArgs, QIODevice &out, QIODevice &err)
{
    bool json = false;
    const QStringList args = withoutJson(allArgs, &json);
    QStringList names = CliCalcOptionNames(QStringLiteral("time"));
    names << QStringLiteral("points");
    const TCliOptions options = ReadCliOptions(args, names);
    if (const auto answer = CliAnswerBeforeRun(options, kExplainHelp, 0, out, err))
        return *answer;
    const bool hasTime = options.values.contains(QStringLiteral("time"));
    const bool pointsMode = options.values.contains(QStringLiteral("points"));
    if (hasTime == pointsMode)
        return CliUsageFailure(err, hasTime ? QStringLiteral("give either --time or --points, not both")
                                            : QStringLiteral("missing --time (or --points)"));
    const auto request = ReadCliCalcRequest(options, pointsMode, err);
    if (!request)
        return CliUsageError;

    const TCalcInput &input = request->input;
    const TCalcOutput output = Calculate(*request->table, input);
    const TCalcExplanation calc = ExplainCalculation(*request->table, input, output);
    const TLanguage &catalogue = englishCatalogue();
    const QStringList sentences = CalcExplanationLines(calc, input.eventRow, catalogue);

    TExplainFields fields{qMakePair(QStringLiteral("event"), QVariant(EventDisplayName(input.eventRow)))};
    fields << ExplanationFields(calc.explanation, input.eventRow, SentencesAsOneLine(sentences), catalogue);
    fields << EquivalentFields(calc.equivalents, calc.swimTime);
    writeFields(out, fields, json);
    return CliOk;
}

int RunConvert(const QStringList &allArgs, QIODevice &out, QIODevice &err)
{
    bool json = false;
    const QStringList args = withoutJson(allArgs, &json);
    const TCliOptions options = ReadCliOptions(
        args, {QStringLiteral("table"), QStringLiteral("table-file"), QStringLiteral("event"), QStringLiteral("gender"),
               QStringLiteral("time"), QStringLiteral("from-pool"), QStringLiteral("to-pool"), QStringLiteral("score-table"),
               QStringLiteral("score-table-file"), QStringLiteral("age")});
    if (const auto answer = CliAnswerBeforeRun(options, kConvertHelp, 0, out, err))
        return *answer;
    if (!HasCliTable(options, QStringLiteral("table")))
        return CliUsageFailure(err, QStringLiteral("missing --table (or --table-file)"));
    for (const char *name : {"event", "gender", "time", "from-pool", "to-pool"})
        if (!options.values.contains(QLatin1String(name)))
            return CliUsageFailure(err, QStringLiteral("missing --%1").arg(QLatin1String(name)));

    const QString eventText = options.values.value(QStringLiteral("event"));
    const auto event = ReadEventArg(eventText);
    if (!event)
        return CliUsageFailure(err, QStringLiteral("unknown event '%1'").arg(eventText));
    const QString genderText = options.values.value(QStringLiteral("gender"));
    const auto gender = ReadGenderArg(genderText);
    if (!gender)
        return CliUsageFailure(err, QStringLiteral("unknown gender '%1' (use men, women or mixed)").arg(genderText));
    const QString timeText = options.values.value(QStringLiteral("time"));
    const auto chron = ReadTypedTime(timeText);
    if (!chron)
        return CliUsageFailure(err, QStringLiteral("time '%1' is not a swim time such as 50.00 or 1:02.37").arg(timeText));
    std::optional<int> pools[2];
    const char *const poolOptions[2] = {"from-pool", "to-pool"};
    for (int i = 0; i < 2; ++i) {
        const QString poolText = options.values.value(QLatin1String(poolOptions[i]));
        pools[i] = ReadPoolArg(poolText);
        if (!pools[i])
            return CliUsageFailure(
                err, QStringLiteral("unknown pool '%1' (use 25m, 50m, 25y, 33m, 16m or 0..4)").arg(poolText));
    }
    int32_t age = 99;
    if (options.values.contains(QStringLiteral("age"))) {
        const QString ageText = options.values.value(QStringLiteral("age"));
        const auto read = ReadAgeArg(ageText);
        if (!read)
            return CliUsageFailure(err, QStringLiteral("age '%1' is not a whole number from 1 to 99").arg(ageText));
        age = *read;
    }
    QString tableError;
    const BSRef<IBSSwPoints> table = OpenCliTable(options, &tableError);
    if (!table)
        return CliUsageFailure(err, tableError);
    const bool scored = HasCliTable(options, QStringLiteral("score-table"));
    BSRef<IBSSwPoints> scoreTable;
    if (scored) {
        scoreTable = OpenCliTable(options, &tableError, QStringLiteral("score-table"));
        if (!scoreTable)
            return CliUsageFailure(err, tableError);
    }

    const BSRef<IBSSwSwimStyle> style = EventStyle(*event);
    const TBSSwTime time = ChronToSwimTime(*chron);
    const TBSSwCourse from = PoolCourse(*pools[0]);
    const TBSSwCourse to = PoolCourse(*pools[1]);
    TBSSwTableStep step;
    if (scored)
        step = ScoreEquivalentTime(*table, *scoreTable, *style, *gender, age, time, from, to);
    else
        step.equivalent = EquivalentTime(*table, *style, *gender, age, time, from, to);

    const TBSSwEquivalentTime &equivalent = step.equivalent;
    const bool hasTime = equivalent.state == TBSSwEquivalentState::Converted
                         || equivalent.state == TBSSwEquivalentState::SameBaseTime;
    const auto tableName = [](const IBSSwPoints &t) { return (t.Name() + QLatin1Char(' ') + t.Version()).trimmed(); };
    TExplainFields fields;
    fields << qMakePair(QStringLiteral("table"), QVariant(tableName(*table)));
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
    if (scored) {
        fields << qMakePair(QStringLiteral("score_table"), QVariant(tableName(*scoreTable)));
        fields << qMakePair(QStringLiteral("score_points"), QVariant(step.points));
    }
    writeFields(out, fields, json);
    return CliOk;
}
