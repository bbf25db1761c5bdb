// The point table printout and its print dialog on real widgets (offscreen), run modally as the program
// runs it: outputs through the file dialog and the status dialog, kept fields and settings, file names,
// the overwrite question, and the printers of a private CUPS server.
#include "../fulldisk.h"
#include "../report/qstringprint.h"
#include "../report/recordingprintjob.h"
#include "printdialogfixture.h"

#include "controls/acceleratorcore.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/fileedit.h"
#include "controls/translation.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/filechoice.h"
#include "report/setup/pagesetup.h"
#include "report/setup/printsetupdlg.h"
#include "report/widgets/previewdlg.h"
#include "settings/trvinifile.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageSetupDialog>
#include <QTabWidget>
#include <QTest>

namespace {

// The tests below share the helpers of PrintDialogFixture: makePrintout, runModally,
// installPrinters, setRange, chooseFile, path and the settings file.
class PointTableDialog : public PrintDialogFixture
{
};

// The text without its accelerator mark.
QString plain(QString text)
{
    // Every "&" is removed, so "&Print" compares as "Print".
    return text.remove(QLatin1Char('&'));
}

// An environment variable set for the test's duration.
struct EnvironmentFor {
    // Both the old value and whether the variable was set are kept, because qgetenv gives an empty
    // array both for a variable that is unset and for one set to an empty value.
    EnvironmentFor(const char *name, const QString &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    // The variable goes back to its exact earlier state, unset when it had not been set, so later
    // tests see the environment they started with.
    ~EnvironmentFor()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here do.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

// The dialog is opened once with no printer and once with one. Only the printer-bound buttons and
// the list contents should differ between the two passes.
TEST_F(PointTableDialog, FieldsTextsAndButtons)
{
    // Without a printer, then with one: the list shows the installed printers with the system's printer
    // chosen, lets the user choose but not type, and printing and the preview need a printer.
    for (const QStringList &printers : {QStringList(), QStringList{kOffice}}) {
        SCOPED_TRACE(printers.isEmpty() ? "no printer" : "a printer");
        // Installing may skip the test, when no private server can run here, or fail fatally; in
        // either case the remaining checks are left.
        installPrinters(printers);
        if (IsSkipped() || HasFatalFailure())
            return;
        const auto dialog = makePrintout();
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [printers](TFPrintPointTable *shown) {
            EXPECT_EQ(shown->windowTitle(), QStringLiteral("Print point table"));
            EXPECT_EQ(shown->TableCaption()->text(), QStringLiteral("FINA Point Scoring 2004"));
            EXPECT_TRUE(shown->TableCaption()->font().bold());
            EXPECT_EQ(shown->PointsMin()->MinValue(), 1);
            EXPECT_EQ(shown->PointsMin()->MaxValue(), 1100);
            EXPECT_EQ(shown->PointsMax()->MaxValue(), 1100);
            EXPECT_EQ(shown->PointsMin()->property("Tag").toInt(), 1);
            EXPECT_EQ(shown->PointsMax()->property("Tag").toInt(), 1);
            EXPECT_EQ(plain(shown->findChild<QLabel *>(QStringLiteral("LPrintername"))->text()), QStringLiteral("Printer name:"));
            EXPECT_EQ(plain(shown->PdfButton()->text()), QStringLiteral("PDF"));
            EXPECT_EQ(plain(shown->PrintButton()->text()), QStringLiteral("Print"));
            EXPECT_EQ(plain(shown->CancelButton()->text()), QStringLiteral("Cancel"));
            EXPECT_EQ(shown->PrinterList()->toolTip(), QStringLiteral("Choose another printer"));
            // With no printer, printers.value(0) is an empty string, so the list must then show no
            // current text.
            EXPECT_EQ(shown->PrinterList()->Items(), printers);
            EXPECT_EQ(shown->PrinterList()->currentText(), printers.value(0));
            EXPECT_FALSE(shown->PrinterList()->isEditable());
            // This printout offers no HTML; the page setup is measured on a printer and needs one.
            EXPECT_FALSE(shown->HtmlButton()->isEnabled());
            EXPECT_TRUE(shown->PdfButton()->isEnabled());
            EXPECT_TRUE(shown->OptionsButton()->isVisible());
            // The options, print and preview buttons follow whether a printer exists; the PDF
            // button is enabled in both passes.
            EXPECT_EQ(shown->OptionsButton()->isEnabled(), !printers.isEmpty());
            EXPECT_EQ(shown->PrintButton()->isEnabled(), !printers.isEmpty());
            EXPECT_EQ(shown->PreviewButton()->isEnabled(), !printers.isEmpty());
            // The document name is the key under which this printout's page setup is stored in the
            // settings.
            EXPECT_EQ(shown->Report().Document().Name, QStringLiteral("IPSPointTable"));
            shown->reject();
        });
        // The only step rejects the dialog, so Rejected is the result it must give.
        EXPECT_EQ(runModally(*dialog, steps), QDialog::Rejected);
    }
}

// Opening either nested dialog, or translating all forms again, must not empty the printer list,
// change the chosen printer or disable the buttons that need a printer.
TEST_F(PointTableDialog, PrinterListSurvivesTranslationOptionsAndProperties)
{
    installPrinters({kOffice, kClub});
    if (IsSkipped() || HasFatalFailure())
        return;
    // Counts how often the page setup appears, so that opening it more than once, or not at all,
    // fails the test.
    int setups = 0;
    const auto listsThePrinters = [](TFPrintPointTable *shown, const char *after) {
        EXPECT_EQ(shown->PrinterList()->Items(), QStringList({kOffice, kClub})) << after;
        EXPECT_EQ(shown->PrinterList()->currentText(), kOffice) << after;
        EXPECT_TRUE(shown->PrintButton()->isEnabled()) << after;
        EXPECT_TRUE(shown->PreviewButton()->isEnabled()) << after;
        EXPECT_TRUE(shown->OptionsButton()->isEnabled()) << after;
        EXPECT_TRUE(shown->SetupButton()->isEnabled()) << after;
    };
    const auto dialog = makePrintout();
    TModalSteps steps;
    // Each click below opens a modal dialog of its own, which the steps that follow answer in the
    // order the clicks open them.
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [&](TFPrintPointTable *shown) {
        listsThePrinters(shown, "opening");
        shown->OptionsButton()->click();
        listsThePrinters(shown, "the page setup");
        shown->SetupButton()->click(); // the printer's properties, answered below
        listsThePrinters(shown, "the printer's properties");
        // A language loaded while the dialog is open translates it again.
        TranslateAllForms();
        listsThePrinters(shown, "a new translation");
        shown->reject();
    });
    steps.Then<TtrvPrintSetupDlg>(QStringLiteral("the page setup"), [&setups](TtrvPrintSetupDlg *setup) {
        ++setups;
        setup->reject();
    });
    steps.Then<QPageSetupDialog>(QStringLiteral("the printer's properties"), [](QPageSetupDialog *properties) {
        properties->accept();
    });
    runModally(*dialog, steps);
    // The Options click must have opened the page setup exactly once.
    EXPECT_EQ(setups, 1);
}

TEST_F(PointTableDialog, ChosenPrinterIsTheOneThatPrintsAndIsKept)
{
    installPrinters({kOffice, kClub});
    if (IsSkipped() || HasFatalFailure())
        return;
    {
        const auto dialog = makePrintout();
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
            // A range of 999 to 1000 keeps the printed job to two rows.
            setRange(shown, QStringLiteral("999"), QStringLiteral("1000"));
            TTrvComboBox *printers = shown->PrinterList();
            printers->setFocus();
            // The first printer is the default, so Down moves the choice from kOffice to kClub.
            QTest::keyClick(printers, Qt::Key_Down);
            EXPECT_EQ(printers->currentText(), kClub);
            // A name typed into the list chooses no printer; Enter prints on the chosen one.
            QTest::keyClicks(printers, QStringLiteral("Gone printer"));
            QTest::keyClick(printers, Qt::Key_Return);
        });
        // Return accepts the dialog, which prints on kClub.
        EXPECT_EQ(runModally(*dialog, steps), QDialog::Accepted);
    }
    // The test queues hold their jobs instead of printing them, so lpstat lists exactly one job on
    // the chosen queue and none on the other.
    EXPECT_EQ(TestPrinters::Jobs(kClub).size(), 1);
    EXPECT_EQ(TestPrinters::Jobs(kOffice).size(), 0);
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("Current"), {}), kClub);

    // The next start of the program begins with the system's printer; the dialog chooses the kept one.
    CloseSettingsFile();
    // An index of -1 puts the shared printer object back on the system's default printer before
    // the dialog chooses.
    m_printer.SetPrinterIndex(-1);
    const auto again = makePrintout();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout opened again"), [](TFPrintPointTable *shown) {
        // The printer kept in the settings wins over the system's default printer.
        EXPECT_EQ(shown->PrinterList()->currentText(), kClub);
        shown->reject();
    });
    runModally(*again, steps);
}

