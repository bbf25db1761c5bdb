#include "points/timeband.h"

namespace {

// Times are searched as a count of hundredths: 1 (0.01 s) to the last valid time.
constexpr int64_t kLastHundredth = 2147483646 / 10;

int32_t pointsAt(TBSSwFormula formula, int64_t hundredths, TBSSwTime b1, TBSSwTime b2)
{
    return Points(formula, TBSSwTime(hundredths * 10), b1, b2);
}

// The last count of hundredths for which keep(points) holds, when keep holds at the first and no longer
// holds once it fails (the points never rise with the time); 0 when it fails at the first.
template<class Keep>
int64_t lastWhere(TBSSwFormula formula, TBSSwTime b1, TBSSwTime b2, Keep keep)
{
    if (!keep(pointsAt(formula, 1, b1, b2)))
        return 0;
    int64_t good = 1;
    int64_t bad = kLastHundredth + 1;
    while (bad - good > 1) {
        const int64_t mid = good + (bad - good) / 2;
        if (keep(pointsAt(formula, mid, b1, b2)))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

} // namespace

TBSSwTimeBand TimeBand(TBSSwFormula formula, int32_t p, TBSSwTime b1, TBSSwTime b2)
{
    if (p <= 0 || b1 <= 0 || b1 == BSSwNoTime)
        return {};
    // The slowest time with p points or more, and the slowest with more than p: the band lies between.
    const int64_t slowest = lastWhere(formula, b1, b2, [p](int32_t points) { return points >= p; });
    const int64_t beforeBand = lastWhere(formula, b1, b2, [p](int32_t points) { return points > p; });
    const int64_t fastest = beforeBand + 1;
    if (slowest < fastest || pointsAt(formula, slowest, b1, b2) != p)
        return {};
    return {TBSSwTime(fastest * 10), TBSSwTime(slowest * 10)};
}
