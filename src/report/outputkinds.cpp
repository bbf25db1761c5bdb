/*
 * Defines the outputs a report can run to (PDF file, HTML page, printer, preview) as one table
 * that is built on first use and looked up by key. Both file outputs share fileOutput's run, which
 * hands the target to the report as its file name and then prints. The printer output selects the
 * named system printer in Prepare, and its run then sets the copies and prints.
 */
#include "report/outputkinds.h"

#include "base/assertion.h"
#include "report/reportstatus.h"
#include "report/trvprinter.h"
#include "report/trvreport.h"
#include "settings/trvinifile.h"

namespace {

// The printer named, among the system's printers.
QString choosePrinter(TTrvPrinter &printer, const QString &name)
{
    // The name must match an entry of the printer list exactly. Otherwise the answer is the
    // message and no printer is selected.
    const int index = printer.Printers().indexOf(name);
    if (index < 0)
        return QStringLiteral("unknown printer '%1' (see \"lpstat -p\")").arg(name);
    printer.SetPrinterIndex(index);
    return {};
}

// An output that writes the report into the file named by the target: the run gives the report the file
// name, then prints with the output's print call.
TReportOutputKind fileOutput(const QString &key, const QString &help, void (TTrvReport::*setFileName)(const QString &),
                             void (TTrvReport::*print)(ITrvReportStatus &))
{
    TReportOutputKind kind;
    kind.Key = key;
    kind.ValueName = QStringLiteral("FILE");
    kind.Help = help;
    // The copies argument is ignored: a file output writes its file whatever the count.
    kind.Run = [setFileName, print](TTrvReport &report, const QString &target, int, ITrvReportStatus &status) {
        (report.*setFileName)(target);
        (report.*print)(status);
    };
    return kind;
}

QList<TReportOutputKind> outputKinds()
{
    TReportOutputKind pdf = fileOutput(QStringLiteral("pdf"), QStringLiteral("write a PDF file"), &TTrvReport::SetPdfFileName,
                                       &TTrvReport::PrintToPdf);
    pdf.CaptionText = 158; // "Output as PDF file"
    pdf.FilterText = 159;  // "All files (*.*)|*.*|PDF - files (*.pdf)|*.pdf"
    pdf.Extension = QStringLiteral(".pdf");
    pdf.SettingsKey = QStringLiteral("PdfFile");

    TReportOutputKind html = fileOutput(QStringLiteral("html"), QStringLiteral("write an HTML page"),
                                        &TTrvReport::SetHtmlFileName, &TTrvReport::PrintToHtml);
    html.CaptionText = 59; // "Output as HTML file"
    html.FilterText = 95;  // "All (*.*)|*.*|HTML files (*.htm)|*.htm"
    html.Extension = QStringLiteral(".htm");
    html.ExtensionKey = QStringLiteral("HtmlExtension");
    html.SettingsKey = QStringLiteral("HtmlDir");
    // HTML remembers the chosen folder under "HtmlDir", while PDF remembers the file under
    // "PdfFile".
    html.KeepsFolder = true;

    TReportOutputKind printer;
    printer.Key = QStringLiteral("printer");
    printer.ValueName = QStringLiteral("NAME");
    printer.Help = QStringLiteral("print on the printer (a CUPS queue, see \"lpstat -p\")");
    printer.TakesCopies = true;
    printer.Prepare = choosePrinter;
    printer.Run = [](TTrvReport &report, const QString &, int copies, ITrvReportStatus &status) {
        report.SetCopies(copies);
        report.PrintToPrinter(status);
    };

    TReportOutputKind preview;
    preview.Key = QStringLiteral("preview");
    // Preview sets no ValueName, so the command line does not offer it. It has no CaptionText
    // either, so WritesFile() is false.
    preview.Run = [](TTrvReport &report, const QString &, int, ITrvReportStatus &status) {
        report.PrintToPreview(status);
    };

    return {pdf, html, printer, preview};
}

} // namespace

QString TReportOutputKind::FileExtension() const
{
    if (ExtensionKey.isEmpty())
        return Extension;
    // PDF has no ExtensionKey and always gets ".pdf". For HTML a value that is blank after
    // trimming falls back to ".htm".
    const QString kept = SettingsFile().ReadString(QStringLiteral("Printer"), ExtensionKey, Extension).trimmed();
    return kept.isEmpty() ? Extension : kept;
}

const QList<TReportOutputKind> &ReportOutputKinds()
{
    // A function-local static, built once on the first call. The references handed out below stay
    // valid for the rest of the program.
    static const QList<TReportOutputKind> kinds = outputKinds();
    return kinds;
}

const TReportOutputKind &ReportOutputKind(const QString &key)
{
    for (const TReportOutputKind &kind : ReportOutputKinds())
        if (kind.Key == key)
            return kind;
    // An unknown key throws instead of returning, so callers never get a reference to a missing
    // entry.
    throw EBSAssertion(QStringLiteral("Keine Ausgabe \"%1\"!").arg(key));
}