// Equal bounds print exactly one row, the one for that score.
TEST_F(PointTableDialog, MinEqualToMaxPrintsOneRow)
{
    const QString pdf = path(QStringLiteral("one.pdf"));
    const auto dialog = makePrintout();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("1000"), QStringLiteral("1000"));
        shown->PdfButton()->click();
    });
    chooseFile(steps, pdf);
    EXPECT_EQ(runModally(*dialog, steps), QDialog::Accepted);
    const QString text = pdfText(pdf);
    // rowPoints picks the score of each table row out of the PDF's text.
    EXPECT_EQ(rowPoints(text), QStringList({QStringLiteral("1000")}));
    EXPECT_TRUE(text.contains(QStringLiteral("48.30")));
    EXPECT_TRUE(text.contains(QStringLiteral("400 Me")));
}

// When max is below min, no row is printed, but the title and event headings still fill one page.
TEST_F(PointTableDialog, MaxBelowMinPrintsTheHeadsOnly)
{
    const QString pdf = path(QStringLiteral("heads.pdf"));
    const auto dialog = makePrintout();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("600"), QStringLiteral("500"));
        shown->PdfButton()->click();
    });
    chooseFile(steps, pdf);
    runModally(*dialog, steps);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(rowPoints(text).isEmpty()) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("FINA Point Scoring 2004")));
    EXPECT_TRUE(text.contains(QStringLiteral("1500 Fr")));
    // A single form feed in the extracted text means exactly one page.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

