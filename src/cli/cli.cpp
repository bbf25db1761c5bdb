#include "cli/cli.h"

#include "calculator/calculation.h"
#include "cli/clibatch.h"
#include "cli/cliexplain.h"
#include "cli/clioptions.h"
#include "cli/cliprint.h"
#include "cli/clirequest.h"
#include "cli/clivalues.h"
#include "config/versioninfo.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "settings/programpaths.h"

#include <QFile>
#include <QHash>
#include <QIODevice>

#include <optional>

namespace {

const char *const kMainHelp =
    "Usage: mirevo [COMMAND] [OPTIONS]\n"
    "Swim times to performance points and back, under the point tables of the program.\n"
    "\n"
    "Commands:\n"
    "  tables          list the point tables: the ID, a tab, the name\n"
    "  points          the points a swim time earns\n"
    "  time            the swim time that earns a number of points\n"
    "  batch [FILE]    calculate every row of a CSV file (or of standard input)\n"
    "  explain         why a calculation gives its points or time: section, base time, formula, rule\n"
    "  convert         the time in another pool that earns the same points, and its score in a second table\n"
    "  print           print a point table to a PDF file, an HTML page or a printer\n"
    "\n"
    "  -h, --help      show this help\n"
    "  --version       show the program's version\n"
    "\n"
    "Run \"mirevo COMMAND --help\" for the options of a command. Without a command (also with\n"
    "-CONFIG FILE or the options of the window system) the calculator window opens.\n"
    "\n"
    "Tables are built in; more are read from *.txt table files in \"tables\" next to the program and in\n"
    "$XDG_DATA_HOME/Mirevo/tables (their header needs ID=, a whole number above 0).\n"
    "\n"
    "Exit status: 0 done, 1 some batch rows failed or the printout could not be written, 2 bad command\n"
    "line, unreadable file or unknown printer.\n";

const char *const kTablesHelp = "Usage: mirevo tables\n"
                                "Lists the point tables, one per line: the ID, a tab and the name, sorted by name.\n";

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

const char *const kBatchHelp =
    "Usage: mirevo batch [FILE]\n"
    "Reads CSV rows from FILE (or standard input, also for \"-\") with the header\n"
    "  table,event,pool,gender,age,time    or    table,event,pool,gender,age,points\n"
    "(fields separated by \",\", \";\" or tabs, as the header is) and writes every row again with a column\n"
    "\"points\" (a whole number) or \"time\" (as 48.30 or 1:02.37, empty when there is none) added, in the\n"
    "same order and with the same separator. Columns take the values of \"mirevo points\";\n"
    "table is a table ID, an empty age is 99. A row that cannot be read gets an empty result and a warning\n"
    "with its line number on standard error.\n"
    "\n"
    "Exit status: 0 every row calculated, 1 some row failed, 2 no valid header or unreadable file.\n";

int runTables(const QStringList &args, QIODevice &out, QIODevice &err)
{
    if (const auto answer = CliAnswerBeforeRun(ReadCliOptions(args, {}), kTablesHelp, 0, out, err))
        return *answer;
    const BSRef<IBSLookupItems> list = Controller().GetPointTableList();
    QString text;
    for (int i = 0; i < list->Count(); ++i)
        text += QStringLiteral("%1\t%2\n").arg(list->Key(i)).arg(list->Text(i));
    WriteCliText(out, text);
    return CliOk;
}

// "points" (pointsMode false) and "time" (pointsMode true).
int runCalculation(bool pointsMode, const QStringList &args, QIODevice &out, QIODevice &err)
{
    const QString valueName = pointsMode ? QStringLiteral("points") : QStringLiteral("time");
    const TCliOptions options = ReadCliOptions(args, CliCalcOptionNames(valueName));
    const QByteArray help = QByteArray(pointsMode ? kTimeHelp : kPointsHelp) + kCalcOptions
                            + (pointsMode ? kTimeOption : kPointsOption);
    if (const auto answer = CliAnswerBeforeRun(options, help.constData(), 0, out, err))
        return *answer;
    const auto request = ReadCliCalcRequest(options, pointsMode, err);
    if (!request)
        return CliUsageError;
    const TCalcInput &input = request->input;
    const TCalcOutput output = Calculate(*request->table, input);
    WriteCliText(out, HistoryLine(request->table->ShortName(), EventDisplayName(input.eventRow),
                                  GenderDisplayName(input.gender), input.age, output.chron, output.points)
                          + QLatin1Char('\n'));
    return CliOk;
}

int runBatch(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const TCliOptions options = ReadCliOptions(args, {});
    if (const auto answer = CliAnswerBeforeRun(options, kBatchHelp, 1, out, err))
        return *answer;
    const QString path = options.positional.value(0);
    if (path.isEmpty() || path == QLatin1String("-"))
        return RunBatch(in, QStringLiteral("<stdin>"), out, err);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CliUsageFailure(err, QStringLiteral("cannot read '%1': %2").arg(path, file.errorString()));
    return RunBatch(file, path, out, err);
}

} // namespace

void PrepareCli(QIODevice &err)
{
    LoadCliVocabulary();
    RegisterTableFolders(Controller(), DefaultTableFolders(ProgramPaths().programFolder()), [&err](const QString &warning) {
        WriteCliText(err, QStringLiteral("mirevo: warning: ") + warning + QLatin1Char('\n'));
    });
}

bool CliHasCommand(const QStringList &args)
{
    if (args.isEmpty())
        return false;
    const QString &first = args.first();
    if (IsCliHelp(first) || first == QLatin1String("--version"))
        return true;
    // Options and switches belong to the window ("-CONFIG FILE", "/config FILE", Qt's "-platform NAME");
    // any other word is a command, known or not, so a mistyped one is answered here.
    return !first.startsWith(QLatin1Char('-')) && !first.startsWith(QLatin1Char('/'));
}

int RunCli(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err)
{
    if (args.isEmpty() || IsCliHelp(args.first())) {
        out.write(kMainHelp);
        return CliOk;
    }
    if (args.first() == QLatin1String("--version")) {
        const TBSVersionInfo &version = TBSVersionInfo::Build();
        // The build number also in a debug build, whose build text names no number.
        WriteCliText(out, version.ProductTitle() + QStringLiteral(", Build ") + version.VersionPart(4) + QLatin1Char('\n'));
        return CliOk;
    }
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("tables"))
        return runTables(rest, out, err);
    if (command == QLatin1String("points"))
        return runCalculation(false, rest, out, err);
    if (command == QLatin1String("time"))
        return runCalculation(true, rest, out, err);
    if (command == QLatin1String("explain"))
        return RunExplain(rest, out, err);
    if (command == QLatin1String("convert"))
        return RunConvert(rest, out, err);
    if (command == QLatin1String("batch"))
        return runBatch(rest, in, out, err);
    if (command == QLatin1String("print"))
        return RunPrintCommand(rest, out, err);
    if (command.startsWith(QLatin1Char('-')))
        return CliUsageFailure(err, QStringLiteral("unknown option '%1' (see \"mirevo --help\")").arg(command));
    return CliUsageFailure(err, QStringLiteral("unknown command '%1'; see mirevo --help").arg(command));
}
