// The point table printout and its print dialog on real widgets (offscreen): outputs through the file
// dialog and the status dialog, kept fields and settings, file names and the overwrite question.
#include "../frame/modalhelper.h"
#include "../fulldisk.h"
#include "../report/qstringprint.h"
#include "../report/englishformsfixture.h"
#include "../report/recordingprintjob.h"

#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/fileedit.h"
#include "points/controller.h"
#include "printout/widgets/pointtabledlg.h"
#include "report/document.h"
#include "report/setup/pagesetup.h"
#include "report/setup/printsetupdlg.h"
#include "report/trvprinter.h"
#include "settings/trvinifile.h"

#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The points at the start of the table rows of a point table read back from a PDF.
QStringList rowPoints(const QString &text)
{
    QStringList points;
    static const QRegularExpression row(QStringLiteral("^\\s{0,4}(\\d+)\\s"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const auto match = row.match(line);
        if (match.hasMatch())
            points << match.captured(1);
    }
    return points;
}

// Answers the next file dialog with the file, and the question after it (if one comes) with the button.
void chooseFile(const QString &file, QMessageBox::StandardButton answer = QMessageBox::NoButton)
{
    whenModal<QFileDialog>([file, answer](QFileDialog *dialog) {
        if (answer != QMessageBox::NoButton)
            whenModal<QMessageBox>([answer](QMessageBox *box) { box->button(answer)->click(); });
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
}

class PrintDialogFixture : public EnglishFormsFixture
{
protected:
    static QString readFile(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A printout of FINA 2004 men in a 50 m pool, shown (not modal) with the range in its fields.
    std::unique_ptr<TFPrintPointTable> openPrintout(const QString &min = {}, const QString &max = {})
    {
        auto dialog = std::make_unique<TFPrintPointTable>(Controller(), 3000, 99, bsscLC, bssgMen);
        dialog->show();
        if (!min.isEmpty())
            dialog->PointsMin()->SetText(min);
        if (!max.isEmpty())
            dialog->PointsMax()->SetText(max);
        return dialog;
    }
};

class PointTableDialog : public PrintDialogFixture
{
};

} // namespace

TEST_F(PointTableDialog, FieldsTextsAndButtons)
{
    const auto dialog = openPrintout();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print point table"));
    EXPECT_EQ(dialog->TableCaption()->text(), QStringLiteral("FINA Point Scoring 2004"));
    EXPECT_TRUE(dialog->TableCaption()->font().bold());
    EXPECT_EQ(dialog->PointsMin()->MinValue(), 1);
    EXPECT_EQ(dialog->PointsMin()->MaxValue(), 1100);
    EXPECT_EQ(dialog->PointsMax()->MaxValue(), 1100);
    EXPECT_EQ(dialog->PointsMin()->property("Tag").toInt(), 1);
    EXPECT_EQ(dialog->PointsMax()->property("Tag").toInt(), 1);
    EXPECT_EQ(dialog->PdfButton()->text(), QStringLiteral("PDF"));
    EXPECT_EQ(dialog->PrintButton()->text(), QStringLiteral("Print"));
    EXPECT_EQ(dialog->CancelButton()->text(), QStringLiteral("Cancel"));
    // This printout offers no HTML; the page setup is not part of the program yet, so no Options button.
    EXPECT_FALSE(dialog->HtmlButton()->isEnabled());
    EXPECT_TRUE(dialog->PdfButton()->isEnabled());
    EXPECT_FALSE(dialog->OptionsButton()->isVisible());
    // Print and preview need a printer.
    const bool hasPrinter = dialog->PrinterList()->currentIndex() >= 0;
    EXPECT_EQ(dialog->PrintButton()->isEnabled(), hasPrinter);
    EXPECT_EQ(dialog->PreviewButton()->isEnabled(), hasPrinter);
    EXPECT_EQ(dialog->Report().Document().Name, QStringLiteral("IPSPointTable"));
}

TEST_F(PointTableDialog, MinEqualToMaxPrintsOneRow)
{
    const auto dialog = openPrintout(QStringLiteral("1000"), QStringLiteral("1000"));
    const QString pdf = path(QStringLiteral("one.pdf"));
    chooseFile(pdf);
    dialog->PdfButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QString text = pdfText(pdf);
    EXPECT_EQ(rowPoints(text), QStringList({QStringLiteral("1000")}));
    EXPECT_TRUE(text.contains(QStringLiteral("48.30")));
    EXPECT_TRUE(text.contains(QStringLiteral("400 Me")));
}

TEST_F(PointTableDialog, MaxBelowMinPrintsTheHeadsOnly)
{
    const auto dialog = openPrintout(QStringLiteral("600"), QStringLiteral("500"));
    const QString pdf = path(QStringLiteral("heads.pdf"));
    chooseFile(pdf);
    dialog->PdfButton()->click();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(rowPoints(text).isEmpty()) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("FINA Point Scoring 2004")));
    EXPECT_TRUE(text.contains(QStringLiteral("1500 Fr")));
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

TEST_F(PointTableDialog, PointFieldsAreKeptAcrossProgramStartsOnceAnOutputStarted)
{
    {
        const auto dialog = openPrintout(QStringLiteral("700"), QStringLiteral("750"));
        dialog->reject();
    }
    CloseSettingsFile();
    {
        // Closing without an output keeps nothing.
        const auto dialog = openPrintout();
        EXPECT_EQ(dialog->PointsMin()->Text().trimmed(), QStringLiteral("1"));
        EXPECT_EQ(dialog->PointsMax()->Text().trimmed(), QStringLiteral("1100"));
        dialog->PointsMin()->SetText(QStringLiteral("700"));
        dialog->PointsMax()->SetText(QStringLiteral("750"));
        chooseFile(path(QStringLiteral("kept.pdf")));
        dialog->PdfButton()->click();
    }
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("IPSPointTable"), QStringLiteral("EPointsMin"), {}).trimmed(),
              QStringLiteral("700"));
    CloseSettingsFile(); // as at the next start of the program
    const auto again = openPrintout();
    EXPECT_EQ(again->PointsMin()->AsInteger(), 700);
    EXPECT_EQ(again->PointsMax()->AsInteger(), 750);
}