// The point range is stored only when an output starts; closing the dialog without output leaves
// the settings as they were.
TEST_F(PointTableDialog, PointFieldsAreKeptAcrossProgramStartsOnceAnOutputStarted)
{
    // Opens the printout, sets the range, and then either writes a PDF or closes the dialog
    // without output.
    const auto closedWith = [this](const QString &min, const QString &max, bool output) {
        const auto dialog = makePrintout();
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [min, max, output](TFPrintPointTable *shown) {
            setRange(shown, min, max);
            if (output)
                shown->PdfButton()->click();
            else
                shown->reject();
        });
        if (output)
            chooseFile(steps, path(QStringLiteral("kept.pdf")));
        runModally(*dialog, steps);
    };
    // Reads the range a freshly opened printout shows, as "min-max" with the padding trimmed.
    const auto shownRange = [this] {
        const auto dialog = makePrintout();
        QString range;
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [&range](TFPrintPointTable *shown) {
            range = shown->PointsMin()->Text().trimmed() + QLatin1Char('-') + shown->PointsMax()->Text().trimmed();
            shown->reject();
        });
        runModally(*dialog, steps);
        return range;
    };
    // Closing without an output keeps nothing.
    closedWith(QStringLiteral("700"), QStringLiteral("750"), false);
    CloseSettingsFile();
    // Nothing was stored, so the fields start at their bounds, 1 and 1100.
    EXPECT_EQ(shownRange(), QStringLiteral("1-1100"));

    closedWith(QStringLiteral("700"), QStringLiteral("750"), true);
    // The value is stored in the section of the document's name, under the field's object name.
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("IPSPointTable"), QStringLiteral("EPointsMin"), {}).trimmed(),
              QStringLiteral("700"));
    CloseSettingsFile(); // as at the next start of the program
    EXPECT_EQ(shownRange(), QStringLiteral("700-750"));
}

// The file named in the dialog is written with a .pdf extension, while the setting keeps the name
// as the user typed it.
TEST_F(PointTableDialog, PdfTakesItsExtensionAndKeepsTheChosenName)
{
    const QString chosen = path(QStringLiteral("report.txt"));
    const auto dialog = makePrintout();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("990"), QStringLiteral("1000"));
        shown->PdfButton()->click();
    });
    chooseFile(steps, chosen);
    runModally(*dialog, steps);
    // "report.txt" is written as "report.pdf", and no file of the typed name is made.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("report.pdf"))));
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), {}), chosen);
    // No printer is installed here, so the current text is empty. The "unset" default shows
    // whether the printer key was written at all.
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("Current"), QStringLiteral("unset")),
              dialog->PrinterList()->currentText());
}

// Answering No leaves the old file untouched and brings the printout back; the second attempt,
// answered Yes, replaces it.
TEST_F(PointTableDialog, RefusingToReplaceAFileWritesNothingAndKeepsTheDialogOpen)
{
    const QString pdf = path(QStringLiteral("old.pdf"));
    writeBytes(pdf, "old contents");
    const auto dialog = makePrintout();
    QString afterNo;
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("990"), QStringLiteral("1000"));
        shown->PdfButton()->click();
    });
    chooseFile(steps, pdf, QMessageBox::No);
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout after No"), [&afterNo, pdf](TFPrintPointTable *shown) {
        afterNo = readFile(pdf);
        shown->PdfButton()->click();
    });
    chooseFile(steps, pdf, QMessageBox::Yes);
    EXPECT_EQ(runModally(*dialog, steps), QDialog::Accepted);
    EXPECT_EQ(afterNo, QStringLiteral("old contents"));
    // "%PDF" opens every PDF file, so the old text was replaced by a PDF.
    EXPECT_TRUE(readFile(pdf).startsWith(QStringLiteral("%PDF")));
    // A finished output closes the printout.
    EXPECT_FALSE(dialog->isVisible());
}

// A PDF that cannot be written shows an error, leaves the old file untouched, and brings the
// printout back with its range.
TEST_F(PointTableDialog, FailedPdfIsShownKeepsTheOldFileAndBringsTheDialogBack)
{
    const QString pdf = path(QStringLiteral("full.pdf"));
    writeBytes(pdf, "old contents");
    const auto dialog = makePrintout();
    QString message;
    bool back = false;
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("1"), QStringLiteral("1100"));
        // Only the click runs under WithFullDisk, so the file dialog and the replace question it
        // opens are answered within it.
        WithFullDisk(8192, [shown] { shown->PdfButton()->click(); });
    });
    chooseFile(steps, pdf, QMessageBox::Yes);
    steps.Then<QMessageBox>(QStringLiteral("the error"), [&message](QMessageBox *error) {
        message = error->text();
        error->accept();
    });
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout back"), [&back](TFPrintPointTable *shown) {
        back = true;
        EXPECT_EQ(shown->PointsMin()->AsInteger(), 1);
        EXPECT_EQ(shown->PointsMax()->AsInteger(), 1100);
        shown->reject();
    });
    // The last step rejects the printout, so the whole run ends Rejected.
    EXPECT_EQ(runModally(*dialog, steps), QDialog::Rejected);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(back);
    // The replaced file still holds its old bytes after the failed write.
    EXPECT_EQ(readFile(pdf), QStringLiteral("old contents"));
}

