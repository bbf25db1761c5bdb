// Opens the calculator window and from it the results window on a result file, for looking at the window
// on a real display (or under xvfb-run with a screenshot).
// Usage: results_showcase FILE [ID...] [--club NAME] [--event NAME] (the tables to check besides the
// calculator's; under LANG=de_DE.UTF-8 the window is German)
#include "app/guiprogram.h"
#include "report/trvprinter.h"
#include "app/mainwindow.h"
#include "points/controller.h"
#include "frame/trvapplication.h"
#include "resultswindow/scoreresultsform.h"

#include <QComboBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    TTrvApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: results_showcase FILE [ID...] [--club NAME] [--event NAME]\n");
        return 2;
    }
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    TTrvPrinter printer;
    std::unique_ptr<TFMain> window = StartCalculatorWindow(tables, printer, [](const QString &warning) {
        std::fprintf(stderr, "warning: %s\n", warning.toLocal8Bit().constData());
    });
    const QStringList args = app.arguments().mid(2);
    QTimer::singleShot(1500, window.get(), [&window, args, file = QString::fromLocal8Bit(argv[1])] {
        window->ScoreResults();
        TFScoreResults *results = window->ScoreResultsWindow();
        results->resize(1180, 660);
        results->move(20, 20);
        for (qsizetype i = 0; i < args.size(); ++i) {
            if (args.at(i).startsWith(QLatin1String("--")))
                ++i;
            else
                results->SetTableChecked(args.at(i).toInt(), true);
        }
        results->OpenFile(file);
        for (qsizetype i = 0; i + 1 < args.size(); ++i) {
            if (args.at(i) == QLatin1String("--club"))
                results->ClubFilter()->setCurrentIndex(results->ClubFilter()->findText(args.at(i + 1)));
            else if (args.at(i) == QLatin1String("--event"))
                results->EventFilter()->setCurrentIndex(results->EventFilter()->findText(args.at(i + 1)));
        }
    });
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
