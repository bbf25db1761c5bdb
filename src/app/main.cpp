#include "app/displaycheck.h"
#include "app/guiprogram.h"
#include "base/visibletext.h"
#include "cli/cli.h"
#include "points/controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>

// Entry point. Without a command the calculator window opens; with one the program answers on the
// command line and needs no display.
int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!CliHasCommand(args)) {
        // Checked before the application object exists, which would abort the process without a display.
        if (const QString problem = WindowDisplayProblem(args); !problem.isEmpty()) {
            std::fprintf(stderr, "mirevo: %s\n", BSVisibleText(problem).toLocal8Bit().constData());
            return 1;
        }
        return RunCalculatorWindow(argc, argv);
    }

    // Printing needs fonts and printers but never shows a window: no display is needed for it.
    std::unique_ptr<QCoreApplication> app;
    if (CliNeedsGui(args)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    const auto tables = PrepareCli(err);
    return RunCli(app->arguments().mid(1), *tables, in, out, err);
}