// A file in a folder that does not exist: the dialog names the folder, creates nothing and stays open,
// for PDF as for HTML.
TEST_F(PointTableDialog, MissingFolderIsNamedAndNothingIsCreated)
{
    // The message names the folder "missing/deeper", not the file, followed by a fixed line.
    const QString expected = path(QStringLiteral("missing/deeper")) + QStringLiteral("\r\nPath not valid !");
    // The file typed into the file dialog, the message read, and the dialog still open after it.
    const auto answerWith = [](TModalSteps &steps, const QString &file, QString *message) {
        steps.Then<QFileDialog>(QStringLiteral("the file dialog"), [file](QFileDialog *fileDialog) {
            EXPECT_TRUE(ChooseInFileDialog(fileDialog, file));
        });
        steps.Then<QMessageBox>(QStringLiteral("the message"), [message](QMessageBox *box) {
            *message = box->text();
            // The message box is closed through QDialog's accept.
            static_cast<QDialog *>(box)->accept();
        });
        steps.Then<TTrvPrintDlg>(QStringLiteral("the dialog still open"), [](TTrvPrintDlg *dialog) { dialog->reject(); });
    };

    const auto printout = makePrintout();
    QString message;
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("1000"), QStringLiteral("1000"));
        shown->PdfButton()->click();
    });
    answerWith(steps, path(QStringLiteral("missing/deeper/table.pdf")), &message);
    EXPECT_EQ(runModally(*printout, steps), QDialog::Rejected);
    EXPECT_EQ(message, expected);

    // The base print dialog with a one-page, one-cell report, and with HTML allowed, takes the
    // same path for an HTML file.
    TTrvPrintDlg dialog(m_printer);
    dialog.Report().OnOneExemplar = [](TTrvReport &report) {
        report.NewPage(1);
        report.Cell(0, QStringLiteral("table cell"), 0);
    };
    dialog.SetReportOptions(TPrnDlgOptions(pdCanPreview) | pdCanHTML);
    message.clear();
    TModalSteps htmlSteps;
    htmlSteps.Then<TTrvPrintDlg>(QStringLiteral("the print dialog"), [](TTrvPrintDlg *shown) { shown->HtmlButton()->click(); });
    answerWith(htmlSteps, path(QStringLiteral("missing/deeper/page.htm")), &message);
    EXPECT_EQ(runModally(dialog, htmlSteps), QDialog::Rejected);
    EXPECT_EQ(message, expected);
    // Neither attempt may leave any part of the missing path behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

// Leaving the preview without printing must restore the range, the copies, the printer and the
// focus, and a print started afterwards still works.
TEST_F(PointTableDialog, PreviewLeftWithoutPrintingBringsTheDialogBackWithItsRange)
{
    installPrinters({kOffice});
    if (IsSkipped() || HasFatalFailure())
        return;
    // Escape and the preview's Cancel button leave it the same way.
    const std::function<void(TtrvPreviewDlg *)> leaves[] = {
        [](TtrvPreviewDlg *preview) { QTest::keyClick(preview, Qt::Key_Escape); },
        [](TtrvPreviewDlg *preview) { preview->Button("btnCancel")->click(); },
    };
    // The queue keeps every job, so the expected count grows by one with each pass.
    int printed = 0;
    for (const auto &leave : leaves) {
        const auto dialog = makePrintout();
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
            setRange(shown, QStringLiteral("995"), QStringLiteral("1000"));
            // Two copies are asked for, yet each print adds only one job to the queue.
            shown->CopiesEdit()->SetText(QStringLiteral("2"));
            shown->PreviewButton()->click();
        });
        // The preview is left by one of the two ways listed in leaves.
        steps.Then<TtrvPreviewDlg>(QStringLiteral("the preview"), leave);
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout back"), [](TFPrintPointTable *shown) {
            EXPECT_EQ(shown->PointsMin()->AsInteger(), 995);
            EXPECT_EQ(shown->PointsMax()->AsInteger(), 1000);
            EXPECT_EQ(shown->CopiesEdit()->AsInteger(), 2);
            EXPECT_EQ(shown->PrinterList()->currentText(), kOffice);
            EXPECT_EQ(shown->focusWidget(), shown->CopiesEdit());
            shown->PrintButton()->click();
        });
        EXPECT_EQ(runModally(*dialog, steps), QDialog::Accepted);
        EXPECT_EQ(TestPrinters::Jobs(kOffice).size(), ++printed);
    }
}

