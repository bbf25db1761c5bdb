/*
 * Explains how Points() produced its whole points. PointsSteps takes the points from Points() and
 * adds, per formula, the continuous value from formulavalues.h, the rule that turned it into whole
 * points and the limit that rule used. FormulaExpression gives the text of each formula and its
 * inverse, and ExactTimeForPoints gives the continuous inverse in milliseconds for a
 * time-for-points explanation.
 */
#include "points/formulasteps.h"

#include "points/formulavalues.h"

#include <QString>

#include <algorithm>
#include <cmath>

// The values are those the points are made of (formulavalues.h), so the value and the rule lead to the
// same points; the points themselves come from Points().

namespace {

using LD = long double;

TBSSwPointsSteps cubedSteps(int32_t points, TBSSwTime t, TBSSwTime b)
{
    // Same nearbyint test as cubedPoints. A value above the 32-bit range needs b / t above about
    // 129 (1000 × 130³ ≈ 2.2e9), so b > t and the points are 9999.
    const LD value = CubedValue(t, b);
    // Beyond a 32-bit result the formula gives up with its failure value.
    if (!(std::nearbyint(value) <= 2147483647.0L))
        return {points, value, TBSSwPointsRule::Capped, 9999};
    return {points, value, TBSSwPointsRule::Rounded, 0};
}

TBSSwPointsSteps cubedTruncSteps(int32_t points, TBSSwTime t, TBSSwTime b)
{
    // Recomputed in long double only for display; cubedTruncPoints uses exact integer division. At
    // 10000 or more the integer quotient exceeds 9999 and is capped. Example: b / t = 2.2 gives
    // 10648, which becomes Capped at 9999.
    const LD x = LD(b) / LD(t);
    const LD value = 1000.0L * x * x * x;
    return {points, value, value >= 10000.0L ? TBSSwPointsRule::Capped : TBSSwPointsRule::CutDown, 9999};
}

TBSSwPointsSteps cubedDsvSteps(int32_t points, TBSSwTime t, TBSSwTime b)
{
    const LD value = CubedDsvValue(LD(t), b);
    if (value >= 10000.0L)
        return {points, value, TBSSwPointsRule::Capped, 9999};
    // Same test as cubedDsvPoints: the two truncations differ only when the fraction is at least a
    // half. Example: 812.6 truncates to 812 but 813.1 to 813, so the points are recomputed with t
    // − 0.5 ms.
    const bool halfOrMore = std::trunc(value) != std::trunc(value + 0.5L);
    return {points, value, halfOrMore ? TBSSwPointsRule::CutDownHalfMs : TBSSwPointsRule::CutDown, 9999};
}

TBSSwPointsSteps canadianSteps(int32_t points, TBSSwTime t, TBSSwTime b)
{
    // Continuous points: t = b gives 0 steps and so 1000. canadianPoints clamps to 0..1100, so
    // Capped and AtLeastZero name the clamp only when the points sit at those ends.
    const LD value = 1000.0L - CanadianSteps(t, b);
    if (points == 1100 && value > 1100.0L)
        return {points, value, TBSSwPointsRule::Capped, 1100};
    if (points == 0 && value < 1.0L)
        return {points, value, TBSSwPointsRule::AtLeastZero, 0};
    return {points, value, TBSSwPointsRule::HighestNotFaster, 0};
}

TBSSwPointsSteps lifesavingSteps(int32_t points, TBSSwTime t, TBSSwTime b)
{
    // Stored in double like the points function. From a ratio of 3 on, LifesavingValue leaves its
    // value at 0.
    const double r = LifesavingRatio(t, b);
    if (r >= 3)
        return {points, 0, TBSSwPointsRule::BeyondThreeTimes, 0};
    return {points, LD(LifesavingValue(r)), TBSSwPointsRule::Rounded, 0};
}

TBSSwPointsSteps rudolphSteps(int32_t points, TBSSwTime t, TBSSwTime b1, TBSSwTime b2)
{
    // BSSwNoTime in the second column counts as no second time, as in Points.
    if (b2 == BSSwNoTime)
        b2 = 0;
    // Checked before the second base time, as rudolphPoints does, so t ≤ b1 earns 200 even without
    // a second time.
    if (t <= b1)
        return {points, 200, TBSSwPointsRule::FirstBaseTime, 200};
    // With b2 = 0, rudolphPoints sees t > b2 for any t above b1 and gives 0.
    if (b2 <= 0)
        return {points, 0, TBSSwPointsRule::NoSecondTime, 0};
    if (t > b2)
        return {points, 0, TBSSwPointsRule::BeyondSecond, 0};
    const LD value = 200.0L - RudolphDrop(t, b1, b2);
    return {points, value, TBSSwPointsRule::Rounded, 0};
}

} // namespace

