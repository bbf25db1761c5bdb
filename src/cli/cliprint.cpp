/*
 * Runs the "print" command, which lays out a point table over a range of points and sends it to
 * one output kind from the report layer's list: a file or a printer. The options, the help and the
 * one-output message are all built from that list, so a kind with a value name becomes an option
 * without changes here. readRequest checks the options in a fixed order and fills a TPrintRequest.
 * The run then guards a file path, prepares the printer, loads the interface catalogue, attaches
 * the printout to a report and runs the output, turning an exception into the output failure
 * status.
 */
#include "cli/cliprint.h"

#include "calculator/interfacetexts.h"
#include "cli/clioptions.h"
#include "cli/clireaders.h"
#include "domain/calculatorevents.h"
#include "i18n/language.h"
#include "printout/pointtableprintout.h"
#include "report/filechoice.h"
#include "report/outputkinds.h"
#include "report/reportstatus.h"
#include "report/trvprinter.h"
#include "report/trvreport.h"

#include <exception>
#include <optional>

namespace {

const char *const kPrintHelpHead =
    "Usage: mirevo print --table ID --pool POOL --gender GENDER [--age AGE] [--from N] [--to M] OUTPUT\n"
    "Prints the point table: every number of points from M down to N with the time that earns it in 18\n"
    "events, landscape, as the window's \"Print points\" does.\n"
    "\n"
    "Options:\n"
    "  --table ID          the point table (see \"mirevo tables\")\n"
    "  --table-file PATH   use the table text in PATH instead of --table\n"
    "  --pool POOL         25m, 50m, 25y, 33m, 16m or the pool row 0..4\n"
    "  --gender GENDER     men (m), women (w) or mixed (x)\n"
    "  --age AGE           1..99; 99, the default, means no age group\n"
    "  --from N            the fewest points printed, 1..1100 (default 1)\n"
    "  --to M              the most points printed, 1..1100 (default 1100); below N only the heads\n"
    "  -h, --help          show this help\n"
    "\n"
    "OUTPUT is one of:\n";
const char *const kPrintHelpFoot =
    "\n"
    "Exit status: 0 done, 1 the output could not be written or printed (an existing file is kept),\n"
    "2 bad command line or unknown printer.\n";

const QString kCopies = QStringLiteral("copies");

// The outputs the command takes: those with a target to name.
QList<const TReportOutputKind *> printOutputs()
{
    QList<const TReportOutputKind *> outputs;
    for (const TReportOutputKind &kind : ReportOutputKinds())
        if (!kind.ValueName.isEmpty())
            outputs << &kind;
    return outputs;
}

// "--pdf FILE"
QString outputSynopsis(const TReportOutputKind &output)
{
    return QStringLiteral("--%1 %2").arg(output.Key, output.ValueName);
}

// The outputs that take --copies, as "--printer".
QStringList copiesOutputs()
{
    QStringList options;
    for (const TReportOutputKind *output : printOutputs())
        if (output->TakesCopies)
            options << QStringLiteral("--") + output->Key;
    return options;
}

QByteArray printHelp()
{
    QString outputs;
    // A field width of -20 pads the synopsis on the right to 20 characters, so the texts line up
    // in one column like the fixed options above them. The second arg then fills %2 with the
    // kind's help.
    for (const TReportOutputKind *output : printOutputs())
        outputs += QStringLiteral("  %1%2\n").arg(outputSynopsis(*output), -20).arg(output->Help);
    // The --copies line names each kind that takes copies, joined with " or ".
    outputs += QStringLiteral("  %1with %2: the number of copies, 1 or more (default 1)\n")
                   .arg(QStringLiteral("--copies N"), -20)
                   .arg(copiesOutputs().join(QStringLiteral(" or ")));
    return QByteArray(kPrintHelpHead) + outputs.toUtf8() + kPrintHelpFoot;
}

QList<TCliOption> printOptions()
{
    QList<TCliOption> options = CliTableOptions();
    // Every option here is a value option; -h and --help are recognised by ReadCliOptions itself.
    for (const char *name : {"pool", "gender", "age", "from", "to"})
        options << TCliOption{QString::fromLatin1(name)};
    for (const TReportOutputKind *output : printOutputs())
        options << TCliOption{output->Key};
    options << TCliOption{kCopies};
    return options;
}

// A whole number within the bounds, or nothing.
std::optional<int32_t> boundedNumber(const QString &text, int32_t min, int32_t max)
{
    bool ok = false;
    // The text is parsed as a 64-bit number, so a value beyond the int32_t range fails the bounds
    // check instead of wrapping on the cast.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return int32_t(value);
}

// Defaults: age 99 for no age group, the full range of points and one copy. output stays null
// until readRequest finds exactly one output.
struct TPrintRequest {
    BSRef<IBSSwPoints> table;
    TBSSwGender gender = bssgMen;
    int32_t age = 99;
    int32_t from = PointTableMinPoints;
    int32_t to = PointTableMaxPoints;
    const TReportOutputKind *output = nullptr;
    QString target; // the file or the printer
    int copies = 1;
};

// "give exactly one output: --pdf FILE, --html FILE or --printer NAME"
QString oneOutputProblem()
{
    QStringList outputs;
    for (const TReportOutputKind *output : printOutputs())
        outputs << outputSynopsis(*output);
    // The last synopsis is taken out so that " or " comes before it: with three kinds the message
    // reads "A, B or C".
    const QString last = outputs.takeLast();
    return QStringLiteral("give exactly one output: %1 or %2").arg(outputs.join(QStringLiteral(", ")), last);
}

// Reads the request; answers the message of the first problem, or an empty text.
QString readRequest(const TCliOptions &options, const TBSSwPointTableController &tables, TPrintRequest &request)
{
    if (const QString problem = CliTableChoiceProblem(options); !problem.isEmpty())
        return problem;
    if (const QString missing = MissingCliOption(options, {QStringLiteral("pool"), QStringLiteral("gender")}); !missing.isEmpty())
        return missing;
    // Every output option given is counted, and the last one seen fills output and target. Only a
    // count of exactly 1 goes on, so no output and two outputs get the same message.
    int outputs = 0;
    for (const TReportOutputKind *output : printOutputs()) {
        if (options.has(output->Key)) {
            ++outputs;
            request.output = output;
            request.target = options.value(output->Key);
        }
    }
    if (outputs != 1)
        return oneOutputProblem();
    // "--pdf=" with nothing after it, or an empty argument after "--pdf", leaves the target empty.
    if (request.target.isEmpty())
        return QStringLiteral("--%1 needs a name").arg(request.output->Key);
    // --copies is checked before the pool and gender values are read, so a problem with it is
    // reported first. It is refused for a kind without TakesCopies, even when the value is fine.
    if (options.has(kCopies)) {
        if (!request.output->TakesCopies)
            return QStringLiteral("--copies goes with %1 only").arg(copiesOutputs().join(QStringLiteral(" or ")));
        const auto copies = boundedNumber(options.value(kCopies), 1, 999);
        if (!copies)
            return QStringLiteral("copies '%1' are not a whole number from 1 to 999").arg(options.value(kCopies));
        request.copies = *copies;
    }

    const auto pool = ReadCliPool(options);
    if (!pool)
        return pool.problem;
    const auto gender = ReadCliGender(options);
    if (!gender)
        return gender.problem;
    request.gender = *gender;
    const auto age = ReadCliAge(options);
    if (!age)
        return age.problem;
    request.age = *age;
    // Each bound is checked on its own. "--from 900 --to 100" is accepted here; the help says that
    // only the heads are printed in that case.
    for (const QString &name : {QStringLiteral("from"), QStringLiteral("to")}) {
        if (!options.has(name))
            continue;
        const auto points = boundedNumber(options.value(name), PointTableMinPoints, PointTableMaxPoints);
        if (!points)
            return QStringLiteral("--%1 '%2' is not a whole number from 1 to 1100").arg(name, options.value(name));
        (name == QLatin1String("from") ? request.from : request.to) = *points;
    }

    // The table is read after every other check. It is then set to the chosen pool's course before
    // the printout uses it.
    const auto table = ReadCliTable(options, tables);
    if (!table)
        return table.problem;
    request.table = *table;
    request.table->SetCourse(PoolCourse(*pool));
    return {};
}

} // namespace

