#pragma once

#include "frame/trvform.h"
#include "report/filechoice.h"
#include "report/reportstatus.h"
#include "report/trvreport.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class TTrvPrintDlg;
}

class QPushButton;
class TTrvComboBox;
class TTrvEdit;
class TTrvPrinter;
struct TReportOutputKind;

// The dialog from which a report starts: the printer and the number of copies, the printer's properties,
// the page setup (Options), and the four outputs (printer, preview, PDF file, HTML file), each run under the status dialog. A
// printout derives from it, puts its own fields into UpperPanel() and attaches its handlers to Report().
//
// Kept in section "Printer" of the settings file: "Current" (the printer), "PdfFile" (the last PDF file
// chosen), "HtmlDir" (the folder of the last HTML file) and "HtmlExtension" (".htm" unless set). Fields
// whose "Tag" property equals Report().IniVarID() are saved before every output and loaded when the
// dialog is shown.
//
// The modal result is Accepted once an output has been started (a preview only when it was printed).
class TTrvPrintDlg : public TTrvForm
{
    Q_OBJECT

public:
    // The report measures its page on the printer and prints there; the printer chosen in the dialog is
    // selected on it.
    explicit TTrvPrintDlg(TTrvPrinter &printer, QWidget *parent = nullptr);
    ~TTrvPrintDlg() override;

    TTrvReport &Report() { return *m_report; }
    // Applies the report's options to the buttons (HTML and preview offered or not).
    void SetReportOptions(TPrnDlgOptions options);
    // The area above the printer controls, for a printout's fields; its height follows its contents.
    QWidget *UpperPanel() const;

    TTrvComboBox *PrinterList() const;
    TTrvEdit *CopiesEdit() const;
    QPushButton *PrintButton() const;
    QPushButton *PreviewButton() const;
    QPushButton *PdfButton() const;
    QPushButton *HtmlButton() const;
    QPushButton *OptionsButton() const;
    QPushButton *SetupButton() const;
    QPushButton *CancelButton() const;

    // Shows the dialog modally until it is closed. The outputs hide the dialog while they run, which ends
    // a modal loop; when the dialog comes back (after a preview, after an output that failed) it is shown
    // modally again, so it returns only once it is closed.
    int exec() override;

    // The outputs as the buttons start them.
    void PrintOut();
    void Preview();
    void OutputPdf();
    void OutputHtml();
    void EditOptions();

protected:
    // Called before every output once the settings are saved: a printout takes its fields' values.
    virtual void BeforeOutput() {}
    // The name, without extension, that the file dialogs propose when no file was chosen before: the
    // document's name here; a printout names what it prints.
    virtual QString ProposedFileName() const;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Fills the printer list and selects the printer kept in the settings (or the system's).
    void fillPrinters();
    // The installed printers with the selected one chosen.
    void showPrinters();
    void printerPicked(int index);
    void showPrinterSetup();
    void updateButtons();
    void saveForOutput();
    void ensureReportLoaded();
    enum class TRunResult { Done, Cancelled, Failed };
    // Runs the output under the status dialog. A failure is shown to the user, and the dialog comes back
    // so that the output can be tried again.
    TRunResult runOutput(const TTrvStatusAction &run);
    // The file the user chose in a save dialog that starts in the folder with the file name; empty when
    // cancelled.
    QString chooseFile(const QString &title, const QString &filter, const TFileDialogStart &start);
    // Refuses a target in a folder that does not exist (with a message), and asks before replacing an
    // existing file; true when the target may be written.
    bool mayWrite(const QString &target);
    void finishOutput();
    // Shows the dialog again after an output that was hidden for its run and did not end it, with the
    // focus on the copies.
    void comeBack();
    // A file output (PDF, HTML): the file chosen in a save dialog, with the extension of its kind.
    void outputToFile(const TReportOutputKind &kind);

    std::unique_ptr<Ui::TTrvPrintDlg> m_ui;
    TTrvPrinter &m_printer;
    TTrvReport *m_report = nullptr;
    // The form that was active when the dialog was made; it is shown again after an output.
    QPointer<QWidget> m_activeForm;
    bool m_reportLoaded = false;
    bool m_printersShown = false;
    bool m_inExec = false;
    bool m_comesBack = false;
};