TEST_F(PointTableDialog, PdfTakesItsExtensionAndKeepsTheChosenName)
{
    const auto dialog = openPrintout(QStringLiteral("990"), QStringLiteral("1000"));
    const QString chosen = path(QStringLiteral("report.txt"));
    chooseFile(chosen);
    dialog->PdfButton()->click();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("report.pdf"))));
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), {}), chosen);
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("Current"), QStringLiteral("unset")),
              dialog->PrinterList()->currentText());
}

TEST_F(PointTableDialog, RefusingToReplaceAFileWritesNothingAndKeepsTheDialogOpen)
{
    const QString pdf = path(QStringLiteral("old.pdf"));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    const auto dialog = openPrintout(QStringLiteral("990"), QStringLiteral("1000"));
    chooseFile(path(QStringLiteral("old.pdf")), QMessageBox::No);
    dialog->PdfButton()->click();
    EXPECT_EQ(readFile(pdf), QStringLiteral("old contents"));
    EXPECT_TRUE(dialog->isVisible());

    chooseFile(path(QStringLiteral("old.pdf")), QMessageBox::Yes);
    dialog->PdfButton()->click();
    EXPECT_TRUE(readFile(pdf).startsWith(QStringLiteral("%PDF")));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PointTableDialog, FailedPdfIsShownKeepsTheOldFileAndBringsTheDialogBack)
{
    const QString pdf = path(QStringLiteral("full.pdf"));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    const auto dialog = openPrintout(QStringLiteral("1"), QStringLiteral("1100"));
    QString message;
    whenModal<QFileDialog>([&message, pdf](QFileDialog *fileDialog) {
        whenModal<QMessageBox>([&message](QMessageBox *question) {
            whenModal<QMessageBox>([&message](QMessageBox *error) {
                message = error->text();
                static_cast<QDialog *>(error)->accept();
            });
            question->button(QMessageBox::Yes)->click();
        });
        fileDialog->selectFile(pdf);
        static_cast<QDialog *>(fileDialog)->accept();
    });
    WithFullDisk(8192, [&] { dialog->PdfButton()->click(); });
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(readFile(pdf), QStringLiteral("old contents"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

// A file in a folder that does not exist: the dialog names the folder, creates nothing and stays open,
// for PDF as for HTML.
TEST_F(PointTableDialog, MissingFolderIsNamedAndNothingIsCreated)
{
    const QString folder = path(QStringLiteral("missing/deeper"));
    // Typed into the file name field as a user would, below the folder the dialog shows.
    const auto answerWith = [this](const QString &file, QString *message) {
        whenModal<QFileDialog>([this, file, message](QFileDialog *fileDialog) {
            whenModal<QMessageBox>([message](QMessageBox *box) {
                *message = box->text();
                static_cast<QDialog *>(box)->accept();
            });
            fileDialog->setDirectory(m_dir.path());
            fileDialog->selectFile(file);
            static_cast<QDialog *>(fileDialog)->accept();
        });
    };
    const QString expected = folder + QStringLiteral("\r\nPath not valid !");

    const auto printout = openPrintout(QStringLiteral("1000"), QStringLiteral("1000"));
    QString message;
    answerWith(QStringLiteral("missing/deeper/table.pdf"), &message);
    printout->PdfButton()->click();
    EXPECT_EQ(message, expected);
    EXPECT_TRUE(printout->isVisible());
    EXPECT_NE(printout->result(), QDialog::Accepted);

    TTrvPrintDlg dialog;
    dialog.Report().OnOneExemplar = [](TTrvReport &report) {
        report.NewPage(1);
        report.Cell(0, QStringLiteral("table cell"), 0);
    };
    dialog.SetReportOptions(TPrnDlgOptions(pdCanPreview) | pdCanHTML);
    dialog.show();
    message.clear();
    answerWith(QStringLiteral("missing/deeper/page.htm"), &message);
    dialog.HtmlButton()->click();
    EXPECT_EQ(message, expected);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

TEST_F(PointTableDialog, PdfDialogStartsInTheFolderOfTheLastFile)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("out"));
    SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), path(QStringLiteral("out/last.txt")));
    const auto dialog = openPrintout(QStringLiteral("1000"), QStringLiteral("1000"));
    QString startFolder;
    whenModal<QFileDialog>([&startFolder](QFileDialog *fileDialog) {
        startFolder = fileDialog->directory().absolutePath();
        EXPECT_EQ(fileDialog->windowTitle(), QStringLiteral("Output as PDF file"));
        EXPECT_EQ(fileDialog->selectedNameFilter(), QStringLiteral("PDF - files (*.pdf)"));
        fileDialog->reject();
    });
    dialog->PdfButton()->click();
    EXPECT_EQ(startFolder, path(QStringLiteral("out")));
    // A cancelled file dialog starts nothing: the printout is still open.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PointTableDialog, OptionsButtonOpensThePageSetupOnceThereIsOne)
{
    EXPECT_FALSE(openPrintout()->OptionsButton()->isVisible());
    QStringList edited;
    TTrvPrintDlg::SetPageSetupEditor([&edited](TTrvDocument &document, bool htmlAllowed, QWidget *) {
        edited << document.Name + (htmlAllowed ? QStringLiteral(" with HTML") : QString());
        return false;
    });
    const auto dialog = openPrintout();
    EXPECT_TRUE(dialog->OptionsButton()->isVisible());
    dialog->OptionsButton()->click();
    TTrvPrintDlg::SetPageSetupEditor({});
    // Without a printer the button is disabled and does nothing.
    EXPECT_EQ(dialog->OptionsButton()->isEnabled(), dialog->PrinterList()->currentIndex() >= 0);
    if (dialog->PrinterList()->currentIndex() >= 0)
        EXPECT_EQ(edited, QStringList({QStringLiteral("IPSPointTable")}));
    else
        EXPECT_TRUE(edited.isEmpty());
}

TEST_F(PointTableDialog, PrinterKeptFromBeforeThatIsGoneLeavesTheSystemsPrinter)
{
    SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("Current"), QStringLiteral("Printer that was removed"));
    const auto dialog = openPrintout();
    EXPECT_EQ(dialog->PrinterList()->currentIndex(), Printer().PrinterIndex());
    EXPECT_NE(dialog->PrinterList()->currentText(), QStringLiteral("Printer that was removed"));
}

