/*
 * Runs a report from a modal dialog. The constructor selects the printer kept in the settings.
 * Each output button then saves the settings and the printout's fields, hides the dialog and runs
 * one output kind on the report under the status dialog. The report's document is loaded lazily by
 * ensureReportLoaded at the first show, page setup or output, so a printout can name it after
 * construction. Hiding ends the modal loop, so exec() loops while comeBack() marks that the dialog
 * must reappear; finishOutput() closes it with Accepted.
 */
#include "report/widgets/printdlg.h"

#include "base/standardfolders.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/filedialog.h"
#include "controls/translation.h"
#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/filechoice.h"
#include "report/outputkinds.h"
#include "report/printerproperties.h"
#include "report/setup/pagesetup.h"
#include "report/trvprinter.h"
#include "report/widgets/previewdlg.h"
#include "report/widgets/statusdlg.h"
#include "settings/trvinifile.h"

#include "ui_printdlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <exception>

namespace {

// Section of the settings file holding the current printer and, per file output, the last file or
// folder chosen.
const QString kPrinterSection = QStringLiteral("Printer");

// Looks up a translated text by its number in the text group "G".
QString numberedText(int number)
{
    return Language().GetText(QStringLiteral("G"), number);
}

// Where the file dialogs start before a file was chosen.
QString defaultFolder()
{
    return FileDialogDefaultFolder(BSPersonalFolder(), QDir::homePath());
}

} // namespace

// m_activeForm is taken before this dialog is shown and active, so finishOutput can return to the
// window that opened it.
TTrvPrintDlg::TTrvPrintDlg(TTrvPrinter &printer, QWidget *parent)
    : TTrvForm(parent), m_ui(std::make_unique<Ui::TTrvPrintDlg>()), m_printer(printer),
      m_activeForm(QApplication::activeWindow())
{
    // Owned as a Qt child of the dialog; UsePrinter ties it to the same printer the dialog selects
    // on.
    m_report = new TTrvReport(this);
    UsePrinter(*m_report, m_printer);
    LoadDesign(*m_ui);
    // With a fixed size constraint the dialog follows its layout's size hint, so fields a printout
    // adds to UpperPanel resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A choice from the installed printers only: a typed name would be stored while another printer prints.
    m_ui->CBPrinters->SetStyle(TTrvComboBox::csDropDownList);
    // Filled before the connections below, so the selection it makes reaches printerPicked by the
    // direct call inside fillPrinters.
    fillPrinters();

    // activated is emitted only for a choice the user makes, not for the programmatic selections
    // in showPrinters and fillPrinters.
    connect(m_ui->CBPrinters, &QComboBox::activated, this, &TTrvPrintDlg::printerPicked);
    connect(m_ui->btnSetup, &QPushButton::clicked, this, &TTrvPrintDlg::showPrinterSetup);
    connect(m_ui->btnOptions, &QPushButton::clicked, this, &TTrvPrintDlg::EditOptions);
    connect(m_ui->btnPrint, &QPushButton::clicked, this, &TTrvPrintDlg::PrintOut);
    connect(m_ui->btnPreview, &QPushButton::clicked, this, &TTrvPrintDlg::Preview);
    connect(m_ui->BPdf, &QPushButton::clicked, this, &TTrvPrintDlg::OutputPdf);
    connect(m_ui->btnHtml, &QPushButton::clicked, this, &TTrvPrintDlg::OutputHtml);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Applies the report's default options, which also sets the button states for the first time.
    SetReportOptions(m_report->Options());
    m_ui->edtExemplare->setFocus();
}

TTrvPrintDlg::~TTrvPrintDlg() = default;

void TTrvPrintDlg::EditOptions()
{
    // Without a selected printer the page setup has no paper to measure, so nothing happens, as
    // with the disabled button.
    if (m_printer.PrinterIndex() < 0)
        return;
    // The page setup edits the report's document, so the document must be loaded first.
    ensureReportLoaded();
    EditPageSetup(m_report->Document(), m_printer, m_report->Options().testFlag(pdCanHTML), this);
    // The setup dialog may have chosen another printer.
    showPrinters();
    m_ui->edtExemplare->setFocus();
    updateButtons();
}

