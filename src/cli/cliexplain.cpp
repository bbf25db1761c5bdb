/*
 * Runs the "explain" command. It reads one calculation request, by time or by points, calculates
 * it, and turns the calculation's explanation into named fields written as text or JSON. The
 * sentences are taken from the built-in English catalogue, which is loaded once per process. The
 * command line's explanation therefore stays in English whatever the interface language is.
 */
#include "cli/cliexplain.h"

#include "calculator/calcexplanation.h"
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

// The built-in English catalogue, whose texts the sentences of the command line take.
const TLanguage &englishCatalogue()
{
    // Function-local statics: the lambda that fills the catalogue runs once, when loaded is first
    // initialised. Every later call answers the same object, already filled.
    static TLanguage english;
    static const bool loaded = [] {
        english.LoadFromStrings(BuiltInCatalogueLines());
        return true;
    }();
    (void)loaded;
    return english;
}

} // namespace

int RunExplainCommand(const QStringList &args, TCliContext &context)
{
    // --time comes with the calculation options and --points is added here, so both parse, and the
    // mode is decided afterwards.
    const TCliOptions options = ReadCliOptions(
        args, CliCalcOptions(QStringLiteral("time"))
                  + QList<TCliOption>{{QStringLiteral("points")}, {QStringLiteral("json"), TCliOption::Switch}});
    if (const auto answer = CliAnswerBeforeRun(options, kExplainHelp, 0, context.out, context.err))
        return *answer;
    const bool hasTime = options.has(QStringLiteral("time"));
    const bool pointsMode = options.has(QStringLiteral("points"));
    // Exactly one of the two must be given. Equal flags mean both were given (hasTime true) or
    // neither was, and the message names which case it is.
    if (hasTime == pointsMode)
        return CliUsageFailure(context.err, hasTime ? QStringLiteral("give either --time or --points, not both")
                                               : QStringLiteral("missing --time (or --points)"));
    // pointsMode tells the request reader whether the input is the points (a "time" calculation)
    // or the time (a "points" calculation).
    const auto request = ReadCliCalcRequest(options, context.tables, pointsMode);
    if (!request)
        return CliUsageFailure(context.err, request.problem);

    const TCalcInput &input = request->input;
    // The output is handed to ExplainCalculation together with the input and the table it came
    // from.
    const TCalcOutput output = Calculate(*request->table, input);
    const TCalcExplanation calc = ExplainCalculation(*request->table, input, output);
    const TLanguage &catalogue = englishCatalogue();
    const QStringList sentences = CalcExplanationLines(calc, input.eventRow, catalogue);

    // The event name leads the fields. The explanation follows, with its sentences joined into one
    // line, and then the equivalent times in the table's other pools.
    TExplainFields fields{qMakePair(QStringLiteral("event"), QVariant(EventDisplayName(input.eventRow)))};
    fields << ExplanationFields(calc.explanation, input.eventRow, SentencesAsOneLine(sentences), catalogue);
    fields << EquivalentFields(calc.equivalents, calc.swimTime);
    WriteCliFields(context.out, fields, options.has(QStringLiteral("json")));
    return CliOk;
}

