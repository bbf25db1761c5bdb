// What "mirevo score FILE --table ID... --csv OUT" will do, as a program of its own: the result file scored
// under the tables and written as CSV through a save file, so the benchmark times the library's path with
// the process start. Usage: results_score_run FILE OUT ID... Exit 0 done, 1 not written, 2 refused.
// With MIREVO_REPORT_PEAK set it ends by writing "peak_kB N" to standard error: the most memory this
// program held, which a parent's rusage cannot tell apart from what a fork copied of the parent.
#include "points/controller.h"
#include "points/tablefolders.h"
#include "results/resultcsv.h"
#include "results/scorefile.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

int finish(int status)
{
    if (qEnvironmentVariableIsSet("MIREVO_REPORT_PEAK")) {
        QFile proc(QStringLiteral("/proc/self/status"));
        if (proc.open(QIODevice::ReadOnly))
            for (const QByteArray &line : proc.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    std::fprintf(stderr, "peak_kB %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: results_score_run FILE OUT ID...\n");
        return 2;
    }
    RegisterTableFolders(Controller(), {QStringLiteral(MIREVO_SHIPPED_TABLES)}, [](const QString &) {});
    TScoreRequest request;
    request.path = QString::fromLocal8Bit(argv[1]);
    for (int i = 3; i < argc; ++i) {
        const auto table = OpenScoringTable(int32_t(std::atoi(argv[i])));
        if (!table) {
            std::fprintf(stderr, "unknown table %s\n", argv[i]);
            return 2;
        }
        request.tables.push_back(*table);
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    TCsvScoreWriter writer(out);
    const TScoreOutcome outcome = ScoreResultFile(request, writer);
    if (!outcome.ok) {
        out.cancelWriting();
        std::fprintf(stderr, "%s\n", qPrintable(outcome.error.Text()));
        return finish(2);
    }
    return finish(!writer.Failed() && out.commit() ? 0 : 1);
}