QWidget *TTrvPrintDlg::UpperPanel() const { return m_ui->PanelTop; }
TTrvComboBox *TTrvPrintDlg::PrinterList() const { return m_ui->CBPrinters; }
TTrvEdit *TTrvPrintDlg::CopiesEdit() const { return m_ui->edtExemplare; }
QPushButton *TTrvPrintDlg::PrintButton() const { return m_ui->btnPrint; }
QPushButton *TTrvPrintDlg::PreviewButton() const { return m_ui->btnPreview; }
QPushButton *TTrvPrintDlg::PdfButton() const { return m_ui->BPdf; }
QPushButton *TTrvPrintDlg::HtmlButton() const { return m_ui->btnHtml; }
QPushButton *TTrvPrintDlg::OptionsButton() const { return m_ui->btnOptions; }
QPushButton *TTrvPrintDlg::SetupButton() const { return m_ui->btnSetup; }
QPushButton *TTrvPrintDlg::CancelButton() const { return m_ui->btnCancel; }

void TTrvPrintDlg::SetReportOptions(TPrnDlgOptions options)
{
    m_report->SetOptions(options);
    updateButtons();
}

void TTrvPrintDlg::showPrinters()
{
    // Signals are blocked while the items are replaced and reselected, so the refill emits nothing
    // to the list's listeners.
    const QSignalBlocker quiet(m_ui->CBPrinters);
    m_ui->CBPrinters->SetItems(m_printer.Printers());
    m_ui->CBPrinters->SetSelectedIndex(m_printer.PrinterIndex());
    // From now on a translation of the form refills the list (see event()).
    m_printersShown = true;
}

void TTrvPrintDlg::fillPrinters()
{
    showPrinters();
    // Written by saveForOutput before every output from the list's current text.
    const QString current = SettingsFile().ReadString(kPrinterSection, QStringLiteral("Current"), QString());
    if (!current.isEmpty()) {
        // An absent name leaves the selection at -1, which the next lines undo.
        m_ui->CBPrinters->SelectText(current);
        // A printer kept from before that is gone leaves the system's printer selected.
        if (m_ui->CBPrinters->SelectedIndex() < 0)
            m_ui->CBPrinters->SetSelectedIndex(m_printer.PrinterIndex());
    }
    // Applies the final selection to the printer and the report even when nothing was stored in
    // the settings.
    printerPicked(m_ui->CBPrinters->SelectedIndex());
}

bool TTrvPrintDlg::event(QEvent *event)
{
    // The catalogue's entry for the printer list holds only its hint and empties the list: a translation
    // after the list was filled (a printout translating its own fields, a language loaded later) would
    // leave it empty, and with it every output without a printer.
    if (event->type() == FormTranslatedEvent() && m_printersShown) {
        showPrinters();
        updateButtons();
    }
    return TTrvForm::event(event);
}

void TTrvPrintDlg::printerPicked(int index)
{
    // A negative index (empty list, no match) leaves the printer's own selection untouched, yet
    // the report still rereads the printer.
    if (index >= 0)
        m_printer.SetPrinterIndex(index);
    m_report->ReadPrinter();
    updateButtons();
}

void TTrvPrintDlg::showPrinterSetup()
{
    // The properties may change the paper, so the report rereads the printer afterwards.
    ShowPrinterProperties(m_printer, this);
    m_report->ReadPrinter();
    m_ui->edtExemplare->setFocus();
    updateButtons();
}

void TTrvPrintDlg::updateButtons()
{
    // A printer counts only when the list shows one and the printer object has one selected.
    const bool hasPrinter = m_ui->CBPrinters->SelectedIndex() >= 0 && m_printer.PrinterIndex() >= 0;
    const TPrnDlgOptions options = m_report->Options();
    m_ui->btnPrint->setEnabled(hasPrinter);
    m_ui->btnPreview->setEnabled(hasPrinter && options.testFlag(pdCanPreview));
    // PDF output needs no printer, so it is always offered.
    m_ui->BPdf->setEnabled(true);
    m_ui->btnHtml->setEnabled(options.testFlag(pdCanHTML));
    m_ui->btnSetup->setEnabled(hasPrinter);
    // The page setup measures the page on the printer's paper: without a printer it does nothing.
    m_ui->btnOptions->setEnabled(hasPrinter);
}

void TTrvPrintDlg::ensureReportLoaded()
{
    // The printout names the report's document after this dialog was built; its page setup is read then.
    if (!m_reportLoaded) {
        // Loaded once, at the first of show, page setup or output.
        m_reportLoaded = true;
        m_report->Loaded();
    }
}

