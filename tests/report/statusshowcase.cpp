// Shows the status dialog during a pretend run of ten seconds, for looking at it on a real display (or
// under xvfb-run with a screenshot). Usage: report_status_showcase [lines] [progress] [cancel]
#include "frame/trvapplication.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "report/widgets/statusdlg.h"

#include <QElapsedTimer>
#include <QThread>

int main(int argc, char **argv)
{
    TTrvApplication app(argc, argv);
    Language().LoadFromStrings(BuiltInCatalogueLines());
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 2;
    const bool progress = argc > 2 && QByteArray(argv[2]) == "1";
    const bool cancel = argc <= 3 || QByteArray(argv[3]) == "1";
    const bool done = TTrvStatusDlg::RunWithStatus(nullptr, lines, progress, cancel, [](ITrvReportStatus &status) {
        status.SetLine(0, QStringLiteral("Calculate"));
        for (int page = 1; page <= 100; ++page) {
            status.SetLine(0, QStringLiteral("Page %1, part 1 of 1").arg(page));
            status.SetLine(1, QStringLiteral("Second line"));
            status.SetLine(2, QStringLiteral("Third line"));
            status.SetProgress(page);
            QThread::msleep(100);
            if (status.Cancelled())
                return;
        }
    });
    return done ? 0 : 1;
}
