// Main of every GUI test program. Chooses the offscreen platform when none is set (so test discovery at
// build time works without a display), the Fusion style, a fixed locale and the printers of a private CUPS
// server (none until a test installs some), so results do not depend on the machine.
#include "printer/testprinters.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestPrinters::Isolate();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
