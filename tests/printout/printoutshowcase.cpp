// Not a test: the calculator window opens the point table printout with Ctrl+P, shows its printer list,
// previews the table, comes back to the printout and takes screenshots of the screen on the way (with
// ImageMagick's "import"), for looking at them. Run it under xvfb-run with a printer (the preview needs
// one), for example with the queues of a private CUPS server:
//   folder=$(tests/printer/privatecups.sh start --hold Office_PDF Pool_PDF)
//   CUPS_SERVER=$folder/run/cups.sock xvfb-run -s "-screen 0 1280x1024x24" ./printout_showcase /tmp/shots
//   tests/printer/privatecups.sh stop "$folder"
#include "app/guiprogram.h"
#include "report/trvprinter.h"
#include "app/mainwindow.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "frame/trvapplication.h"
#include "points/controller.h"
#include "printout/widgets/pointtabledlg.h"
#include "report/widgets/previewdlg.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QString g_folder;
bool g_opened = false;

void shot(const char *name)
{
    QApplication::processEvents();
    QTest::qWait(400);
    const QString file = QDir(g_folder).filePath(QString::fromLatin1(name));
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
    std::printf("%s\n", qPrintable(file));
}

template<class T>
T *activeModal()
{
    return qobject_cast<T *>(QApplication::activeModalWidget());
}

} // namespace

int main(int argc, char **argv)
{
    TTrvApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(g_folder);
    TBSSwPointTableController tables;
    RegisterBuiltInPointTables(tables);
    TTrvPrinter printer;
    std::unique_ptr<TFMain> window = StartCalculatorWindow(tables, printer, [](const QString &) {});

    TFMain *main = window.get();
    QTimer::singleShot(3000, [main] {
        // Inside the printout's modal loop.
        QTimer::singleShot(1500, [] {
            auto *printout = activeModal<TFPrintPointTable>();
            if (!printout)
                return;
            g_opened = true;
            shot("printout-dialog.png");
            printout->PrinterList()->showPopup();
            shot("printout-printer-list.png");
            printout->PrinterList()->hidePopup();
            printout->PointsMin()->SetText(QStringLiteral("1"));
            printout->PointsMax()->SetText(QStringLiteral("1100"));
            QTimer::singleShot(4000, [] {
                if (auto *preview = activeModal<TtrvPreviewDlg>()) {
                    shot("preview-whole-page.png");
                    preview->ShowPage(3);
                    preview->ZoomIn();
                    preview->ZoomIn();
                    shot("preview-page4-200.png");
                    preview->reject();
                }
                QTimer::singleShot(800, [] {
                    // Back after the preview, with the range as it was.
                    if (auto *again = activeModal<TFPrintPointTable>()) {
                        shot("printout-back-after-preview.png");
                        again->reject();
                    } else {
                        std::printf("the printout did not come back after the preview\n");
                    }
                    QTimer::singleShot(500, [] { QApplication::quit(); });
                });
            });
            if (printout->PreviewButton()->isEnabled())
                printout->PreviewButton()->click();
            else
                std::printf("no printer: the preview is not offered\n");
        });
        shot("main-window.png");
        main->activateWindow();
        QTest::keyClick(main, Qt::Key_P, Qt::ControlModifier);
        // Without a window manager the window may not get the keyboard: then the action itself.
        if (!g_opened) {
            std::printf("Ctrl+P did not reach the window; triggering \"Print points\"\n");
            main->PrintPointTableAction()->trigger();
        }
    });
    QTimer::singleShot(30000, [] { QApplication::quit(); });
    return app.exec();
}
