/*
 * Implements the points and time commands, which share one path. Each reads its options, answers
 * help, builds a calculation request from the options and the repository, runs Calculate and
 * prints the calculator's history line. The help text is put together from the command's own head,
 * the shared option list and the line for the command's input value.
 */
#include "cli/clicalc.h"

#include "cli/clioptions.h"
#include "cli/clirequest.h"
#include "cli/clivalues.h"

#include <QByteArray>

namespace {

const char *const kCalcOptions =
    "  --table ID          the point table (see \"mirevo tables\")\n"
    "  --table-file PATH   use the table text in PATH instead of --table\n"
    "  --event EVENT       the event row 0..33 or its name, such as \"100m Freestyle\" or\n"
    "                      \"4 x 100m Medley Relay\" (any case)\n"
    "  --pool POOL         25m, 50m, 25y, 33m, 16m or the pool row 0..4\n"
    "  --gender GENDER     men (m), women (w) or mixed (x)\n"
    "  --age AGE           1..99; 99, the default, means no age group\n";

const char *const kPointsHelp = "Usage: mirevo points --table ID --event EVENT --pool POOL --gender GENDER [--age AGE] --time TIME\n"
                                "Prints the calculator's history line for the points a swim time earns:\n"
                                "  FINA 2004;100m Freestyle;Men;99;50.00;901 Pt.\n"
                                "\n"
                                "Options:\n";
const char *const kPointsOption = "  --time TIME         the swim time: 50.00, 1:02.37; NT for no time\n"
                                  "  -h, --help          show this help\n";

const char *const kTimeHelp = "Usage: mirevo time --table ID --event EVENT --pool POOL --gender GENDER [--age AGE] --points N\n"
                              "Prints the calculator's history line for the slowest time that earns N points:\n"
                              "  FINA 2004;100m Freestyle;Men;99;48.30;1000 Pt.\n"
                              "The time is empty when the table has none. Points above 1100 count as 1100.\n"
                              "\n"
                              "Options:\n";
const char *const kTimeOption = "  --points N          the points, a whole number 0 or more\n"
                                "  -h, --help          show this help\n";

// "points" (pointsMode false) and "time" (pointsMode true).
int runCalculation(bool pointsMode, const QStringList &args, TCliContext &context)
{
    // The option the command reads as its input: --points for the time command and --time for the
    // points command.
    const QString valueName = pointsMode ? QStringLiteral("points") : QStringLiteral("time");
    const TCliOptions options = ReadCliOptions(args, CliCalcOptions(valueName));
    // pointsMode true means the points are given and the time is sought, which is the time
    // command, so it takes kTimeHelp.
    const QByteArray help = QByteArray(pointsMode ? kTimeHelp : kPointsHelp) + kCalcOptions
                            + (pointsMode ? kTimeOption : kPointsOption);
    // Help and option errors end the command before the table or the values are read.
    if (const auto answer = CliAnswerBeforeRun(options, help.constData(), 0, context.out, context.err))
        return *answer;
    const auto request = ReadCliCalcRequest(options, context.tables, pointsMode);
    // Any unreadable value or unknown table in the request is a usage failure carrying the
    // request's own message.
    if (!request)
        return CliUsageFailure(context.err, request.problem);
    const TCalcInput &input = request->input;
    const TCalcOutput output = Calculate(*request->table, input);
    // The history line shows both the time and the points, one given and one computed, as in "FINA
    // 2004;100m Freestyle;Men;99;50.00;901 Pt.".
    WriteCliText(context.out, HistoryLine(request->table->ShortName(), EventDisplayName(input.eventRow),
                                     GenderDisplayName(input.gender), input.age, output.chron, output.points)
                             + QLatin1Char('\n'));
    return CliOk;
}

} // namespace

int RunPointsCommand(const QStringList &args, TCliContext &context)
{
    // The points command: a time is given and the points it earns are printed.
    return runCalculation(false, args, context);
}

int RunTimeCommand(const QStringList &args, TCliContext &context)
{
    // The time command: the points are given and the slowest time that earns them is printed.
    return runCalculation(true, args, context);
}
