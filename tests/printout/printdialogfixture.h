#pragma once

#include "../printer/testprinters.h"
#include "../report/englishformsfixture.h"
#include "../modalsteps.h"

#include "controls/edit.h"
#include "points/controller.h"
#include "printout/widgets/pointtabledlg.h"
#include "report/trvprinter.h"

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

// The point table printout run modally, as the program runs it, against the printers of the test's
// private CUPS server (none unless the test installs some).
class PrintDialogFixture : public EnglishFormsFixture
{
protected:
    // Listed in this order: CUPS sorts its queues by name.
    static inline const QString kOffice = QStringLiteral("Office_PDF");
    static inline const QString kClub = QStringLiteral("Pool_PDF");

    void SetUp() override
    {
        EnglishFormsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Every test starts without a printer, whatever an earlier test of this process installed.
        installPrinters({});
    }

    // The installed printers become exactly these cups-pdf queues, the first the system's default, and the
    // program selects the default as at its start. Skips the test where no private CUPS server can run;
    // check IsSkipped() after it.
    void installPrinters(const QStringList &queues)
    {
        QString reason;
        if (!TestPrinters::Install(queues, &reason)) {
            if (TestPrinters::Available())
                FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        m_printer.SetPrinterIndex(-1);
    }

    // A printout of FINA 2004 men in a 50 m pool, printing on the system's printers as the program does.
    std::unique_ptr<TFPrintPointTable> makePrintout()
    {
        return std::make_unique<TFPrintPointTable>(Controller(), m_printer, 3000, 99, bsscLC, bssgMen);
    }

    // Runs the dialog modally with the steps driving it; answers its modal result.
    static int runModally(QDialog &dialog, TModalSteps &steps)
    {
        steps.Start();
        const int result = dialog.exec();
        steps.Stop();
        EXPECT_TRUE(steps.Done()) << "waited in vain for " << steps.Pending().toStdString();
        return result;
    }

    // The range typed into the shown printout.
    static void setRange(TFPrintPointTable *dialog, const QString &min, const QString &max)
    {
        dialog->PointsMin()->SetText(min);
        dialog->PointsMax()->SetText(max);
    }

    // The next steps: answer the file dialog with the file, and the question after it (if one is asked)
    // with the button.
    static void chooseFile(TModalSteps &steps, const QString &file, QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        steps.Then<QFileDialog>(QStringLiteral("the file dialog"), [file](QFileDialog *dialog) {
            EXPECT_TRUE(ChooseInFileDialog(dialog, file)) << file.toStdString();
        });
        if (answer != QMessageBox::NoButton) {
            steps.Then<QMessageBox>(QStringLiteral("the question"), [answer](QMessageBox *box) { box->button(answer)->click(); });
        }
    }

    static QString readFile(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QString pdfText(const QString &file)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (!process.waitForFinished(60000))
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The points at the start of the table rows of a point table read back from a PDF.
    static QStringList rowPoints(const QString &text)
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

    // The system's printers, as the program makes them where it starts.
    TTrvPrinter m_printer;
};