void TTrvPrintDlg::showEvent(QShowEvent *event)
{
    ensureReportLoaded();
    // An IniVarID of zero or less means the printout keeps no fields in the settings.
    if (m_report->IniVarID() > 0)
        LoadControls(SettingsFile(), m_report->IniVarSection(), m_report->IniVarID());
    TTrvForm::showEvent(event);
}

void TTrvPrintDlg::saveForOutput()
{
    ensureReportLoaded();
    TTrvIniFile &ini = SettingsFile();
    ini.WriteString(kPrinterSection, QStringLiteral("Current"), m_ui->CBPrinters->currentText());
    if (m_report->IniVarID() > 0)
        SaveControls(ini, m_report->IniVarSection(), m_report->IniVarID());
    // The order matters: BeforeOutput runs only after the printer and the fields have been saved.
    m_report->SetOwnerCaption(windowTitle());
    BeforeOutput();
}

int TTrvPrintDlg::exec()
{
    // The dialog may be deleted during the nested modal loop; then no member may be touched
    // afterwards.
    const QPointer<TTrvPrintDlg> alive(this);
    // The previous flag is restored afterwards, so a nested exec() does not clear the outer one's
    // state.
    const bool wasInExec = m_inExec;
    m_inExec = true;
    int result = QDialog::Rejected;
    for (;;) {
        // Reset on each pass; comeBack() sets it while the dialog is hidden to ask for another
        // pass.
        m_comesBack = false;
        // Returns both when the dialog is closed and when an output hides it.
        result = TTrvForm::exec();
        if (!alive || !m_comesBack)
            break;
        // Shown again on top of the windows that were raised while it was hidden, with the keyboard.
        QTimer::singleShot(0, this, [this] {
            raise();
            activateWindow();
        });
    }
    if (alive)
        m_inExec = wasInExec;
    return result;
}

void TTrvPrintDlg::comeBack()
{
    m_ui->edtExemplare->setFocus();
    // Hidden, the dialog has left its modal loop: exec() shows it again.
    if (m_inExec && isHidden())
        m_comesBack = true;
    else
        show();
}

TTrvPrintDlg::TRunResult TTrvPrintDlg::runOutput(const TTrvStatusAction &run)
{
    try {
        // Two status lines, no progress bar, a cancel button; a cancelled run is Cancelled, not
        // Failed, so the caller still finishes the output.
        return TTrvStatusDlg::RunWithStatus(this, 2, false, true, run) ? TRunResult::Done : TRunResult::Cancelled;
    } catch (const std::exception &error) {
        ShowMessageBox(QString::fromUtf8(error.what()), true, false);
        // The dialog comes back so that the user can try again.
        comeBack();
        return TRunResult::Failed;
    }
}

void TTrvPrintDlg::finishOutput()
{
    // done() ends the modal loop with m_comesBack false, so exec() returns Accepted.
    done(QDialog::Accepted);
    // Falls back to the main form when the form active at construction is gone.
    QWidget *back = m_activeForm ? m_activeForm.data() : TTrvForm::MainForm();
    if (back && back != this) {
        back->show();
        back->activateWindow();
    }
}

void TTrvPrintDlg::PrintOut()
{
    // The focus test only applies when the dialog is shown and active; a print started from the
    // preview, with the dialog hidden, skips it.
    if (isVisible() && isActiveWindow()) {
        m_ui->btnPrint->setFocus();
        // A field that refuses to be left keeps the focus: then nothing is printed.
        if (focusWidget() != m_ui->btnPrint)
            return;
    }
    // Saved while the fields are still shown; the dialog is hidden only afterwards.
    saveForOutput();
    updateButtons();
    hide();
    // The copies come from the edit field here, while preview and file outputs take
    // m_report->Copies().
    const int copies = m_ui->edtExemplare->AsInteger();
    const TReportOutputKind &printer = ReportOutputKind(QStringLiteral("printer"));
    // Only a failure keeps the dialog for another try: a cancelled print still closes it.
    if (runOutput([&](ITrvReportStatus &status) { printer.Run(*m_report, QString(), copies, status); }) != TRunResult::Failed)
        finishOutput();
}

