// A meet of 100,000 results (96,000 individual swims and 4,000 relays, two sessions in two courses)
// scored under two tables (FINA 2004 and World Aquatics 2026) and written as CSV: in-process, and as
// "mirevo score FILE --table 3000 --table 3026 --csv OUT" with the process start ("program"). The counter
// peak_MB is the most resident memory the program held, cpu_s its processor time per run. Targets: the
// program under 2 s, under 200 MB. Also the zipped file, and how fast the hostile archives are refused.
#include "../tests/results/testzip.h"
#include "benchmeet.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "results/lenexfile.h"
#include "results/resultcsv.h"
#include "results/scorefile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

namespace {

constexpr int kClubs = 400;

constexpr int kResults = BenchMeetResults(kClubs);
static_assert(kResults == 100000);

// The meet as .lef and .lxf in a folder that lives as long as the benchmark program.
struct MeetFiles {
    QTemporaryDir dir;
    QString lef;
    QString lxf;
    qint64 lefBytes = 0;

    MeetFiles()
    {
        RegisterTableFolders(Controller(), {QStringLiteral(MIREVO_SHIPPED_TABLES)}, [](const QString &) {});
        const QByteArray xml = GenerateBenchMeet(kClubs);
        lefBytes = xml.size();
        lef = dir.filePath(QStringLiteral("meet.lef"));
        lxf = dir.filePath(QStringLiteral("meet.lxf"));
        write(lef, xml);
        write(lxf, BuildZip({DeflatedEntry("meet.lef", xml)}));
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

const MeetFiles &meetFiles()
{
    static const MeetFiles files;
    return files;
}

void scoreInProcess(benchmark::State &state, const QString &path)
{
    TScoreRequest request;
    request.path = path;
    request.tables = {*OpenScoringTable(Controller(), 3000), *OpenScoringTable(Controller(), 3026)};
    const QString out = meetFiles().dir.filePath(QStringLiteral("inprocess.csv"));
    for (auto _ : state) {
        QFile file(out);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        TCsvScoreWriter writer(file);
        const TScoreOutcome outcome = ScoreResultFile(request, writer);
        if (!outcome.ok || outcome.count != kResults) {
            state.SkipWithError("scoring failed");
            break;
        }
    }
    state.counters["results/s"] = benchmark::Counter(kResults, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ScoreLefInProcess(benchmark::State &state)
{
    state.counters["file_MB"] = double(meetFiles().lefBytes) / (1 << 20);
    scoreInProcess(state, meetFiles().lef);
}
BENCHMARK(BM_ScoreLefInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_ScoreLxfInProcess(benchmark::State &state)
{
    scoreInProcess(state, meetFiles().lxf);
}
BENCHMARK(BM_ScoreLxfInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void scoreProgram(benchmark::State &state, const QString &path)
{
    const QString out = meetFiles().dir.filePath(QStringLiteral("program.csv"));
    const double cpuBefore = childCpuSeconds();
    double peakKiB = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(MIREVO_PEAK_RUN),
                      {QStringLiteral(MIREVO_PROGRAM), QStringLiteral("score"), path, QStringLiteral("--table"),
                       QStringLiteral("3000"), QStringLiteral("--table"), QStringLiteral("3026"), QStringLiteral("--csv"), out});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("mirevo score failed");
            break;
        }
        const QByteArray report = process.readAllStandardError();
        const qsizetype at = report.indexOf("peak_kB ");
        if (at >= 0)
            peakKiB = std::max(peakKiB, report.mid(at + 8).trimmed().toDouble());
    }
    // The most memory one run held, and the processor time of one run, which a busy machine does not
    // stretch as it does the wall time.
    state.counters["peak_MB"] = peakKiB / 1024;
    state.counters["cpu_s"] = (childCpuSeconds() - cpuBefore) / double(state.iterations());
}

void BM_ScoreLefProgram(benchmark::State &state)
{
    scoreProgram(state, meetFiles().lef);
}
BENCHMARK(BM_ScoreLefProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

void BM_ScoreLxfProgram(benchmark::State &state)
{
    scoreProgram(state, meetFiles().lxf);
}
BENCHMARK(BM_ScoreLxfProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

class NoVisitor : public ILenexVisitor
{
public:
    void meetStarted(const TLenexMeet &) override {}
    void session(int, const TLenexSession &) override {}
    void event(const TLenexEvent &) override {}
    void club(const TLenexClub &) override {}
    void athlete(const TLenexAthlete &) override {}
    void athleteResult(const TLenexResult &) override {}
    void relay(const TLenexRelay &) override {}
    void relayResult(const TLenexResult &) override {}
    void meetFinished() override {}
};

// The reading alone, without scoring or writing: the XML reader's share of the work.
void BM_ReadLefOnly(benchmark::State &state)
{
    for (auto _ : state) {
        NoVisitor visitor;
        TLenexError error;
        if (!ReadLenexFile(meetFiles().lef, visitor, &error)) {
            state.SkipWithError("reading failed");
            break;
        }
    }
}
BENCHMARK(BM_ReadLefOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// An archive of three gigabytes of blanks in one entry: stating its size, and stating 4 KB.
void refuseBlanks(benchmark::State &state, std::optional<uint32_t> statedSize)
{
    const QByteArray zip = BuildZip({BlanksEntry("meet.lef", 3072, statedSize)});
    for (auto _ : state) {
        NoVisitor visitor;
        TLenexError error;
        if (ReadLenexBytes(zip, visitor, &error)) {
            state.SkipWithError("the archive was read");
            break;
        }
    }
    state.counters["zip_MB"] = double(zip.size()) / (1 << 20);
}

void BM_RefuseGigabytesOfBlanks(benchmark::State &state)
{
    refuseBlanks(state, std::nullopt);
}
BENCHMARK(BM_RefuseGigabytesOfBlanks)->Unit(benchmark::kMicrosecond);

void BM_RefuseGigabytesOfBlanksStatedSmall(benchmark::State &state)
{
    refuseBlanks(state, 4096);
}
BENCHMARK(BM_RefuseGigabytesOfBlanksStatedSmall)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
