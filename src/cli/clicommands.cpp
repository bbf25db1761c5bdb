#include "cli/clicommands.h"

#include "cli/clibatch.h"
#include "cli/clicalc.h"
#include "cli/cliconvert.h"
#include "cli/cliexplain.h"
#include "cli/cliprint.h"
#include "cli/cliscore.h"
#include "cli/clitables.h"

#include <QString>

namespace {

const TCliCommand kCommands[] = {
    {.name = "tables", .arguments = "", .summary = "list the point tables: the ID, a tab, the name",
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
};

} // namespace

std::span<const TCliCommand> CliCommands()
{
    return kCommands;
}

const TCliCommand *FindCliCommand(const QString &name)
{
    for (const TCliCommand &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}
