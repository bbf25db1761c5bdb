// Opens the calculator window and calculates once, for looking at the explanation under the panel on a
// real display (or under xvfb-run with a screenshot).
// Usage: calculator_showcase score|relay|zero|time|rudolph|about|printout|setup [dark] (rudolph: a relay
// under the shipped Rudolph 2025 table, two base times and a band; about, printout and setup open the about
// box, the point table printout or its page setup over the window; dark: under a dark palette, as a
// desktop's dark theme gives it, in the Fusion style)
#include "app/calculatorform.h"
#include "app/guiprogram.h"
#include "report/trvprinter.h"
#include "app/mainwindow.h"
#include "darkpalette.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "controls/radiobutton.h"
#include "controls/radiogroup.h"
#include "frame/systemx.h"
#include "frame/tarvoform.h"
#include "frame/trvapplication.h"
#include "points/controller.h"
#include "report/widgets/printdlg.h"

#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>


int main(int argc, char **argv)
{
    TTrvApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "score";
    if (argc > 2 && QByteArray(argv[2]) == "dark") {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    TTrvPrinter printer;
    std::unique_ptr<TFMain> window = StartCalculatorWindow(tables, printer, [](const QString &warning) {
        std::fprintf(stderr, "warning: %s\n", warning.toLocal8Bit().constData());
    });
    struct Choice {
        const char *mode;
        int32_t table;
        int event;
        int pool;
        int gender;
        int age;
        bool points;
        int value; // chrono value or points
    } choices[] = {{"score", 3000, 1, 1, 0, 99, false, 500000},     {"relay", 3000, 19, 1, 0, 99, false, 2000000},
                   {"zero", 1008, 1, 1, 0, 18, false, 600000},      {"time", 3000, 1, 1, 0, 99, true, 1000},
                   {"rudolph", 1125, 19, 1, 1, 12, false, 2800000}};
    for (const Choice &choice : choices) {
        if (mode != choice.mode)
            continue;
        TTrvFPCalculator *calc = window->Calculator();
        calc->PointTables()->SelectKey(choice.table);
        calc->SwimStyles()->SetSelectedIndex(choice.event);
        calc->Pools()->SetSelectedIndex(choice.pool);
        calc->Gender()->Button(choice.gender)->click();
        calc->AgeEdit()->SetAsInteger(choice.age);
        (choice.points ? calc->PointsMode() : calc->TimeMode())->click();
        if (choice.points)
            calc->PointsEdit()->SetAsInteger(choice.value);
        else
            calc->TimeEdit()->SetAsChron(choice.value);
        QTimer::singleShot(1500, calc, [calc] { calc->CalculateButton()->click(); });
    }
    TFMain *main = window.get();
    if (mode == "about")
        QTimer::singleShot(1500, main, [] { SystemX().ShowAbout(); });
    if (mode == "printout" || mode == "setup")
        QTimer::singleShot(1500, main, [main] { main->PrintPointTable(); });
    if (mode == "setup") {
        QTimer::singleShot(2500, main, [] {
            if (auto *printout = qobject_cast<TTrvPrintDlg *>(QApplication::activeModalWidget()))
                printout->OptionsButton()->click();
        });
    }
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
