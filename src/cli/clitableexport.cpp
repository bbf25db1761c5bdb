/*
 * Runs the "table export" command: it reads the options, looks up the table by its ID in the
 * loaded tables, and checks the --csv destination folder before any work. It then collects the
 * table's base times, warns on standard error about what the list leaves out, and writes the CSV
 * to standard output or to the --csv file.
 */
#include "cli/clitableexport.h"

#include "cli/clioptions.h"
#include "cli/clivalues.h"
#include "points/controller.h"
#include "tablefiles/basetimesexport.h"

#include <QFileInfo>

namespace {

const char *const kExportHelp =
    "Usage: mirevo table export ID [--csv OUT]\n"
    "Writes the base times of the table with that ID (see \"mirevo tables\") as the CSV list that\n"
    "\"mirevo table import\" reads: pool,gender,age_from,age_to,event,time (and time2 for tables with a\n"
    "second base time), one row per event of every section, in the table's order. Importing the list\n"
    "again gives the same table. What a list cannot carry (a line whose key is no event, a section that\n"
    "is never used) is named on standard error.\n"
    "\n"
    "Options:\n"
    "  --csv OUT   write the list to OUT (whole: a file there stays as it was until the new one is\n"
    "              complete) instead of standard output\n"
    "  -h, --help  show this help\n"
    "\n"
    "Exit status: 0 written, 1 OUT could not be written, 2 bad command line or unknown table.\n";

} // namespace

int RunTableExportCommand(const QStringList &args, TCliContext &context)
{
    const TCliOptions options = ReadCliOptions(args, {{QStringLiteral("csv")}});
    if (const auto answer = CliAnswerBeforeRun(options, kExportHelp, 1, context.out, context.err))
        return *answer;
    if (options.positional.isEmpty())
        return CliUsageFailure(context.err, QStringLiteral("missing the table's ID (see \"mirevo tables\")"));
    const QString idText = options.positional.first();
    const auto id = ReadTableIdArg(idText);
    // FindClass is asked only when the text reads as a number, so "abc" and an unknown number both
    // end up as the same "unknown table" failure.
    const TBSSwPointTableClassRef cls = id ? context.tables.FindClass(*id) : nullptr;
    if (!cls)
        return CliUsageFailure(context.err, QStringLiteral("unknown table '%1' (see \"mirevo tables\")").arg(idText));
    const QString out = options.value(QStringLiteral("csv"));
    // With --csv given, an empty value or a folder that is not a directory is refused before the
    // base times are gathered. For example, "--csv /no/such/dir/out.csv" names "/no/such/dir".
    if (options.has(QStringLiteral("csv"))) {
        const QString folder = QFileInfo(out).absolutePath();
        if (out.isEmpty() || !QFileInfo(folder).isDir())
            return CliOutputFailure(context.err, QStringLiteral("cannot write '%1': the folder '%2' does not exist").arg(out, folder));
    }

    const TBaseTimesOfTable baseTimes = BaseTimesOfTable(*cls);
    // A table without base times leaves out every section: one line says so.
    if (baseTimes.list.empty())
        WriteCliMessage(context.err, QStringLiteral("mirevo: warning: %1 has no base times\n")
                                      .arg((cls->Name() + QLatin1Char(' ') + cls->Version()).trimmed()));
    else
        for (const TTableProblem &leftOut : baseTimes.leftOut)
            WriteCliMessage(context.err, QStringLiteral("mirevo: warning: ") + leftOut.Text() + QLatin1Char('\n'));
    // Here out is empty only when --csv was not given, because an empty --csv value has already
    // been refused above.
    if (out.isEmpty()) {
        WriteCliText(context.out, BaseTimesCsvText(baseTimes.list));
        return CliOk;
    }
    TTableProblem error;
    // On failure, WriteBaseTimesCsvFile fills error, and its text becomes the message for exit
    // status 1.
    if (!WriteBaseTimesCsvFile(baseTimes.list, out, &error))
        return CliOutputFailure(context.err, error.Text());
    return CliOk;
}