// The queue refuses jobs, so printing fails. The error must name the printer, and the printout
// returns with its fields.
TEST_F(PointTableDialog, RefusedJobIsShownAndBringsTheDialogBack)
{
    installPrinters({kOffice});
    if (IsSkipped() || HasFatalFailure())
        return;
    // Refuse returns false when no server runs, which would make this test meaningless; hence the
    // assert.
    ASSERT_TRUE(TestPrinters::Refuse(kOffice));
    const auto dialog = makePrintout();
    QString message;
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
        setRange(shown, QStringLiteral("995"), QStringLiteral("1000"));
        shown->PrintButton()->click();
    });
    steps.Then<QMessageBox>(QStringLiteral("the error"), [&message](QMessageBox *error) {
        message = error->text();
        error->accept();
    });
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout back"), [](TFPrintPointTable *shown) {
        EXPECT_EQ(shown->PointsMin()->AsInteger(), 995);
        EXPECT_EQ(shown->PrinterList()->currentText(), kOffice);
        shown->reject();
    });
    EXPECT_EQ(runModally(*dialog, steps), QDialog::Rejected);
    EXPECT_TRUE(message.contains(kOffice)) << message.toStdString();
    // The refused job never reached the queue.
    EXPECT_TRUE(TestPrinters::Jobs(kOffice).isEmpty());
}

// The folder and file offered by the PDF file dialog are derived from the user's folders and from
// the file chosen before.
TEST_F(PointTableDialog, PdfDialogOffersAFileNameInAnExistingFolder)
{
    // The user's folders in the test's folder.
    const QString home = path(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    // HOME and XDG_CONFIG_HOME point into the test's folder, so the folders the dialog looks up
    // come from there and not from the machine.
    const EnvironmentFor homeFolder("HOME", home);
    const EnvironmentFor configFolder("XDG_CONFIG_HOME", path(QStringLiteral("config")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));

    struct Case {
        const char *what;
        bool documents;
        QString stored;
        QString folder;
        QString fileName;
    };
    const QString offered = QStringLiteral("FINA Point Scoring 2004.pdf");
    // What the settings hold before the first choice.
    const QString none = QStringLiteral("c:\\");
    // The cases run in this order: the Documents folder made for the second case stays in place
    // for the third.
    const Case cases[] = {
        // Without a documents folder the home folder, never the missing folder's name as the file name.
        {"no documents folder", false, none, home, offered},
        {"a documents folder", true, none, home + QStringLiteral("/Documents"), offered},
        // The file chosen before, its extension shown as the PDF filter gives it.
        {"a file chosen before", true, path(QStringLiteral("out/last.txt")), path(QStringLiteral("out")), QStringLiteral("last.pdf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Documents is made only from the second case on, so the first case sees no such folder.
        if (c.documents)
            QDir(home).mkdir(QStringLiteral("Documents"));
        SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), c.stored);
        const auto dialog = makePrintout();
        QString folder;
        QString fileName;
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
            setRange(shown, QStringLiteral("1000"), QStringLiteral("1000"));
            shown->PdfButton()->click();
        });
        steps.Then<QFileDialog>(QStringLiteral("the file dialog"), [&folder, &fileName](QFileDialog *fileDialog) {
            folder = fileDialog->directory().absolutePath();
            auto *name = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            fileName = name->text();
            EXPECT_EQ(fileDialog->windowTitle(), QStringLiteral("Output as PDF file"));
            // The filter name shown in the dialog is the PDF filter, which gives the .pdf
            // extension the third case expects.
            EXPECT_EQ(fileDialog->selectedNameFilter(), QStringLiteral("PDF - files (*.pdf)"));
            // Enter takes what is offered.
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ(runModally(*dialog, steps), QDialog::Accepted);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(fileName, c.fileName);
        // The file written is the offered name with its extension set to .pdf. For the third case
        // that is out/last.pdf.
        const QString written = ChangeFileExtension(c.folder + QLatin1Char('/') + c.fileName, QStringLiteral(".pdf"));
        EXPECT_TRUE(pdfText(written).contains(QStringLiteral("48.30"))) << written.toStdString();
    }
    // The name of the missing Documents folder never became a file name.
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/Documents.pdf")));
}

// Cancelling the file dialog writes nothing, keeps the printout open and stores no file name.
TEST_F(PointTableDialog, CancelledFileDialogLeavesThePrintoutOpen)
{
    const auto dialog = makePrintout();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) { shown->PdfButton()->click(); });
    steps.Then<QFileDialog>(QStringLiteral("the file dialog"), [](QFileDialog *fileDialog) { fileDialog->reject(); });
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout still open"), [](TFPrintPointTable *shown) { shown->reject(); });
    EXPECT_EQ(runModally(*dialog, steps), QDialog::Rejected);
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

