/*
 * Holds the table of commands that the command line dispatches on, and the lookups over it.
 * kCommands is a fixed array, and CliCommands answers it in that same order. FindCliCommand by
 * name compares each entry's name exactly. The argument-list form tries the first argument alone,
 * then the first two joined by a space, so that names of two words such as "table import" are
 * found. CliCommandSecondWords scans the same array for names that begin with a given word and a
 * space.
 */
#include "cli/clicommands.h"

#include "cli/clibatch.h"
#include "cli/clicalc.h"
#include "cli/cliconvert.h"
#include "cli/cliexplain.h"
#include "cli/cliprint.h"
#include "cli/cliscore.h"
#include "cli/clitablecheck.h"
#include "cli/clitableexport.h"
#include "cli/clitableimport.h"
#include "cli/clitables.h"

#include <QString>

namespace {

// Designated initializers leave needsGuiFor null on every entry except "score", so for all the
// others needsGui alone decides. The order of the entries is the order CliCommands answers.
const TCliCommand kCommands[] = {
    {.name = "tables", .arguments = "[--long]",
     .summary = "list the point tables: the ID, a tab, the name (--long: origin, base times)",
     .needsGui = false, .run = RunTablesCommand},
    {.name = "points", .arguments = "", .summary = "the points a swim time earns", .needsGui = false, .run = RunPointsCommand},
    {.name = "time", .arguments = "", .summary = "the swim time that earns a number of points", .needsGui = false,
     .run = RunTimeCommand},
    {.name = "batch", .arguments = "[FILE]", .summary = "calculate every row of a CSV file (or of standard input)",
     .needsGui = false, .run = RunBatchCommand},
    {.name = "explain", .arguments = "",
     .summary = "why a calculation gives its points or time: section, base time, formula, rule", .needsGui = false,
     .run = RunExplainCommand},
    {.name = "convert", .arguments = "",
     .summary = "the time in another pool that earns the same points, and its score in a second table",
     .needsGui = false, .run = RunConvertCommand},
    {.name = "print", .arguments = "", .summary = "print a point table to a PDF file, an HTML page or a printer",
     .needsGui = true, .run = RunPrintCommand},
    {.name = "score", .arguments = "FILE",
     .summary = "score every swim of a LENEX result file under one or more tables: CSV, JSON, PDF, HTML",
     .needsGui = false, .run = RunScoreCommand, .needsGuiFor = ScoreNeedsGui},
    {.name = "table import", .arguments = "FILE.csv --id ID",
     .summary = "a CSV list of base times as a table file in the user's table folder", .needsGui = false,
     .run = RunTableImportCommand},
    {.name = "table export", .arguments = "ID", .summary = "a table's base times as the CSV list the import reads",
     .needsGui = false, .run = RunTableExportCommand},
    {.name = "table check", .arguments = "FILE", .summary = "what a table file holds, and whether it is usable",
     .needsGui = false, .run = RunTableCheckCommand},
};

} // namespace

std::span<const TCliCommand> CliCommands()
{
    return kCommands;
}

const TCliCommand *FindCliCommand(const QString &name)
{
    // A linear scan in which the first entry whose name matches wins, so a second entry with the
    // same name would never be found.
    for (const TCliCommand &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

const TCliCommand *FindCliCommand(const QStringList &args, qsizetype *words)
{
    if (args.isEmpty())
        return nullptr;
    // A one-word name is tried first. For "table import", "table" matches no entry, so the first
    // two arguments are joined into "table import" and taken becomes 2.
    const TCliCommand *command = FindCliCommand(args.first());
    qsizetype taken = 1;
    if (!command && args.size() > 1) {
        command = FindCliCommand(args.at(0) + QLatin1Char(' ') + args.at(1));
        taken = 2;
    }
    // When nothing is found, *words is left as the caller set it.
    if (command && words)
        *words = taken;
    return command;
}

QStringList CliCommandSecondWords(const QString &firstWord)
{
    QStringList names;
    for (const TCliCommand &command : kCommands) {
        const QString name = QString::fromUtf8(command.name);
        // The space keeps "tables" from matching the word "table": only "table import", "table
        // export" and "table check" begin with "table ".
        if (name.startsWith(firstWord + QLatin1Char(' ')))
            names << name;
    }
    return names;
}