// The points always come from Points(); the helpers only supply value, rule and limit. Callers
// pass a valid t and base time.
TBSSwPointsSteps PointsSteps(TBSSwFormula formula, TBSSwTime t, TBSSwTime b1, TBSSwTime b2)
{
    const int32_t points = Points(formula, t, b1, b2);
    switch (formula) {
    case bsfCubedTrunc:
        return cubedTruncSteps(points, t, b1);
    case bsfCubedDSV:
        return cubedDsvSteps(points, t, b1);
    case bsfBritish:
        // britishPoints truncates the value, and the limit field goes unused here.
        return {points, BritishValue(t, b1), TBSSwPointsRule::CutDown, 0};
    case bsfCanadian:
        return canadianSteps(points, t, b1);
    case bsfLifesaving:
        return lifesavingSteps(points, t, b1);
    case bsfRudolph:
        return rudolphSteps(points, t, b1, b2);
    case bsfCubed:
        break;
    }
    return cubedSteps(points, t, b1);
}

// The three cubed variants share one text. LIFESAVING has no time form, so that text is empty.
QString FormulaExpression(TBSSwFormula formula, bool forTime)
{
    switch (formula) {
    case bsfCubed:
    case bsfCubedDSV:
    case bsfCubedTrunc:
        return forTime ? QStringLiteral("B / (P / 1000)^(1/3)") : QStringLiteral("1000 × (B / T)³");
    case bsfBritish:
        return forTime ? QStringLiteral("B × log₁₀(10000 / P)") : QStringLiteral("10000 × 0.1^(T / B)");
    case bsfCanadian:
        return forTime ? QStringLiteral("B × 1.0005^(1000 − P)") : QStringLiteral("1000 − log(T / B) / log(1.0005)");
    case bsfLifesaving:
        return forTime ? QString() : QStringLiteral("557.33 × (T / B)² − 2472 × (T / B) + 2914.67");
    case bsfRudolph:
        return forTime ? QStringLiteral("B1 + (200 − P) × (B2 − B1) / 190")
                       : QStringLiteral("200 − 190 × (T − B1) / (B2 − B1)");
    }
    return {};
}

long double ExactTimeForPoints(TBSSwFormula formula, int32_t p, TBSSwTime b1, TBSSwTime b2)
{
    // Same guards as FormulaTime: no positive points or no base time gives 0.
    if (p <= 0 || b1 <= 0 || b1 == BSSwNoTime)
        return 0;
    switch (formula) {
    case bsfCubed:
    case bsfCubedDSV:
    case bsfCubedTrunc:
        // Example: b1 = 60000 ms and p = 125 give cbrt(0.125) = 0.5, so 120000 ms.
        return LD(b1) / std::cbrt(LD(p) / 1000.0L);
    case bsfBritish:
        return LD(b1) * std::log10(10000.0L / LD(p));
    case bsfCanadian:
        // For p above 1000 the exponent is negative and the time falls below b1; p = 1000 gives b1
        // exactly.
        return LD(b1) * std::pow(1.0005L, LD(1000 - p));
    case bsfLifesaving:
        return 0;
    case bsfRudolph:
        // At p = 10 the line reaches b2, since 200 − 10 = 190 makes the term b2 − b1. Fewer points
        // would need a time beyond b2, which earns 0.
        if (b2 <= b1 || b2 == BSSwNoTime || p > 200 || p < 10)
            return 0;
        return LD(b1) + LD(200 - p) * LD(b2 - b1) / 190.0L;
    }
    return 0;
}
