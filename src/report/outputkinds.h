#pragma once

#include <QList>
#include <QString>

#include <functional>

class ITrvReportStatus;
class TTrvPrinter;
class TTrvReport;

// An output a report is run to, as the print dialog offers it and "mirevo print" takes it. Both read this
// table only, so an output is added in one place (its run being a TReportOutput, see report/reportoutput.h).
struct TReportOutputKind {
    // "printer", "preview", "pdf", "html"; the command line takes it as an option: --pdf FILE.
    QString Key;

    // An output that writes a file: the caption of its save dialog and the dialog's filter (numbered texts
    // of section G), the extension the chosen name gets (a key of section "Printer" may name another one),
    // and the key of section "Printer" that keeps the last choice: the file or, with KeepsFolder, its folder.
    int CaptionText = 0;
    int FilterText = 0;
    QString Extension;
    QString ExtensionKey;
    QString SettingsKey;
    bool KeepsFolder = false;

    // On the command line: what the target is in the help and the messages ("FILE", "NAME"; empty: not
    // offered there), the output's line in the help, and whether --copies goes with it.
    QString ValueName;
    QString Help;
    bool TakesCopies = false;
    // Makes the output ready for its target before the run (selects the printer named): answers why the
    // target cannot be used (an unknown printer), or an empty text. Outputs without a check leave it empty.
    std::function<QString(TTrvPrinter &printer, const QString &target)> Prepare;

    // Runs the report to the target (the file; the selected printer) with the copies; an error of the output
    // is thrown.
    std::function<void(TTrvReport &report, const QString &target, int copies, ITrvReportStatus &status)> Run;

    bool WritesFile() const { return CaptionText != 0; }
    // The extension a chosen file gets: the one kept under ExtensionKey in the settings file, else
    // Extension.
    QString FileExtension() const;
};

// The printer, the preview, the PDF file and the HTML page.
const QList<TReportOutputKind> &ReportOutputKinds();
// The output of the key; asking for one that does not exist is a programming error.
const TReportOutputKind &ReportOutputKind(const QString &key);
