// A meet of 100,000 results (96,000 individual swims and 4,000 relays, two sessions in two courses)
// scored under two tables (FINA 2004 and World Aquatics 2026) and written as CSV: in-process, and as a
// program of its own with the process start ("program"). The counter peak_MB is the most resident memory
// the program held, cpu_s its processor time per run. Targets: the program under 2 s, under 200 MB. Also the zipped file, and how fast the
// hostile archives are refused.
#include "../tests/results/testzip.h"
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

// 400 clubs × (60 × 4 + 10) = 100,000 results, as the static_assert below checks.
constexpr int kClubs = 400;
constexpr int kAthletesPerClub = 60;
constexpr int kSwimsPerAthlete = 4;
constexpr int kRelaysPerClub = 10;
constexpr int kIndividualEvents = 18;

struct Style {
    const char *distance;
    const char *stroke;
};
// Indexed by event position within a session, so event id 1 and event id 19 share a style.
const Style kStyles[kIndividualEvents] = {
    {"50", "FREE"},  {"100", "FREE"},  {"200", "FREE"},  {"400", "FREE"},   {"800", "FREE"},   {"1500", "FREE"},
    {"50", "BACK"},  {"100", "BACK"},  {"200", "BACK"},  {"50", "BREAST"},  {"100", "BREAST"}, {"200", "BREAST"},
    {"50", "FLY"},   {"100", "FLY"},   {"200", "FLY"},   {"100", "MEDLEY"}, {"200", "MEDLEY"}, {"400", "MEDLEY"},
};

