// Reading a large table text: 100,000 base-time sections in about 10 MB, as a crafted table file could
// hold. The time has to grow linearly with the sections (compare the three sizes); the target for the
// largest is well under a second.
#include "points/tabletext.h"

#include <benchmark/benchmark.h>

namespace {

QString crafted(int sections)
{
    QString text = QStringLiteral("[Header]\nName=Crafted\nID=9999\nFormula=CUBED\n");
    text.reserve(sections * 104);
    for (int i = 0; i < sections; ++i) {
        text += QStringLiteral("[LC_M_%1]\n").arg(i, 6, 10, QLatin1Char('0'));
        text += QStringLiteral("50_FR=21.88 22.00\n100_FR=48.30 49.00\n200_FR=1:45.94 1:47.00\n400_FR=3:42.00\n800_FR=7:40.00\n");
    }
    return text;
}

void BM_ReadLargeTableText(benchmark::State &state)
{
    const QString text = crafted(int(state.range(0)));
    for (auto _ : state) {
        const TBSSwTableContents contents = ReadTableText(text);
        if (contents.Sections.size() != size_t(state.range(0)) + 1)
            state.SkipWithError("sections were lost");
        benchmark::DoNotOptimize(contents.Sections.data());
    }
    state.counters["MB"] = double(text.toUtf8().size()) / 1e6;
}
BENCHMARK(BM_ReadLargeTableText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
