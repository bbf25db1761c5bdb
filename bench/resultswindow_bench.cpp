// Opening a result file of 10,000 results in the results window: from the file's name to the list painted
// on the screen (offscreen unless a platform is given), with FINA 2004 and World Aquatics 2026 checked.
// Target: under 1 s. Each run opens the file in a fresh window that is already shown, as after
// "Score result file…"; the counter results/s counts the swims listed.
#include "benchmeet.h"
#include "controls/translation.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "report/trvprinter.h"
#include "resultswindow/scoreresultsform.h"
#include "settings/programpaths.h"
#include "settings/trvinifile.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kClubs = 40;
constexpr int kResults = BenchMeetResults(kClubs);
static_assert(kResults == 10000);

// The program's settings in a folder of its own, the English catalogue, and the meet as a file.
struct Setting {
    QTemporaryDir dir;
    QString meet;
    TBSSwPointTableController tables;
    TTrvPrinter printer;

    Setting()
    {
        ProgramPaths().setProgramFile(dir.filePath(QStringLiteral("mirevo")));
        ProgramPaths().setConfigFolder(dir.filePath(QStringLiteral("config")));
        InstallFormTranslator();
        Language().LoadFromStrings(BuiltInCatalogueLines());
        RegisterBuiltInPointTables(tables);
        RegisterTableFolders(tables, {QStringLiteral(MIREVO_SHIPPED_TABLES)}, [](const QString &) {});
        meet = dir.filePath(QStringLiteral("meet.lef"));
        QFile file(meet);
        const QByteArray xml = GenerateBenchMeet(kClubs);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            std::abort();
    }
};

Setting &setting()
{
    static Setting s;
    return s;
}

void BM_OpenFileInWindow(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TFScoreResults>(s.tables, s.printer, 3000);
        window->SetTableChecked(3026, true);
        window->resize(1200, 700);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();

        window->OpenFile(s.meet);
        // The list painted with the rows that fit.
        window->List()->viewport()->repaint();
        QApplication::processEvents();

        state.PauseTiming();
        if (window->List()->model()->rowCount() != kResults) {
            state.SkipWithError("the list does not show every swim");
            break;
        }
        window.reset();
        state.ResumeTiming();
    }
    state.counters["results/s"] = benchmark::Counter(kResults, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenFileInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseSettingsFile();
    return 0;
}
