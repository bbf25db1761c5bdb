#pragma once

#include "domain/swimtime.h"
#include "points/formulas.h"

#include <cstdint>

// The times in whole hundredths that earn exactly a number of points: from the fastest to the slowest.
// Points never rise as the time grows, so these times form one band; it is empty when the points jump
// over the number (a formula that gives more than one point per hundredth, or RUDOLPH below 10).
struct TBSSwTimeBand {
    TBSSwTime fastest = 0; // ms, a whole number of hundredths; 0 when the band is empty
    TBSSwTime slowest = 0;

    bool IsEmpty() const { return fastest <= 0; }
    bool operator==(const TBSSwTimeBand &) const = default;
};

// The band of p points under the formula with these base times, found with Points() itself so it can
// never disagree with the points the table gives. Empty for p of 0 or below and without a base time.
TBSSwTimeBand TimeBand(TBSSwFormula formula, int32_t p, TBSSwTime b1, TBSSwTime b2);

// The time as the program writes it: whole hundredths, the last millisecond digit dropped.
inline TBSSwTime WholeHundredths(TBSSwTime time)
{
    return time - time % 10;
}
