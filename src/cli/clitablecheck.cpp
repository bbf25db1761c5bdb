/*
 * Runs the "table check" command: it reads the options, answers help or a bad command line, makes
 * sure the file can be opened, then checks the table file and adds a note on how its ID stands
 * among the loaded tables before printing the report. The exit status follows only from whether
 * the check found the table usable.
 */
#include "cli/clitablecheck.h"

#include "cli/clioptions.h"
#include "tablefiles/importtarget.h"
#include "tablefiles/tablecheck.h"

#include <QFile>

namespace {

const char *const kCheckHelp =
    "Usage: mirevo table check FILE\n"
    "Reads a table file and tells what a user would want to know before using it: the table's name, ID\n"
    "and formula; its sections, each with the number of events and of those with a base time, and the\n"
    "lines without a value; then the problems that make it unusable (no base time at all, a key that is\n"
    "no event, a value that is no time, age groups of one pool and gender that overlap, a section or key\n"
    "given twice, a line that is not read) and notes (no ID, an unknown formula; whether its ID is free,\n"
    "fills a built-in table that ships without base times, or is taken, so that the file is skipped).\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n"
    "\n"
    "Exit status: 0 the table is usable, 2 it is not (or bad command line, or the file cannot be read).\n";

} // namespace

int RunTableCheckCommand(const QStringList &args, TCliContext &context)
{
    const TCliOptions options = ReadCliOptions(args, {});
    if (const auto answer = CliAnswerBeforeRun(options, kCheckHelp, 1, context.out, context.err))
        return *answer;
    if (options.positional.isEmpty())
        return CliUsageFailure(context.err, QStringLiteral("missing the table file"));
    const QString path = options.positional.first();
    // Opening the file here first reports a missing or unreadable file as a usage failure with the
    // system's reason, before the check reads it.
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return CliUsageFailure(context.err, QStringLiteral("cannot read '%1': %2").arg(path, file.errorString()));
    TTableCheck check = CheckTableFile(path);
    if (const QString use = TableIdUseText(context.tables, check.id, path); !use.isEmpty())
        check.notes.append({0, use});
    WriteCliText(context.out, TableCheckReport(check).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Notes never change the status: only what Usable() says about the check turns the exit status
    // into CliUsageError.
    return check.Usable() ? CliOk : CliUsageError;
}