void TTrvPrintDlg::Preview()
{
    // Hidden before saving, unlike PrintOut, since the preview window replaces it.
    hide();
    saveForOutput();
    const TReportOutputKind &preview = ReportOutputKind(QStringLiteral("preview"));
    const TRunResult result =
        runOutput([&](ITrvReportStatus &status) { preview.Run(*m_report, QString(), m_report->Copies(), status); });
    if (result == TRunResult::Failed)
        return;
    // A cancelled preview run shows no window and brings the dialog back.
    if (result == TRunResult::Done) {
        // Parented to the dialog's parent, not to this hidden dialog.
        TtrvPreviewDlg preview(parentWidget());
        preview.SetPages(m_report->PreviewPages());
        preview.setWindowTitle(preview.windowTitle() + QLatin1Char(' ') + windowTitle());
        // A window placement restored from before keeps its zoom; a first preview fits the whole
        // page.
        if (preview.PlacementRestored())
            preview.RestoreZoom();
        else
            preview.FitWholePage();
        // Accepting the preview prints through PrintOut, which finishes the dialog; with printing
        // disabled the dialog comes back instead.
        if (preview.exec() == QDialog::Accepted && m_ui->btnPrint->isEnabled()) {
            PrintOut();
            return;
        }
    }
    comeBack();
}

QString TTrvPrintDlg::ProposedFileName() const
{
    return m_report->Document().Name;
}

QString TTrvPrintDlg::chooseFile(const QString &title, const QString &filter, const TFileDialogStart &start)
{
    // The folder and the name are set apart: a folder that does not exist would otherwise become the
    // file name offered.
    TTrvFileDialog dialog(this, title);
    dialog.setDirectory(start.folder);
    dialog.selectFile(start.fileName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question about an existing file comes after the extension has been set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = FileDialogFilters(filter);
    dialog.setNameFilters(filters);
    // When the filter text yields several filters, the second one is preselected.
    if (filters.size() > 1)
        dialog.selectNameFilter(filters.at(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool TTrvPrintDlg::mayWrite(const QString &target)
{
    // Outputs go into existing folders only; the dialog stays open for another choice.
    if (const QString folder = MissingOutputFolder(target); !folder.isEmpty()) {
        ShowMessageBox(MissingOutputFolderText(folder), true, false);
        return false;
    }
    // A file that does not exist yet needs no question.
    if (!QFileInfo::exists(target))
        return true;
    // Asks with text 10 holding the target in native separators; the user's answer decides.
    return AskYesNo(BSFormatText(numberedText(10), {QDir::toNativeSeparators(target)}));
}

void TTrvPrintDlg::OutputPdf()
{
    outputToFile(ReportOutputKind(QStringLiteral("pdf")));
}

void TTrvPrintDlg::OutputHtml()
{
    // Guards the HTML output even when called directly while the button is disabled.
    if (m_report->Options().testFlag(pdCanHTML))
        outputToFile(ReportOutputKind(QStringLiteral("html")));
}

void TTrvPrintDlg::outputToFile(const TReportOutputKind &kind)
{
    // Saved before the file dialog, so the printer and fields are stored even when the choice is
    // cancelled.
    saveForOutput();
    TTrvIniFile &ini = SettingsFile();
    const QString stored = ini.ReadString(kPrinterSection, kind.SettingsKey, QStringLiteral("c:\\"));
    QString extension = kind.FileExtension();
    // The extension is normalised to start with a dot, e.g. "htm" becomes ".htm".
    if (!extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    const QString chosen = chooseFile(numberedText(kind.CaptionText), numberedText(kind.FilterText),
                                      FileDialogStart(stored, kind.KeepsFolder,
                                                      FileNameFromTitle(ProposedFileName()) + extension, defaultFolder()));
    if (chosen.isEmpty())
        return;
    // Stored before the extension is enforced and before the overwrite question, so the next
    // dialog starts here even when writing is refused; a kind that keeps a folder stores only the
    // chosen file's folder.
    ini.WriteString(kPrinterSection, kind.SettingsKey, kind.KeepsFolder ? QFileInfo(chosen).absolutePath() : chosen);
    // The kind's extension is applied only after the dialog, which is why the overwrite question
    // comes from mayWrite.
    const QString target = ChangeFileExtension(chosen, extension);
    if (!mayWrite(target))
        return;
    // Hidden only after the checks, so their messages appear over the visible dialog.
    hide();
    if (runOutput([&](ITrvReportStatus &status) { kind.Run(*m_report, target, m_report->Copies(), status); })
        != TRunResult::Failed)
        finishOutput();
}