TEST_F(PointTableDialog, PrintingTakesTheCopiesAndClosesTheDialog)
{
    for (const bool printerCopies : {true, false}) {
        TRecordingPrintJob job;
        job.canCopy = printerCopies;
        const auto dialog = openPrintout(QStringLiteral("999"), QStringLiteral("1000"));
        dialog->Report().SetPrintJob(&job);
        dialog->CopiesEdit()->SetText(QStringLiteral("2"));
        dialog->PrintOut();
        EXPECT_EQ(dialog->Report().Copies(), 2);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(job.ended, 1);
        EXPECT_TRUE(job.landscape);
        EXPECT_TRUE(job.title.endsWith(QStringLiteral(" - Print point table"))) << job.title.toStdString();
        // A printer that makes copies gets one pass and the count; otherwise each copy is a pass.
        EXPECT_EQ(job.copies, printerCopies ? 2 : 1);
        EXPECT_EQ(job.sheetCount(), printerCopies ? 1 : 2);
        EXPECT_EQ(int(job.textsOn(0, QStringLiteral("48.30")).size()), 1);
    }
}

// A report that offers HTML output, on the base print dialog.
TEST_F(PointTableDialog, HtmlOutputTakesTheKeptExtension)
{
    SettingsFile().WriteString(QStringLiteral("Printer"), QStringLiteral("HtmlExtension"), QStringLiteral(".html"));
    TTrvPrintDlg dialog;
    dialog.Report().OnOneExemplar = [](TTrvReport &report) {
        report.NewPage(1);
        report.Cell(0, QStringLiteral("table cell"), 0);
    };
    dialog.SetReportOptions(TPrnDlgOptions(pdCanPreview) | pdCanHTML);
    dialog.show();
    ASSERT_TRUE(dialog.HtmlButton()->isEnabled());
    chooseFile(path(QStringLiteral("page.htm")));
    dialog.HtmlButton()->click();
    EXPECT_TRUE(readFile(path(QStringLiteral("page.html"))).contains(QStringLiteral("table cell")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("page.htm"))));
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
        const QString file = path(QStringLiteral("club_logo.bmp"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(file));
        return file;
    }

    // Opens the page setup on the printout's document, adds a picture line for the file on the graphics
    // page and leaves with the button; answers what the entry point answered.
    static bool addPicture(TFPrintPointTable &printout, const QString &picture, const char *button)
    {
        whenModal<TtrvPrintSetupDlg>([picture, button](TtrvPrintSetupDlg *setup) {
            setup->findChild<QTabWidget *>(QStringLiteral("pgcSetup"))->setCurrentIndex(2);
            setup->findChild<TTrvFileEdit *>(QStringLiteral("edtImageFile"))->SetText(picture);
            setup->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        });
        return EditPageSetup(printout.Report().Document(), false, &printout);
    }

    // Writes the PDF of the row 1000 and answers the sizes ("30x20") of the pictures pdfimages finds in it.
    QStringList pdfPictures(TFPrintPointTable &printout, const QString &name)
    {
        const QString pdf = path(name);
        chooseFile(pdf);
        printout.PdfButton()->click();
        EXPECT_EQ(printout.result(), QDialog::Accepted);
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("48.30"))) << "no table in " << pdf.toStdString();
        QProcess process;
        process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Two header lines, then one line per picture: page, num, type, width, height, ...
        QStringList sizes;
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines.mid(2)) {
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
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

TEST_F(PointTablePageSetup, PictureConfirmedWithOkIsInTheNextPdf)
{
    const QString picture = makePicture();
    const auto dialog = openPrintout(QStringLiteral("1000"), QStringLiteral("1000"));
    EXPECT_TRUE(addPicture(*dialog, picture, "BtnOK"));
    const QString line = QStringLiteral("5;5;100;0;") + picture;
    EXPECT_EQ(stored(QStringLiteral("iFoot0")), line);
    EXPECT_EQ(pdfPictures(*dialog, QStringLiteral("with_picture.pdf")), QStringList({QStringLiteral("30x20")}));

    // The kept setup reaches the printout opened next as well.
    CloseSettingsFile();
    const auto next = openPrintout(QStringLiteral("1000"), QStringLiteral("1000"));
    EXPECT_EQ(next->Report().Document().Images, QStringList({line}));
    EXPECT_EQ(pdfPictures(*next, QStringLiteral("next.pdf")), QStringList({QStringLiteral("30x20")}));
}

TEST_F(PointTablePageSetup, CancelLeavesTheStoredSetupAndThePdfWithoutPicture)
{
    // A setup kept from before, with a foot line and no picture.
    {
        const auto earlier = openPrintout();
        TTrvDocument &document = earlier->Report().Document();
        document.FootCenter = {QStringLiteral("Club meet")};
        ASSERT_TRUE(document.SaveSettings());
    }
    const QStringList keys = {QStringLiteral("Margin"), QStringLiteral("Fonts"), QStringLiteral("zFoot0"),
                              QStringLiteral("iFoot0")};
    QStringList before;
    for (const QString &key : keys)
        before << stored(key);
    ASSERT_EQ(before.last(), QStringLiteral("<none>"));

    const auto dialog = openPrintout(QStringLiteral("1000"), QStringLiteral("1000"));
    EXPECT_FALSE(addPicture(*dialog, makePicture(), "BtnCancel"));
    QStringList after;
    for (const QString &key : keys)
        after << stored(key);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(dialog->Report().Document().Images.isEmpty());
    EXPECT_EQ(dialog->Report().Document().FootCenter, QStringList({QStringLiteral("Club meet")}));
    EXPECT_TRUE(pdfPictures(*dialog, QStringLiteral("without_picture.pdf")).isEmpty());
}
