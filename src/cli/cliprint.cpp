#include "cli/cliprint.h"

#include "calculator/interfacetexts.h"
#include "cli/cli.h"
#include "cli/clioptions.h"
#include "cli/clirequest.h"
#include "cli/clivalues.h"
#include "domain/calculatorevents.h"
#include "i18n/language.h"
#include "printout/pointtableprintout.h"
#include "report/filechoice.h"
#include "report/reportstatus.h"
#include "report/systemprintjob.h"
#include "report/trvprinter.h"
#include "report/trvreport.h"

#include <QIODevice>

#include <exception>
#include <optional>

namespace {

const char *const kPrintHelp =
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
    "OUTPUT is one of:\n"
    "  --pdf FILE          write a PDF file\n"
    "  --html FILE         write an HTML page\n"
    "  --printer NAME      print on the printer (a CUPS queue, see \"lpstat -p\")\n"
    "  --copies N          with --printer: the number of copies, 1 or more (default 1)\n"
    "\n"
    "Exit status: 0 done, 1 the output could not be written or printed (an existing file is kept),\n"
    "2 bad command line or unknown printer.\n";

const QString kPdf = QStringLiteral("pdf");
const QString kHtml = QStringLiteral("html");
const QString kPrinter = QStringLiteral("printer");
const QString kCopies = QStringLiteral("copies");

// A whole number within the bounds, or nothing.
std::optional<int32_t> boundedNumber(const QString &text, int32_t min, int32_t max)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return int32_t(value);
}

struct TPrintRequest {
    BSRef<IBSSwPoints> table;
    TBSSwGender gender = bssgMen;
    int32_t age = 99;
    int32_t from = PointTableMinPoints;
    int32_t to = PointTableMaxPoints;
    QString output; // kPdf, kHtml or kPrinter
    QString target; // the file or the printer
    int copies = 1;
};

// Reads the request; answers the message of the first problem, or an empty text.
QString readRequest(const TCliOptions &options, TPrintRequest &request)
{
    if (options.has(QStringLiteral("table")) == options.has(QStringLiteral("table-file"))) {
        QString error;
        OpenCliTable(options, &error);
        return error;
    }
    for (const QString &name : {QStringLiteral("pool"), QStringLiteral("gender")})
        if (!options.has(name))
            return QStringLiteral("missing --%1").arg(name);
    int outputs = 0;
    for (const QString &name : {kPdf, kHtml, kPrinter}) {
        if (options.has(name)) {
            ++outputs;
            request.output = name;
            request.target = options.value(name);
        }
    }
    if (outputs != 1)
        return QStringLiteral("give exactly one output: --pdf FILE, --html FILE or --printer NAME");
    if (request.target.isEmpty())
        return QStringLiteral("--%1 needs a name").arg(request.output);
    if (options.has(kCopies)) {
        if (request.output != kPrinter)
            return QStringLiteral("--copies goes with --printer only");
        const auto copies = boundedNumber(options.value(kCopies), 1, 999);
        if (!copies)
            return QStringLiteral("copies '%1' are not a whole number from 1 to 999").arg(options.value(kCopies));
        request.copies = *copies;
    }

    const QString poolText = options.value(QStringLiteral("pool"));
    const auto pool = ReadPoolArg(poolText);
    if (!pool)
        return QStringLiteral("unknown pool '%1' (use 25m, 50m, 25y, 33m, 16m or 0..4)").arg(poolText);
    const QString genderText = options.value(QStringLiteral("gender"));
    const auto gender = ReadGenderArg(genderText);
    if (!gender)
        return QStringLiteral("unknown gender '%1' (use men, women or mixed)").arg(genderText);
    request.gender = *gender;
    if (options.has(QStringLiteral("age"))) {
        const QString ageText = options.value(QStringLiteral("age"));
        const auto age = ReadAgeArg(ageText);
        if (!age)
            return QStringLiteral("age '%1' is not a whole number from 1 to 99").arg(ageText);
        request.age = *age;
    }
    for (const QString &name : {QStringLiteral("from"), QStringLiteral("to")}) {
        if (!options.has(name))
            continue;
        const auto points = boundedNumber(options.value(name), PointTableMinPoints, PointTableMaxPoints);
        if (!points)
            return QStringLiteral("--%1 '%2' is not a whole number from 1 to 1100").arg(name, options.value(name));
        (name == QLatin1String("from") ? request.from : request.to) = *points;
    }

    QString tableError;
    request.table = OpenCliTable(options, &tableError);
    if (!request.table)
        return tableError;
    request.table->SetCourse(PoolCourse(*pool));
    return {};
}

} // namespace

bool CliNeedsGui(const QStringList &args)
{
    return !args.isEmpty() && args.first() == QLatin1String("print");
}

int RunPrintCommand(const QStringList &args, QIODevice &out, QIODevice &err)
{
    const TCliOptions options = ReadCliOptions(
        args, {QStringLiteral("table"), QStringLiteral("table-file"), QStringLiteral("pool"), QStringLiteral("gender"),
               QStringLiteral("age"), QStringLiteral("from"), QStringLiteral("to"), kPdf, kHtml, kPrinter, kCopies});
    if (const auto answer = CliAnswerBeforeRun(options, kPrintHelp, 0, out, err))
        return *answer;
    TPrintRequest request;
    const QString problem = readRequest(options, request);
    if (!problem.isEmpty())
        return CliUsageFailure(err, problem);

    // A file goes into an existing folder only: nothing is created for a mistyped path.
    if (request.output != kPrinter) {
        if (const QString folder = MissingOutputFolder(request.target); !folder.isEmpty()) {
            WriteCliText(err, QStringLiteral("mirevo: cannot print to '%1': the folder '%2' does not exist\n").arg(request.target, folder));
            return CliOutputFailed;
        }
    }

    // The catalogue as the window loads it (the interface language's file over the English texts), so the
    // page comes out in the print language the window would use.
    LoadInterfaceCatalogue(Language());
    if (request.output == kPrinter) {
        const int index = Printer().Printers().indexOf(request.target);
        if (index < 0)
            return CliUsageFailure(err, QStringLiteral("unknown printer '%1' (see \"lpstat -p\")").arg(request.target));
        Printer().SetPrinterIndex(index);
    }
    InstallSystemPrintJob();

    TTrvReport report;
    TPointTablePrintout printout(request.table, request.gender, request.age);
    printout.Attach(report);
    report.Loaded();
    printout.SetRange(request.from, request.to);
    report.SetOwnerCaption(QStringLiteral("Print point table"));
    try {
        if (request.output == kPdf) {
            report.SetPdfFileName(request.target);
            RunWithoutStatusDialog([&report](ITrvReportStatus &status) { report.PrintToPdf(status); });
        } else if (request.output == kHtml) {
            report.SetHtmlFileName(request.target);
            RunWithoutStatusDialog([&report](ITrvReportStatus &status) { report.PrintToHtml(status); });
        } else {
            report.SetCopies(request.copies);
            RunWithoutStatusDialog([&report](ITrvReportStatus &status) { report.PrintToPrinter(status); });
        }
    } catch (const std::exception &error) {
        WriteCliText(err, QStringLiteral("mirevo: cannot print to '%1': %2\n").arg(request.target, QString::fromUtf8(error.what())));
        return CliOutputFailed;
    }
    return CliOk;
}
