// Opens the tables window over the calculator window, for looking at it on a real display (or under
// xvfb-run with a screenshot).
// Usage: tables_showcase [main | print | list | import FILE.csv [ID]]
//   main    the calculator window alone, as it starts (with the sentence of a table without base times)
//   print   the point table printout of the table the calculator starts with ("Print points")
//   list    the tables window (File → "Point tables…")
//   import  the import of FILE.csv over it, for the ID given or the one the window suggests
// The user's tables are those of $XDG_DATA_HOME; nothing is written unless "Import" is clicked.
#include "app/guiprogram.h"
#include "report/trvprinter.h"
#include "app/mainwindow.h"
#include "app/pointtablesdlg.h"
#include "app/tableimportdlg.h"
#include "frame/trvapplication.h"
#include "points/controller.h"
#include "settings/programpaths.h"
#include "tablefiles/importpreview.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    TTrvApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "list";
    const QString csv = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int32_t id = argc > 3 ? QByteArray(argv[3]).toInt() : 0;
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    TTrvPrinter printer;
    std::unique_ptr<TFMain> window = StartCalculatorWindow(tables, printer, [](const QString &warning) {
        std::fprintf(stderr, "warning: %s\n", warning.toLocal8Bit().constData());
    });
    QTimer::singleShot(1500, window.get(), [&tables, &window, mode, csv, id] {
        if (mode == "main")
            return;
        if (mode == "print") {
            window->PrintPointTableAction()->trigger();
            return;
        }
        const TTableLocations locations = DefaultTableLocations(ProgramPaths().programFolder());
        TFPointTables list(tables, locations, 1005, window.get());
        if (mode == "import" && !csv.isEmpty()) {
            QTimer::singleShot(500, &list, [&tables, &list, &locations, csv, id] {
                const int32_t chosen = id > 0 ? id : SuggestedImportId(tables, 1005, csv, locations.userFolder);
                TFTableImport import(tables, csv, chosen, &list);
                import.exec();
            });
        }
        list.exec();
    });
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