// The Options button is shown with or without a printer; only with a printer is it enabled and
// opens the page setup.
TEST_F(PointTableDialog, OptionsButtonOpensThePageSetupWhenThereIsAPrinter)
{
    // The print dialog opens the page setup itself: no main window needs to be built first.
    EXPECT_FALSE(makePrintout()->OptionsButton()->isHidden());
    // Without a printer the button is disabled and does nothing; with one it opens the page setup.
    for (const QStringList &printers : {QStringList(), QStringList{kOffice}}) {
        SCOPED_TRACE(printers.isEmpty() ? "no printer" : "a printer");
        installPrinters(printers);
        if (IsSkipped() || HasFatalFailure())
            return;
        QStringList edited;
        const auto dialog = makePrintout();
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [printers](TFPrintPointTable *shown) {
            EXPECT_TRUE(shown->OptionsButton()->isVisible());
            EXPECT_EQ(shown->OptionsButton()->isEnabled(), !printers.isEmpty());
            shown->OptionsButton()->click();
            shown->reject();
        });
        // Without a printer the click opens nothing, so no step is queued for a page setup that
        // would never appear.
        if (!printers.isEmpty()) {
            steps.Then<TtrvPrintSetupDlg>(QStringLiteral("the page setup"), [&edited](TtrvPrintSetupDlg *setup) {
                // The HTML template field must be disabled, because this document offers no HTML.
                const bool htmlAllowed = setup->findChild<QWidget *>(QStringLiteral("edtHtmlTemplate"))->isEnabled();
                edited << setup->Document()->Name + (htmlAllowed ? QStringLiteral(" with HTML") : QString());
                setup->reject();
            });
        }
        runModally(*dialog, steps);
        // The page setup must have opened once, on the IPSPointTable document, and only when a
        // printer exists.
        EXPECT_EQ(edited, printers.isEmpty() ? QStringList() : QStringList({QStringLiteral("IPSPointTable")}));
    }
}

// A printer kept in the settings that no longer exists is ignored; the list then shows the
// system's printer, which is the first installed queue.
TEST_F(PointTableDialog, PrinterKeptFromBeforeThatIsGoneLeavesTheSystemsPrinter)
{
    installPrinters({kOffice, kClub});
    if (IsSkipped() || HasFatalFailure())
        return;
    SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("Current"), QStringLiteral("Printer that was removed"));
    const auto dialog = makePrintout();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [this](TFPrintPointTable *shown) {
        // The list index follows the shared printer object's index, which points at that printer.
        EXPECT_EQ(shown->PrinterList()->currentIndex(), m_printer.PrinterIndex());
        EXPECT_EQ(shown->PrinterList()->currentText(), kOffice);
        EXPECT_TRUE(shown->PrintButton()->isEnabled());
        shown->reject();
    });
    runModally(*dialog, steps);
}

// The pages go to a TRecordingPrintJob, so the copies, the orientation, the title and the sheets
// can be inspected.
TEST_F(PointTableDialog, PrintingTakesTheCopiesAndClosesTheDialog)
{
    // The printer is there for the button; the pages go to a recording job.
    installPrinters({kOffice});
    if (IsSkipped() || HasFatalFailure())
        return;
    // true stands for a printer that makes copies itself, false for one that cannot.
    for (const bool printerCopies : {true, false}) {
        TRecordingPrintJob job;
        job.canCopy = printerCopies;
        const auto dialog = makePrintout();
        // The recording job replaces the real printer output for this report.
        dialog->Report().SetPrintJob(&job);
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
            setRange(shown, QStringLiteral("999"), QStringLiteral("1000"));
            shown->CopiesEdit()->SetText(QStringLiteral("2"));
            shown->PrintButton()->click();
        });
        EXPECT_EQ(runModally(*dialog, steps), QDialog::Accepted);
        EXPECT_EQ(dialog->Report().Copies(), 2);
        EXPECT_FALSE(dialog->isVisible());
        // The job was ended exactly once, even when it made two passes.
        EXPECT_EQ(job.ended, 1);
        EXPECT_TRUE(job.landscape);
        EXPECT_TRUE(job.title.endsWith(QStringLiteral(" - Print point table"))) << job.title.toStdString();
        // A printer that makes copies gets one pass and the count; otherwise each copy is a pass.
        EXPECT_EQ(job.copies, printerCopies ? 2 : 1);
        EXPECT_EQ(job.sheetCount(), printerCopies ? 1 : 2);
        // The time appears exactly once on sheet 0.
        EXPECT_EQ(int(job.textsOn(0, QStringLiteral("48.30")).size()), 1);
    }
}

// The Tab order starts at the minimum field and goes round to it again; Shift+Tab from the copies
// goes back to the maximum.
TEST_F(PointTableDialog, TabOrderStartsAtThePointFields)
{
    const auto dialog = makePrintout();
    QString first;
    QStringList order;
    QString backFromCopies;
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [&](TFPrintPointTable *shown) {
        // The printout opens with the focus in the first point field.
        first = shown->focusWidget()->objectName();
        // At most 20 Tab presses keep the loop finite if the focus never returns to EPointsMin.
        for (int i = 0; i < 20; ++i) {
            order << shown->focusWidget()->objectName();
            QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
            if (shown->focusWidget() == shown->PointsMin())
                break;
        }
        shown->CopiesEdit()->setFocus();
        QTest::keyClick(shown->CopiesEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
        backFromCopies = shown->focusWidget()->objectName();
        shown->reject();
    });
    runModally(*dialog, steps);
    EXPECT_EQ(first, QStringLiteral("EPointsMin"));
    // Without a printer the printer's buttons are disabled and left out; this printout has no HTML.
    EXPECT_EQ(order, QStringList({QStringLiteral("EPointsMin"), QStringLiteral("EPointsMax"), QStringLiteral("edtExemplare"),
                                  QStringLiteral("CBPrinters"), QStringLiteral("BPdf"), QStringLiteral("btnCancel")}));
    // Shift+Tab from the copies field lands on the field just before it in the order.
    EXPECT_EQ(backFromCopies, QStringLiteral("EPointsMax"));
}

