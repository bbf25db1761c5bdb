#include "report/printerproperties.h"
#include "report/trvprinter.h"

#include "../frame/modalhelper.h"

#include <QPageSetupDialog>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(PrinterProperties, WithoutAPrinterThereIsNoDialog)
{
    TTrvPrinter printer;
    if (!printer.DeviceName().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    printer.SetLandscape(true);
    // A dialog would run its own event loop, where this timer closes it and tells.
    bool shown = false;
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
    EXPECT_FALSE(printer.ChosenPageLayout().has_value());
    EXPECT_TRUE(printer.Landscape());
}

TEST(PrinterProperties, ConfirmedDialogGivesTheJobsItsPaper)
{
    TTrvPrinter printer;
    if (printer.DeviceName().isEmpty())
        GTEST_SKIP() << "no printer installed";
    printer.SetLandscape(true);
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
        if (landscape && portrait && landscape->isChecked())
            portrait->setChecked(true);
        dialog->accept();
    });
    ASSERT_TRUE(ShowPrinterProperties(printer, nullptr));
    ASSERT_TRUE(printer.ChosenPageLayout().has_value());
    EXPECT_FALSE(printer.Landscape());
    EXPECT_EQ(printer.JobPageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PrinterProperties, CancelledDialogChangesNothing)
{
    TTrvPrinter printer;
    if (printer.DeviceName().isEmpty())
        GTEST_SKIP() << "no printer installed";
    printer.SetLandscape(true);
    whenModal<QPageSetupDialog>([](QPageSetupDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(ShowPrinterProperties(printer, nullptr));
    EXPECT_FALSE(printer.ChosenPageLayout().has_value());
    EXPECT_TRUE(printer.Landscape());
}

} // namespace
