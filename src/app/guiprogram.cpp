#include "app/guiprogram.h"

#include "app/mainwindow.h"
#include "base/visibletext.h"
#include "config/bsconfig.h"
#include "config/buildversion.h"
#include "controls/translation.h"
#include "frame/systemx.h"
#include "frame/tarvoscreen.h"
#include "frame/trvapplication.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "report/trvprinter.h"
#include "settings/programpaths.h"
#include "settings/trvinifile.h"

#include <cstdio>

std::unique_ptr<TFMain> StartCalculatorWindow(TBSSwPointTableController &tables, TTrvPrinter &printer,
                                              const std::function<void(const QString &)> &warn)
{
    InstallFormTranslator();
    (void)SettingsFile();
    // As on the command line, the table files follow the built-in tables.
    RegisterTableFolders(tables, DefaultTableFolders(ProgramPaths().programFolder()), warn);

    try {
        SystemX().ShowStartScreen<TTrvFTarvoScreen>(1);
        auto window = std::make_unique<TFMain>(tables, printer);
        TTrvForm::SetMainForm(window.get());
        window->show();
        return window;
    } catch (const EBSProgramEnd &) {
        SystemX().CloseStartScreen();
        throw;
    }
}

int RunCalculatorWindow(int &argc, char **argv)
{
    TTrvApplication app(argc, argv);
    // Lets the desktop match the window with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MIREVO_BUILD_APP_ID));
    // The program's one table repository and its printers: the windows are given them, nothing reaches them
    // another way.
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    TTrvPrinter printer;
    std::unique_ptr<TFMain> window;
    try {
        window = StartCalculatorWindow(tables, printer, [](const QString &warning) {
            std::fprintf(stderr, "mirevo: warning: %s\n", BSVisibleText(warning).toLocal8Bit().constData());
        });
    } catch (const EBSProgramEnd &end) {
        // Ended while starting (the project choice cancelled): what was made so far is freed on the way.
        return end.ExitCode();
    }
    // Ended from within an event handler of the start: the loop would never be told.
    if (const std::optional<int> end = RequestedProgramEnd())
        return *end;
    return app.exec();
}
