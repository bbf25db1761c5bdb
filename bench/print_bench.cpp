// The point table printout, FINA 2004, men, 50 m pool, 1 to 1100 points (1100 rows x 18 events, every
// page), written as PDF: in-process ("report") and as "mirevo print --pdf" with the process start
// ("program"). Target: the program under 0.5 s wall time.
#include "cli/clivalues.h"
#include "points/controller.h"
#include "printout/pointtableprintout.h"
#include "report/reportstatus.h"
#include "report/trvreport.h"
#include "settings/programpaths.h"
#include "settings/trvinifile.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_PointTableReportToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    // Points the program file into the temporary folder and closes the settings file; both steps
    // are undone after the loop.
    ProgramPaths().setProgramFile(dir.filePath(QStringLiteral("mirevo")));
    CloseSettingsFile();
    for (auto _ : state) {
        // The table is fetched inside the loop, so the lookup is part of each measured run; 3000
        // is also the --table value the program benchmark passes.
        BSRef<IBSSwPoints> table = Controller().GetPointTable(3000);
        table->SetCourse(bsscLC);
        TTrvReport report;
        TPointTablePrintout printout(table, bssgMen, 99);
        printout.Attach(report);
        report.Loaded();
        // Prints every row from 1 to 1100 points, matching --from and --to below.
        printout.SetRange(1, 1100);
        report.SetPdfFileName(dir.filePath(QStringLiteral("table.pdf")));
        // PrintToPdf gets its status object from RunWithoutStatusDialog.
        RunWithoutStatusDialog([&report](ITrvReportStatus &status) { report.PrintToPdf(status); });
    }
    CloseSettingsFile();
    ProgramPaths().reset();
}
BENCHMARK(BM_PointTableReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PointTableProgramToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess process;
        // Uses the same table, pool, gender and range as the in-process benchmark, so the two
        // differ only by the process start and the argument handling.
        process.start(QStringLiteral(MIREVO_PROGRAM),
                      {QStringLiteral("print"), QStringLiteral("--table"), QStringLiteral("3000"), QStringLiteral("--pool"),
                       QStringLiteral("50m"), QStringLiteral("--gender"), QStringLiteral("men"), QStringLiteral("--from"),
                       QStringLiteral("1"), QStringLiteral("--to"), QStringLiteral("1100"), QStringLiteral("--pdf"),
                       dir.filePath(QStringLiteral("table.pdf"))});
        // A run that takes more than 60 s or exits with a nonzero code stops this benchmark with
        // an error rather than being timed.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("mirevo print failed");
            break;
        }
    }
}
BENCHMARK(BM_PointTableProgramToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is built, because the platform is chosen at construction; a value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object lives through every benchmark, since both run inside this one main.
    QGuiApplication app(argc, argv);
    LoadCliVocabulary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
