/*
 * Builds the fixed list of print outputs: a PDF file, an HTML page and a printer. Each entry pairs
 * its option text with a prepare step, run before the report, and a run step that hands the report
 * its target. The list is a function-local static, so it is built on the first call and every
 * caller sees the same entries in the same order.
 */
#include "cli/cliprintoutputs.h"

#include "report/reportstatus.h"
#include "report/trvprinter.h"
#include "report/trvreport.h"

namespace {

// Files need no check before the run; the empty text means the target can be used.
QString anyTarget(const QString &)
{
    return {};
}

// The printer named, among the system's printers.
QString choosePrinter(const QString &name)
{
    // indexOf answers -1 only when no system printer has exactly this name. A found printer is
    // selected by its index, and the printer run depends on that because it ignores its target.
    const int index = Printer().Printers().indexOf(name);
    if (index < 0)
        return QStringLiteral("unknown printer '%1' (see \"lpstat -p\")").arg(name);
    Printer().SetPrinterIndex(index);
    return {};
}

} // namespace

const QList<TCliPrintOutput> &CliPrintOutputs()
{
    static const QList<TCliPrintOutput> outputs = {
        {QStringLiteral("pdf"), QStringLiteral("FILE"), QStringLiteral("write a PDF file"), true, false, anyTarget,
         [](TTrvReport &report, const QString &target, int, ITrvReportStatus &status) {
             report.SetPdfFileName(target);
             report.PrintToPdf(status);
         }},
        {QStringLiteral("html"), QStringLiteral("FILE"), QStringLiteral("write an HTML page"), true, false, anyTarget,
         [](TTrvReport &report, const QString &target, int, ITrvReportStatus &status) {
             report.SetHtmlFileName(target);
             report.PrintToHtml(status);
         }},
        {QStringLiteral("printer"), QStringLiteral("NAME"),
         QStringLiteral("print on the printer (a CUPS queue, see \"lpstat -p\")"), false, true, choosePrinter,
         [](TTrvReport &report, const QString &, int copies, ITrvReportStatus &status) {
             // Only the printer output uses copies; the file outputs ignore it.
             report.SetCopies(copies);
             report.PrintToPrinter(status);
         }},
    };
    return outputs;
}
