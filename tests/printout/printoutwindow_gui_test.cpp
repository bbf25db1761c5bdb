// The point table printout as a user meets it: opened with Ctrl+P from the calculator window, modal,
// against the cups-pdf queues of a private CUPS server (tests/printer).
#include "../app/windowfixture.h"
#include "../modalsteps.h"
#include "../printer/testprinters.h"

#include "printout/widgets/pointtabledlg.h"
#include "report/trvprinter.h"
#include "report/widgets/previewdlg.h"

#include <QPushButton>
#include <QScrollArea>

namespace {

class PrintoutFromTheWindow : public WindowFixture
{
protected:
    // Listed in this order: CUPS sorts its queues by name.
    static inline const QString kOffice = QStringLiteral("Office_PDF");
    static inline const QString kPool = QStringLiteral("Pool_PDF");

    void SetUp() override
    {
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        QString reason;
        if (!TestPrinters::Install({kOffice, kPool}, &reason)) {
            if (TestPrinters::Available())
                FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        // As at a program start: the system's default printer.
        m_printer.SetPrinterIndex(-1);
    }
    void TearDown() override
    {
        EXPECT_TRUE(TestPrinters::Install({}));
        m_printer.SetPrinterIndex(-1);
        WindowFixture::TearDown();
    }

    // Presses Ctrl+P in the window and lets the steps drive the printout it opens.
    static void printWithCtrlP(TFMain &window, TModalSteps &steps)
    {
        // The window has the keyboard again once a dialog over it has closed.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        steps.Start();
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        steps.Stop();
        EXPECT_TRUE(steps.Done()) << "waited in vain for " << steps.Pending().toStdString();
    }
};

} // namespace

TEST_F(PrintoutFromTheWindow, PreviewEscapeBringsThePrintoutBackAndPrintSendsOneJob)
{
    TFMain &window = openWindow();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *printout) {
        EXPECT_EQ(printout->PrinterList()->Items(), QStringList({kOffice, kPool}));
        EXPECT_EQ(printout->PrinterList()->currentText(), kOffice);
        printout->PointsMin()->SetText(QStringLiteral("995"));
        printout->PointsMax()->SetText(QStringLiteral("1000"));
        printout->PreviewButton()->click();
    });
    steps.Then<TtrvPreviewDlg>(QStringLiteral("the preview"), [](TtrvPreviewDlg *preview) {
        EXPECT_EQ(preview->PageCount(), 1);
        QTest::keyClick(preview->ScrollBox(), Qt::Key_Escape);
    });
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout back"), [](TFPrintPointTable *printout) {
        EXPECT_EQ(printout->PointsMin()->AsInteger(), 995);
        EXPECT_EQ(printout->PointsMax()->AsInteger(), 1000);
        EXPECT_EQ(printout->PrinterList()->currentText(), kOffice);
        printout->PrintButton()->click();
    });
    printWithCtrlP(window, steps);
    EXPECT_EQ(TestPrinters::Jobs(kOffice).size(), 1);
    EXPECT_EQ(TestPrinters::Jobs(kPool).size(), 0);
}

TEST_F(PrintoutFromTheWindow, SecondQueueChosenIsKeptAndChosenNextTime)
{
    TFMain &window = openWindow();
    TModalSteps steps;
    steps.Then<TFPrintPointTable>(QStringLiteral("the printout"), [](TFPrintPointTable *printout) {
        printout->PointsMin()->SetText(QStringLiteral("1000"));
        printout->PointsMax()->SetText(QStringLiteral("1000"));
        printout->PrinterList()->setFocus();
        QTest::keyClick(printout->PrinterList(), Qt::Key_Down);
        EXPECT_EQ(printout->PrinterList()->currentText(), kPool);
        printout->PrintButton()->click();
    });
    printWithCtrlP(window, steps);
    EXPECT_EQ(TestPrinters::Jobs(kPool).size(), 1);
    EXPECT_EQ(TestPrinters::Jobs(kOffice).size(), 0);
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Printer"), QStringLiteral("Current"), {}), kPool);

    // The next start of the program.
    CloseSettingsFile();
    m_printer.SetPrinterIndex(-1);
    TModalSteps next;
    next.Then<TFPrintPointTable>(QStringLiteral("the printout opened again"), [](TFPrintPointTable *printout) {
        EXPECT_EQ(printout->PrinterList()->currentText(), kPool);
        EXPECT_EQ(printout->PointsMin()->AsInteger(), 1000);
        printout->reject();
    });
    printWithCtrlP(window, next);
}