// Each point field has a label whose accelerator moves the focus to it, in English and in German,
// and no accelerator letter is used twice.
TEST_F(PointTableDialog, PointFieldsHaveAcceleratorsInEnglishAndGerman)
{
    struct Case {
        const char *language;
        QString from;
        QString to;
        Qt::Key fromKey;
        Qt::Key toKey;
    };
    const Case cases[] = {
        {"English", QStringLiteral("Print points &from (min. 1):"), QStringLiteral("&to (max. 1100):"), Qt::Key_F, Qt::Key_T},
        {"German", QStringLiteral("Punkte &von min. 1:"), QStringLiteral("&bis max. 1100:"), Qt::Key_V, Qt::Key_B},
    };
    // A copy of the language file in the test's folder, from which the German case loads its
    // texts.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // English is checked first; the German texts are loaded only for the second case.
        if (QByteArray(c.language) == "German")
            ASSERT_TRUE(Language().LoadLanguage(1, false));
        const auto dialog = makePrintout();
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [&c](TFPrintPointTable *shown) {
            auto *fromLabel = shown->findChild<QLabel *>(QStringLiteral("Label1"));
            auto *toLabel = shown->findChild<QLabel *>(QStringLiteral("Label3"));
            EXPECT_EQ(fromLabel->text(), c.from);
            EXPECT_EQ(toLabel->text(), c.to);
            EXPECT_EQ(fromLabel->buddy(), shown->PointsMin());
            EXPECT_EQ(toLabel->buddy(), shown->PointsMax());
            // No letter leads to two places.
            QStringList taken;
            // Only labels that have a buddy and buttons visible on the dialog take part, because
            // those are what an accelerator can reach.
            for (QWidget *w : shown->findChildren<QWidget *>()) {
                QString text;
                if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
                    text = label->text();
                else if (auto *button = qobject_cast<QPushButton *>(w); button && button->isVisibleTo(shown))
                    text = button->text();
                const QChar key = ExistingAccelerator(text);
                if (key.isNull())
                    continue;
                EXPECT_FALSE(taken.contains(key)) << QString(key).toStdString() << " twice, " << text.toStdString();
                taken << key;
            }
            // Alt shortcuts reach only the active window, so the check waits until the printout is
            // active before pressing them.
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            QTest::keyClick(shown, c.toKey, Qt::AltModifier);
            EXPECT_EQ(shown->focusWidget(), shown->PointsMax());
            QTest::keyClick(shown, c.fromKey, Qt::AltModifier);
            EXPECT_EQ(shown->focusWidget(), shown->PointsMin());
            shown->reject();
        });
        runModally(*dialog, steps);
    }
}

// A report that offers HTML output, on the base print dialog.
TEST_F(PointTableDialog, HtmlOutputTakesTheKeptExtension)
{
    // The stored HTML extension ".html" takes the place of the extension the user typed.
    SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("HtmlExtension"), QStringLiteral(".html"));
    TTrvPrintDlg dialog(m_printer);
    dialog.Report().OnOneExemplar = [](TTrvReport &report) {
        report.NewPage(1);
        report.Cell(0, QStringLiteral("table cell"), 0);
    };
    dialog.SetReportOptions(TPrnDlgOptions(pdCanPreview) | pdCanHTML);
    TModalSteps steps;
    steps.Then<TTrvPrintDlg>(QStringLiteral("the print dialog"), [](TTrvPrintDlg *shown) {
        EXPECT_TRUE(shown->HtmlButton()->isEnabled());
        shown->HtmlButton()->click();
    });
    chooseFile(steps, path(QStringLiteral("page.htm")));
    EXPECT_EQ(runModally(dialog, steps), QDialog::Accepted);
    // "page.htm" is written as "page.html", which contains the report's cell.
    EXPECT_TRUE(readFile(path(QStringLiteral("page.html"))).contains(QStringLiteral("table cell")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("page.htm"))));
    // The HTML folder is kept as the test's folder, the folder of the file chosen.
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("HtmlDir"), {}), m_dir.path());
}

