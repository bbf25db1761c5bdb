/*
 * Runs the "table import" command, which turns a CSV list of base times into a table file.
 * readRequest turns the options into a TImportRequest. ResolveImportTarget then decides what the
 * ID means among the loaded tables. PrepareTargetImportFile reads and checks the list against the
 * calculator's English event names, and WriteTableImport writes the file only after every check
 * has passed. Problems from the list are sorted by line and printed before the command fails. On
 * success, one line on standard output counts the base times and sections written.
 */
#include "cli/clitableimport.h"

#include "cli/clioptions.h"
#include "cli/clivalues.h"
#include "domain/calculatorevents.h"
#include "points/formulas.h"
#include "tablefiles/importtarget.h"
#include "tablefiles/tabletextwriter.h"
#include "tablefiles/usertables.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The %1 placeholder under --formula is filled with the formula keywords when the command runs, so
// the help always lists the formulas that exist.
const char *const kImportHelp =
    "Usage: mirevo table import FILE.csv --id ID [--name NAME] [--version VERSION] [--formula FORMULA]\n"
    "                           [--short-name TEXT] [--output PATH]\n"
    "Reads a list of base times saved from a spreadsheet as CSV and writes it as a table file: ID.txt in the\n"
    "user's table folder ($XDG_DATA_HOME/Mirevo/tables, usually ~/.local/share/Mirevo/tables), where the\n"
    "program finds it at its next start, or PATH. The file is written whole; a file it replaces stays as it\n"
    "was until the new one is complete.\n"
    "\n"
    "The first row names the columns, in any order and any case:\n"
    "  pool       25m, 50m, 25y, 33m, 16m (or LCM, SCM, SCY, SCM33, SCM16), or any for every pool\n"
    "  gender     men/m, women/w/f, mixed/x, or any\n"
    "  age_from   the youngest age of the row's age group; empty or left out: no lower limit\n"
    "  age_to     the oldest age; empty or left out: no upper limit\n"
    "  event      a table key such as 100_FR or 4_100_FR, or the event's name: \"100m Freestyle\"\n"
    "  time       the base time as written: 48.30, 1:02.37, 1h02:03.45 (a decimal comma is read too)\n"
    "  time2      the second base time of two-column formulas (RUDOLPH); may be left out\n"
    "Fields are separated by \",\", \";\" or tabs, as the first row is; quotes, a byte order mark and CRLF\n"
    "line ends are read. Rows of one pool, gender and age group form one section of the table.\n"
    "\n"
    "Options:\n"
    "  --id ID             the table's ID, a whole number above 0 (required). The ID of a built-in table\n"
    "                      that ships without base times (see \"mirevo tables --long\") gives that table\n"
    "                      its base times: it keeps its name, version, short name and formula, so none of\n"
    "                      those options can be given. The ID of a table from the file the import writes\n"
    "                      replaces that file, keeping what no option changes. Any other ID in use is\n"
    "                      refused.\n"
    "  --name NAME         the table's name in the table list (required for a new table)\n"
    "  --version VERSION   shown after the name\n"
    "  --formula FORMULA   %1 (default CUBED)\n"
    "  --short-name TEXT   the title of the history lines; \"@POOL\" in it stands for the pool (default:\n"
    "                      name and version)\n"
    "  --output PATH       write the table file to PATH instead\n"
    "  -h, --help          show this help\n"
    "\n"
    "Every problem is named on standard error with its line number: an unknown event, pool or gender, a\n"
    "time that does not read, age_from above age_to, the same pool, gender, ages and event twice with\n"
    "different times, two age groups of one pool and gender that overlap.\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written, 2 bad command line, unreadable list, a\n"
    "problem in the list or an ID that cannot be used (nothing is written then).\n";

// Lists the keyword of each formula value from bsfCubed through bsfCubedTrunc, joined by ", ", for
// both the help text and the unknown-formula message.
QString formulaKeywords()
{
    QStringList keywords;
    for (int f = bsfCubed; f <= bsfCubedTrunc; ++f)
        keywords << BSSwFormulaKeyword(TBSSwFormula(f));
    return keywords.join(QStringLiteral(", "));
}

// The event names the list may use: those of the calculator's events, in English.
TEventNames eventNames()
{
    QStringList names;
    for (int row = 0; row < CalcEventCount; ++row)
        names << EventDisplayName(row);
    return TEventNames(names);
}

