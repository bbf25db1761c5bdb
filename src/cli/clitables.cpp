/*
 * Runs the "tables" command, which lists the loaded point tables on standard output. By default
 * each row of the registry's point table list is printed as key and text; with --long each table's
 * data state, found against the default table locations under the program folder, is printed as
 * one line.
 */
#include "cli/clitables.h"

#include "cli/clioptions.h"
#include "points/controller.h"
#include "settings/programpaths.h"
#include "tablefiles/tabledatastate.h"

namespace {

const char *const kTablesHelp =
    "Usage: mirevo tables [--long]\n"
    "Lists the point tables, one per line: the ID, a tab and the name, sorted by name.\n"
    "\n"
    "Options:\n"
    "  --long      add, each after a tab, where the table comes from (built-in, shipped file or user file,\n"
    "              with the file's path) and how many base times it holds:\n"
    "                3000<tab>FINA Point Scoring 2004<tab>built-in<tab>134 base times\n"
    "              A built-in table that takes its base times from a file says so: \"built-in, base times\n"
    "              from user file PATH\". A table with 0 base times answers 0 points to every time.\n"
    "  -h, --help  show this help\n";

} // namespace

int RunTablesCommand(const QStringList &args, TCliContext &context)
{
    // --long is a switch that takes no value; it is the only option besides help.
    const TCliOptions options = ReadCliOptions(args, {{QStringLiteral("long"), TCliOption::Switch}});
    if (const auto answer = CliAnswerBeforeRun(options, kTablesHelp, 0, context.out, context.err))
        return *answer;
    QString text;
    if (options.has(QStringLiteral("long"))) {
        // The locations are derived from the program folder only for --long, since only those
        // lines name where each table comes from.
        const TTableLocations locations = DefaultTableLocations(ProgramPaths().programFolder());
        for (const TTableDataState &state : TableDataStates(context.tables, locations))
            text += TableDataStateLine(state) + QLatin1Char('\n');
    } else {
        const BSRef<IBSLookupItems> list = context.tables.GetPointTableList();
        // Each line is the list entry's key, a tab and its text, in the order GetPointTableList
        // gives them.
        for (int i = 0; i < list->Count(); ++i)
            text += QStringLiteral("%1\t%2\n").arg(list->Key(i)).arg(list->Text(i));
    }
    WriteCliText(context.out, text);
    return CliOk;
}
