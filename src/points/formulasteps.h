#pragma once

#include "domain/swimtime.h"
#include "points/formulas.h"

#include <cstdint>

// How a formula made its points of a time: the value before it became a whole number and the rule that
// made the points of it. The points are always those of Points(); the value and the rule say why.

enum class TBSSwPointsRule {
    Rounded,          // to the nearest whole number, a half to the even one
    CutDown,          // the fraction dropped
    CutDownHalfMs,    // CUBED_DSV: a fraction of a half or more recomputes half a millisecond faster, then cut down
    Capped,           // more than the formula gives: its most (9999 or 1100)
    AtLeastZero,      // CANADIAN: slower than its 0 points, so 0
    HighestNotFaster, // CANADIAN: the highest points whose time is not faster than the swim time
    FirstBaseTime,    // RUDOLPH: the first base time or faster earns 200
    BeyondSecond,     // RUDOLPH: slower than the second base time earns 0
    NoSecondTime,     // RUDOLPH: no second base time, so slower than the first earns 0
    BeyondThreeTimes, // LIFESAVING: three times the base time or slower earns 0
};

struct TBSSwPointsSteps {
    int32_t points = 0;
    // The formula's value before the rule; for CANADIAN the points as a continuous number.
    long double value = 0;
    TBSSwPointsRule rule = TBSSwPointsRule::Rounded;
    // The most points the formula gives, for Capped; the points the limit rules give otherwise.
    int32_t limit = 0;
};

// The steps of Points(formula, t, b1, b2) for a valid time t and base time b1 (b2 only for RUDOLPH).
TBSSwPointsSteps PointsSteps(TBSSwFormula formula, TBSSwTime t, TBSSwTime b1, TBSSwTime b2);

// The formula as the explanation writes it, with "B", "B1", "B2", "T" and "P" for its terms:
// "1000 × (B / T)³". The time formula when forTime is set ("B / (P / 1000)^(1/3)"); empty for a formula
// without one.
QString FormulaExpression(TBSSwFormula formula, bool forTime);

// The formula's exact inverse in milliseconds before it becomes a whole time: the time at which the
// continuous formula gives p points. 0 when the formula has no inverse or p cannot be reached.
long double ExactTimeForPoints(TBSSwFormula formula, int32_t p, TBSSwTime b1, TBSSwTime b2);