// Reads the options into the request; answers the first problem.
QString readRequest(const TCliOptions &options, TImportRequest &request)
{
    // --id is the only required option; the missing-option text is passed back as the problem.
    if (const QString missing = MissingCliOption(options, {QStringLiteral("id")}); !missing.isEmpty())
        return missing;
    const QString idText = options.value(QStringLiteral("id"));
    const auto id = ReadTableIdArg(idText);
    // ReadTableIdArg accepts any 32-bit value, so this narrows it: "0" and "-5" are refused here,
    // while "12" becomes request.id 12.
    if (!id || *id < 1)
        return QStringLiteral("--id '%1' is not a whole number above 0").arg(idText);
    request.id = *id;
    // An option that was not given answers nullopt, and one given with an empty value answers an
    // empty string, so the request can tell "not given" from "set to nothing".
    const auto text = [&options](const char *name) -> std::optional<QString> {
        if (!options.has(QLatin1String(name)))
            return std::nullopt;
        return options.value(QLatin1String(name));
    };
    request.name = text("name");
    request.version = text("version");
    request.shortName = text("short-name");
    // Without --formula, request.formula keeps whatever TImportRequest holds by default; an
    // unknown keyword stops the command and names the valid ones.
    if (options.has(QStringLiteral("formula"))) {
        const QString keyword = options.value(QStringLiteral("formula"));
        const auto formula = ReadFormulaKeyword(keyword);
        if (!formula)
            return QStringLiteral("unknown formula '%1' (use %2)").arg(keyword, formulaKeywords());
        request.formula = *formula;
    }
    // An empty outputPath, which is what an absent --output gives, makes the command below skip
    // the folder check and leaves the destination to ResolveImportTarget.
    request.outputPath = options.value(QStringLiteral("output"));
    return {};
}

// Every problem on err, in line order: "mirevo: club.csv: line 5: unknown event ...".
void writeProblems(QIODevice &err, const QString &csvPath, TTableProblems problems)
{
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TTableProblem &a, const TTableProblem &b) { return a.line < b.line; });
    const QString source = QFileInfo(csvPath).fileName();
    for (const TTableProblem &problem : problems)
        WriteCliMessage(err, QStringLiteral("mirevo: ") + (problem.line > 0 ? source + QStringLiteral(": ") : QString())
                              + problem.Text() + QLatin1Char('\n'));
}

} // namespace

int RunTableImportCommand(const QStringList &args, TCliContext &context)
{
    const TCliOptions options =
        ReadCliOptions(args, {{QStringLiteral("id")}, {QStringLiteral("name")}, {QStringLiteral("version")},
                              {QStringLiteral("formula")}, {QStringLiteral("short-name")}, {QStringLiteral("output")}});
    // The help is built on each run so the formula keywords can be filled in; help must outlive
    // the call below, which receives only its constData pointer.
    const QByteArray help = QString::fromUtf8(kImportHelp).arg(formulaKeywords()).toUtf8();
    if (const auto answer = CliAnswerBeforeRun(options, help.constData(), 1, context.out, context.err))
        return *answer;
    if (options.positional.isEmpty())
        return CliUsageFailure(context.err, QStringLiteral("missing the CSV file (see \"mirevo table import --help\")"));
    const QString csvPath = options.positional.first();
    TImportRequest request;
    if (const QString problem = readRequest(options, request); !problem.isEmpty())
        return CliUsageFailure(context.err, problem);
    if (!request.outputPath.isEmpty()) {
        // Like every file output of the command line, an output goes into an existing folder only.
        const QString folder = QFileInfo(request.outputPath).absolutePath();
        if (!QFileInfo(folder).isDir())
            return CliOutputFailure(context.err, QStringLiteral("cannot write '%1': the folder '%2' does not exist")
                                                     .arg(request.outputPath, folder));
    }

    // The target is resolved against the loaded tables before the list is read, because the
    // import's outputPath and header come from it.
    const TImportTarget target = ResolveImportTarget(context.tables, request);
    TTableImport import = PrepareTargetImportFile(target, csvPath, eventNames());
    // A list that is not usable writes nothing: every problem is printed, then the command ends
    // with the usage error.
    if (!import.Usable()) {
        writeProblems(context.err, csvPath, import.problems);
        return CliUsageFailure(context.err, QStringLiteral("nothing written"));
    }
    // This check runs only now, because the final output path is known only once the import is
    // prepared; an output that is also the input is refused.
    if (const QString problem = CliOutputIsInputProblem(import.outputPath, {csvPath}); !problem.isEmpty())
        return CliUsageFailure(context.err, problem);
    WriteTableImport(import);
    // When writing failed, the last problem recorded is the error message; if none was recorded,
    // the message is empty.
    if (!import.written)
        return CliOutputFailure(context.err, import.problems.isEmpty() ? QString() : import.problems.last().Text());
    const int baseTimes = BaseTimeCount(import.list);
    // Singular and plural follow the counts, for example "1 base time in 2 sections written to
    // PATH".
    QString report = QStringLiteral("%1 %2 in %3 %4 written to %5\n")
                         .arg(baseTimes)
                         .arg(baseTimes == 1 ? QStringLiteral("base time") : QStringLiteral("base times"))
                         .arg(import.list.size())
                         .arg(import.list.size() == 1 ? QStringLiteral("section") : QStringLiteral("sections"))
                         .arg(import.outputPath);
    // Written into the user's table folder, the file gives the table its base times at the next start.
    if (target.fillsBuiltIn && request.outputPath.isEmpty())
        report += QStringLiteral("The built-in %1 takes its base times from it.\n")
                      .arg((target.header.name + QLatin1Char(' ') + target.header.version).trimmed());
    WriteCliText(context.out, report);
    return CliOk;
}
