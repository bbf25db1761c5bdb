#include "points/formulavalues.h"

#include <algorithm>
#include <cmath>

using LD = long double;

LD CubedValue(int64_t t, int64_t b)
{
    const LD x = LD(b) / LD(t);
    return 1000.0L * (x * (x * x));
}

LD CubedDsvValue(LD t, int64_t b)
{
    const double x = std::min(double(LD(b) / t), 3.0); // stored in double precision
    return LD(x) * LD(x) * LD(x) * 1000.0L;
}

// Written as 10^(4 - t/b): exp(ln(0.1) * t/b) lands a hair below 1000 at the base time and would truncate
// it to 999.
LD BritishValue(int64_t t, int64_t b)
{
    return std::pow(10.0L, 4.0L - LD(t) / LD(b));
}

LD CanadianSteps(int64_t t, int64_t b)
{
    return std::log(LD(t) / LD(b)) / std::log(1.0005L);
}

double LifesavingRatio(int64_t t, int64_t b)
{
    return double(LD(t) / LD(b)); // stored in double precision
}

double LifesavingValue(double ratio)
{
    const LD r = LD(ratio);
    LD h = 0;
    if (ratio <= 2)
        h = r * r * (1672.0L / 3.0L) - 2472.0L * r + 8744.0L / 3.0L;
    else if (ratio <= 2.5)
        h = 680.0L - 240.0L * r;
    else if (ratio < 3)
        h = 480.0L - 160.0L * r;
    return double(h); // stored in double precision
}

LD RudolphDrop(int64_t t, int64_t b1, int64_t b2)
{
    // 64-bit product: (t - b1) * 190 overflows 32 bits for gaps above three hours.
    return LD((t - b1) * 190) / LD(b2 - b1);
}
