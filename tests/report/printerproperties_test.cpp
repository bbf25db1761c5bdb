/*
 * Tests ShowPrinterProperties on a TTrvPrinter whose printers come from TestPrinters::Install.
 * Without a printer no dialog opens and the job stays as it was. With one, a QPageSetupDialog
 * opens: accepting it sets the printer's chosen page layout and its orientation, and rejecting it
 * leaves both unchanged. The tests that need the "Office_PDF" printer are skipped, with the reason
 * Install gives, when it cannot be set up.
 */
#include "report/printerproperties.h"
#include "report/trvprinter.h"

#include "../frame/modalhelper.h"
#include "../printer/testprinters.h"

#include <QPageSetupDialog>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(PrinterProperties, WithoutAPrinterThereIsNoDialog)
{
    ASSERT_TRUE(TestPrinters::Install({}));
    TTrvPrinter printer;
    ASSERT_TRUE(printer.DeviceName().isEmpty());
    printer.SetLandscape(true);
    // A dialog would run its own event loop, where this timer closes it and tells.
    bool shown = false;
    // The timer fires every 10 ms while an event loop runs and rejects whatever modal dialog it
    // finds, so the test cannot hang; shown becomes true only if a dialog really appeared.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&shown] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    guard.start(10);
    EXPECT_FALSE(ShowPrinterProperties(printer, nullptr));
    EXPECT_FALSE(shown);
    // No layout is chosen, and the landscape set before the call is kept.
    EXPECT_FALSE(printer.ChosenPageLayout().has_value());
    EXPECT_TRUE(printer.Landscape());
}

TEST(PrinterProperties, ConfirmedDialogGivesTheJobsItsPaper)
{
    QString reason;
    if (!TestPrinters::Install({QStringLiteral("Office_PDF")}, &reason))
        GTEST_SKIP() << reason.toStdString();
    TTrvPrinter printer;
    ASSERT_EQ(printer.DeviceName(), QStringLiteral("Office_PDF"));
    printer.SetLandscape(true);
    // The handler finds the orientation buttons by their object names "portrait" and "landscape".
    whenModal<QPageSetupDialog>([](QPageSetupDialog *dialog) {
        // The dialog opens with the job's current orientation; the user switches to portrait.
        const auto radios = dialog->findChildren<QRadioButton *>();
        QRadioButton *portrait = nullptr;
        QRadioButton *landscape = nullptr;
        for (QRadioButton *radio : radios) {
            if (radio->objectName() == QStringLiteral("portrait"))
                portrait = radio;
            else if (radio->objectName() == QStringLiteral("landscape"))
                landscape = radio;
        }
        // A click as the user's: the dialog follows the radio buttons' clicks, not their checked state.
        EXPECT_TRUE(landscape && landscape->isChecked());
        if (portrait)
            portrait->click();
        dialog->accept();
    });
    // An accepted dialog returns true, stores the chosen layout, and both Landscape and the job's
    // layout follow the portrait click.
    ASSERT_TRUE(ShowPrinterProperties(printer, nullptr));
    ASSERT_TRUE(printer.ChosenPageLayout().has_value());
    EXPECT_FALSE(printer.Landscape());
    EXPECT_EQ(printer.JobPageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PrinterProperties, CancelledDialogChangesNothing)
{
    QString reason;
    if (!TestPrinters::Install({QStringLiteral("Office_PDF")}, &reason))
        GTEST_SKIP() << reason.toStdString();
    TTrvPrinter printer;
    ASSERT_EQ(printer.DeviceName(), QStringLiteral("Office_PDF"));
    printer.SetLandscape(true);
    // A rejected dialog returns false, and neither the chosen layout nor the landscape setting
    // changes.
    whenModal<QPageSetupDialog>([](QPageSetupDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(ShowPrinterProperties(printer, nullptr));
    EXPECT_FALSE(printer.ChosenPageLayout().has_value());
    EXPECT_TRUE(printer.Landscape());
}

} // namespace