int RunPrintCommand(const QStringList &args, TCliContext &context)
{
    const TCliOptions options = ReadCliOptions(args, printOptions());
    // The help is kept in a QByteArray in this scope, since only its constData pointer is passed
    // on.
    const QByteArray help = printHelp();
    if (const auto answer = CliAnswerBeforeRun(options, help.constData(), 0, context.out, context.err))
        return *answer;
    TPrintRequest request;
    if (const QString problem = readRequest(options, context.tables, request); !problem.isEmpty())
        return CliUsageFailure(context.err, problem);
    const TReportOutputKind &output = *request.output;

    // A file goes into an existing folder only: nothing is created for a mistyped path.
    if (output.WritesFile()) {
        // Every --table-file given is compared, not only the last one that is used. The clash is a
        // usage error (2), and a missing folder is an output failure (1).
        if (const QString problem = CliOutputIsInputProblem(request.target, options.values(QStringLiteral("table-file")));
            !problem.isEmpty())
            return CliUsageFailure(context.err, problem);
        if (const QString folder = MissingOutputFolder(request.target); !folder.isEmpty())
            return CliOutputFailure(context.err, QStringLiteral("cannot print to '%1': the folder '%2' does not exist").arg(request.target, folder));
    }
    // The system's printers, with its default printer selected unless the output names another.
    TTrvPrinter printer;
    // Prepare is optional for each kind. When it is set, its problem with the target is a usage
    // error, as the help's "unknown printer" under status 2 describes.
    if (output.Prepare) {
        if (const QString problem = output.Prepare(printer, request.target); !problem.isEmpty())
            return CliUsageFailure(context.err, problem);
    }

    // The catalogue as the window loads it (the interface language's file over the English texts), so the
    // page comes out in the print language the window would use.
    LoadInterfaceCatalogue(Language());

    // The report gets the printer before the printout is attached, and the range is set only after
    // the report is marked loaded.
    TTrvReport report;
    UsePrinter(report, printer);
    TPointTablePrintout printout(request.table, request.gender, request.age);
    printout.Attach(report);
    report.Loaded();
    printout.SetRange(request.from, request.to);
    report.SetOwnerCaption(QStringLiteral("Print point table"));
    try {
        // RunWithoutStatusDialog gives the output a status object without showing a dialog. Any
        // std::exception the output throws ends as exit status 1, with its what() text in the
        // message.
        RunWithoutStatusDialog([&](ITrvReportStatus &status) { output.Run(report, request.target, request.copies, status); });
    } catch (const std::exception &error) {
        return CliOutputFailure(context.err, QStringLiteral("cannot print to '%1': %2").arg(request.target, QString::fromUtf8(error.what())));
    }
    return CliOk;
}