// Pads to at least two digits without truncating, so 7 becomes "07".
QByteArray twoDigits(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

// Example: 7622 hundredths gives "00:01:16.22" (1 minute, 76 % 60 = 16 s, 22 hundredths).
QByteArray swimTime(int hundredths)
{
    return "00:" + twoDigits(hundredths / 6000) + ':' + twoDigits(hundredths / 100 % 60) + '.' + twoDigits(hundredths % 100);
}

// Event ids: session 1 (LCM) 1..18 and 37 (relay), session 2 (SCM) 19..36 and 38 (relay); each
// individual event is for one gender.
QByteArray generateMeet()
{
    QByteArray xml;
    // Reserves 40 MiB up front so the string rarely reallocates while 100,000 results are
    // appended.
    xml.reserve(40 * 1024 * 1024);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">\n<MEETS>\n"
           "<MEET name=\"Benchmark Open &amp; Masters\" city=\"Kraków\" nation=\"POL\" course=\"LCM\">\n<SESSIONS>\n";
    for (int session = 0; session < 2; ++session) {
        xml += "<SESSION number=\"" + QByteArray::number(session + 1) + "\" date=\"2025-03-1" + QByteArray::number(5 + session)
               + "\"" + (session ? " course=\"SCM\"" : "") + ">\n<EVENTS>\n";
        for (int e = 0; e < kIndividualEvents; ++e) {
            const int id = session * kIndividualEvents + e + 1;
            xml += "<EVENT eventid=\"" + QByteArray::number(id) + "\" number=\"" + QByteArray::number(id) + "\" gender=\""
                   + (id % 2 ? "M" : "F") + "\"><SWIMSTYLE distance=\"" + kStyles[e].distance
                   + "\" relaycount=\"1\" stroke=\"" + kStyles[e].stroke + "\"/></EVENT>\n";
        }
        const QByteArray relayId = QByteArray::number(2 * kIndividualEvents + session + 1);
        xml += "<EVENT eventid=\"" + relayId + "\" number=\"" + relayId
               + "\" gender=\"X\"><SWIMSTYLE distance=\"100\" relaycount=\"4\" stroke=\"MEDLEY\"/></EVENT>\n";
        xml += "</EVENTS>\n</SESSION>\n";
    }
    xml += "</SESSIONS>\n<CLUBS>\n";
    int result = 0;
    for (int club = 0; club < kClubs; ++club) {
        xml += "<CLUB name=\"Klub &amp; &lt;Delfin&gt; " + QByteArray::number(club) + "\" code=\"K" + QByteArray::number(club)
               + "\" nation=\"POL\">\n<ATHLETES>\n";
        for (int a = 0; a < kAthletesPerClub; ++a) {
            const int athlete = club * kAthletesPerClub + a;
            const bool men = athlete % 2;
            xml += "<ATHLETE athleteid=\"" + QByteArray::number(athlete) + "\" lastname=\"Nowak-Łęcki " + QByteArray::number(athlete)
                   + "\" firstname=\"Zoë\" gender=\"" + (men ? "M" : "F") + "\" birthdate=\"" + QByteArray::number(1950 + athlete % 65)
                   + "-0" + QByteArray::number(1 + athlete % 9) + "-1" + QByteArray::number(athlete % 10) + "\">\n<RESULTS>\n";
            for (int s = 0; s < kSwimsPerAthlete; ++s) {
                // An event of the athlete's gender, in either session.
                const int e = (athlete + s * 5) % kIndividualEvents;
                // Rounds e down to even, then adds 1 for men (odd id) or 2 for women (even id); s
                // % 2 picks the session, and its offset of 18 keeps the parity. Example: athlete
                // 3, s = 1 gives e = 8, id 27.
                const int eventId = (s % 2) * kIndividualEvents + (e - e % 2) + (men ? 1 : 2);
                // Example: athlete 3, s = 1 with e = 8 gives 2500 × 3 + (111 + 11) % 3000 = 7622
                // hundredths.
                const int hundredths = 2500 * (e % 6 + 1) + (athlete * 37 + s * 11) % 3000;
                xml += "<RESULT resultid=\"" + QByteArray::number(++result) + "\" eventid=\"" + QByteArray::number(eventId) + "\"";
                // result counts across all clubs, so every 97th result overall has no time and no
                // points.
                if (result % 97 == 0)
                    xml += " swimtime=\"NT\"";
                else
                    xml += " swimtime=\"" + swimTime(hundredths) + "\" points=\"" + QByteArray::number(400 + result % 500) + "\"";
                if (result % 50 == 0)
                    xml += " status=\"DSQ\"";
                xml += "/>\n";
            }
            xml += "</RESULTS>\n</ATHLETE>\n";
        }
        xml += "</ATHLETES>\n<RELAYS>\n";
        for (int r = 0; r < kRelaysPerClub; ++r) {
            // Relays alternate between event 37 and event 38, with times from 24000 to 29999
            // hundredths.
            xml += "<RELAY number=\"" + QByteArray::number(r + 1) + "\" gender=\"X\"><RESULTS><RESULT resultid=\""
                   + QByteArray::number(++result) + "\" eventid=\"" + QByteArray::number(2 * kIndividualEvents + 1 + r % 2)
                   + "\" swimtime=\"" + swimTime(24000 + (club * 13 + r * 7) % 6000) + "\"/></RESULTS></RELAY>\n";
        }
        xml += "</RELAYS>\n</CLUB>\n";
    }
    xml += "</CLUBS>\n</MEET>\n</MEETS>\n</LENEX>\n";
    return xml;
}

// Benchmarks compare the reported count against this value, and the rates use it as the work done
// per iteration.
constexpr int kResults = kClubs * (kAthletesPerClub * kSwimsPerAthlete + kRelaysPerClub);
static_assert(kResults == 100000);

// The meet as .lef and .lxf in a folder that lives as long as the benchmark program.
struct MeetFiles {
    // Holds both files; it is removed when the static MeetFiles is destroyed at program exit.
    QTemporaryDir dir;
    QString lef;
    QString lxf;
    qint64 lefBytes = 0;

    MeetFiles()
    {
        // The shipped tables are registered before any scoring, so tables 3000 and 3026 can be
        // opened; warnings are dropped.
        RegisterTableFolders(Controller(), {QStringLiteral(MIREVO_SHIPPED_TABLES)}, [](const QString &) {});
        const QByteArray xml = generateMeet();
        lefBytes = xml.size();
        lef = dir.filePath(QStringLiteral("meet.lef"));
        lxf = dir.filePath(QStringLiteral("meet.lxf"));
        write(lef, xml);
        // The .lxf is a zip archive holding the same XML deflated as a single "meet.lef" entry.
        write(lxf, BuildZip({DeflatedEntry("meet.lef", xml)}));
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // Aborts on a short or failed write, because every benchmark would otherwise measure a
        // broken file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

const MeetFiles &meetFiles()
{
    // The static local is built on the first call only, so the meet is generated once for every
    // benchmark that uses it.
    static const MeetFiles files;
    return files;
}

void scoreInProcess(benchmark::State &state, const QString &path)
{
    TScoreRequest request;
    request.path = path;
    // Scores every result under both table 3000 and table 3026; each table is opened once, outside
    // the timed loop.
    request.tables = {*OpenScoringTable(3000), *OpenScoringTable(3026)};
    const QString out = meetFiles().dir.filePath(QStringLiteral("inprocess.csv"));
    for (auto _ : state) {
        QFile file(out);
        // Truncating on each iteration keeps the output file at the size of a single run.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        TCsvScoreWriter writer(file);
        const TScoreOutcome outcome = ScoreResultFile(request, writer);
        // The count must be exactly kResults, so a reader that silently drops results fails the
        // benchmark instead of looking faster.
        if (!outcome.ok || outcome.count != kResults) {
            state.SkipWithError("scoring failed");
            break;
        }
    }
    // Reports results per second as kResults times iterations divided by the elapsed time.
    state.counters["results/s"] = benchmark::Counter(kResults, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ScoreLefInProcess(benchmark::State &state)
{
    // Size of the uncompressed .lef in MiB (bytes / 2^20).
    state.counters["file_MB"] = double(meetFiles().lefBytes) / (1 << 20);
    scoreInProcess(state, meetFiles().lef);
}
BENCHMARK(BM_ScoreLefInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_ScoreLxfInProcess(benchmark::State &state)
{
    scoreInProcess(state, meetFiles().lxf);
}
BENCHMARK(BM_ScoreLxfInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// RUSAGE_CHILDREN counts only children that have ended and been waited for; the user and system
// times are added together.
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
    // Read before the loop, so the difference afterwards covers only the children this benchmark
    // started.
    const double cpuBefore = childCpuSeconds();
    double peakKiB = 0;
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sets MIREVO_REPORT_PEAK so the child ends by writing "peak_kB N" to standard error.
        environment.insert(QStringLiteral("MIREVO_REPORT_PEAK"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        // The arguments are the input, the CSV output, then the table ids, in that order.
        process.start(QStringLiteral(MIREVO_SCORE_RUN), {path, out, QStringLiteral("3000"), QStringLiteral("3026")});
        // A crash, a timeout after 60 s or a nonzero exit code all stop the benchmark.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("the scoring program failed");
            break;
        }
        const QByteArray report = process.readAllStandardError();
        // Skips the 8 characters of "peak_kB " and keeps the largest value over all runs. Example:
        // "peak_kB 153600" gives peak_MB 150.
        const qsizetype at = report.indexOf("peak_kB ");
        if (at >= 0)
            peakKiB = std::max(peakKiB, report.mid(at + 8).trimmed().toDouble());
    }
    // The most memory one run held, and the processor time of one run, which a busy machine does not
    // stretch as it does the wall time.
    state.counters["peak_MB"] = peakKiB / 1024;
    // Divides the children's total CPU time by the iteration count to get the time of one run.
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

// Ignores every callback, so a read with it costs only parsing and no storage.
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
    // One entry of blanks, either with no size stated or with a stated size of 4096 bytes; 3072 is
    // passed to BlanksEntry unchanged.
    const QByteArray zip = BuildZip({BlanksEntry("meet.lef", 3072, statedSize)});
    for (auto _ : state) {
        NoVisitor visitor;
        TLenexError error;
        // A successful read means the archive was not refused, so the benchmark stops with an
        // error.
        if (ReadLenexBytes(zip, visitor, &error)) {
            state.SkipWithError("the archive was read");
            break;
        }
    }
    // Size of the compressed archive in MiB, shown beside the refusal time.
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