namespace {

// The page setup of the printout's document, edited through its entry point as the Options button does,
// and the PDF written after it.
class PointTablePageSetup : public PrintDialogFixture
{
protected:
    // A small real picture file, 30 x 20 pixels.
    QString makePicture()
    {
        // A picture of 30 x 20 pixels, so pdfimages should list it as "30x20".
        const QString file = path(QStringLiteral("club_logo.bmp"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(file));
        return file;
    }

    // Opens the page setup on the printout's document, adds a picture line for the file on the graphics
    // page and leaves with the button; answers what the entry point answered.
    bool addPicture(TFPrintPointTable &printout, const QString &picture, const char *button)
    {
        TModalSteps steps;
        steps.Then<TtrvPrintSetupDlg>(QStringLiteral("the page setup"), [picture, button](TtrvPrintSetupDlg *setup) {
            // Tab 2 of the page setup is the graphics page, which holds the picture line.
            setup->findChild<QTabWidget *>(QStringLiteral("pgcSetup"))->setCurrentIndex(2);
            setup->findChild<TTrvFileEdit *>(QStringLiteral("edtImageFile"))->SetText(picture);
            setup->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
        // The steps start before EditPageSetup, which opens the page setup modally itself; Done
        // then checks that the step ran.
        steps.Start();
        // The result is what EditPageSetup returns, true after OK and false after Cancel, with the
        // printout as its parent.
        const bool confirmed = EditPageSetup(printout.Report().Document(), m_printer, false, &printout);
        EXPECT_TRUE(steps.Done());
        return confirmed;
    }

    // Writes the PDF of the row 1000 and answers the sizes ("30x20") of the pictures pdfimages finds in it.
    QStringList pdfPictures(TFPrintPointTable &printout, const QString &name)
    {
        const QString pdf = path(name);
        TModalSteps steps;
        steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *shown) {
            setRange(shown, QStringLiteral("1000"), QStringLiteral("1000"));
            shown->PdfButton()->click();
        });
        chooseFile(steps, pdf);
        EXPECT_EQ(runModally(printout, steps), QDialog::Accepted);
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("48.30"))) << "no table in " << pdf.toStdString();
        QProcess process;
        // pdfimages -list prints one line for each picture embedded in the PDF.
        process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Two header lines, then one line per picture: page, num, type, width, height, ...
        QStringList sizes;
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The first two lines are the column heads; fields 3 and 4 of each remaining line are the
        // width and the height.
        for (const QString &line : lines.mid(2)) {
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            // Lines with fewer fields, such as the empty one after the last newline, are skipped.
            if (fields.size() > 4)
                sizes << fields.at(3) + QLatin1Char('x') + fields.at(4);
        }
        return sizes;
    }

    QString stored(const QString &suffix) const
    {
        return SettingsFile().ReadString(QStringLiteral("Printer"), DocumentKey(QStringLiteral("IPSPointTable"), suffix),
                                         QStringLiteral("<none>"));
    }
};

} // namespace

// The picture chosen in the page setup and confirmed with OK is stored, appears in the next PDF,
// and is still there after the settings are read again.
TEST_F(PointTablePageSetup, PictureConfirmedWithOkIsInTheNextPdf)
{
    const QString picture = makePicture();
    const auto dialog = makePrintout();
    dialog->show();
    EXPECT_TRUE(addPicture(*dialog, picture, "BtnOK"));
    dialog->hide();
    // The stored picture line ends in the picture's path; the fields before it are given exactly
    // as expected.
    const QString line = QStringLiteral("5;5;100;0;") + picture;
    EXPECT_EQ(stored(QStringLiteral("iFoot0")), line);
    EXPECT_EQ(pdfPictures(*dialog, QStringLiteral("with_picture.pdf")), QStringList({QStringLiteral("30x20")}));

    // The kept setup reaches the printout opened next as well.
    CloseSettingsFile();
    const auto next = makePrintout();
    EXPECT_EQ(pdfPictures(*next, QStringLiteral("next.pdf")), QStringList({QStringLiteral("30x20")}));
    // The document of the new printout holds the stored line as its only picture.
    EXPECT_EQ(next->Report().Document().Images, QStringList({line}));
}

// Cancelling the page setup changes neither the stored setup nor the document, so the PDF stays
// without a picture.
TEST_F(PointTablePageSetup, CancelLeavesTheStoredSetupAndThePdfWithoutPicture)
{
    // A setup kept from before, with a foot line and no picture.
    {
        const auto earlier = makePrintout();
        earlier->show();
        TTrvDocument &document = earlier->Report().Document();
        document.FootCenter = {QStringLiteral("Club meet")};
        // Stores a foot text with no picture, as the setup kept from before.
        ASSERT_TRUE(document.SaveSettings());
    }
    const QStringList keys = {QStringLiteral("Margin"), QStringLiteral("Fonts"), QStringLiteral("zFoot0"),
                              QStringLiteral("iFoot0")};
    QStringList before;
    for (const QString &key : keys)
        before << stored(key);
    // No picture line is stored yet.
    ASSERT_EQ(before.last(), QStringLiteral("<none>"));

    const auto dialog = makePrintout();
    dialog->show();
    // EditPageSetup answers false after Cancel.
    EXPECT_FALSE(addPicture(*dialog, makePicture(), "BtnCancel"));
    QStringList after;
    for (const QString &key : keys)
        after << stored(key);
    // The margins, the fonts, the foot text and the picture line are all stored exactly as before.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(dialog->Report().Document().Images.isEmpty());
    EXPECT_EQ(dialog->Report().Document().FootCenter, QStringList({QStringLiteral("Club meet")}));
    dialog->hide();
    // pdfimages finds no picture in the PDF written after Cancel.
    EXPECT_TRUE(pdfPictures(*dialog, QStringLiteral("without_picture.pdf")).isEmpty());
}
