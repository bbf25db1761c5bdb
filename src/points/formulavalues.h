#pragma once

#include <cstdint>

// The continuous values of the formulas, before a rule makes whole points of them. The points and their
// explanation both take them from here, so the value shown is to the last bit the one the points came
// from. All in extended precision; where a formula stores a value in double precision, so does the
// function. t is the swim time and b the base time in milliseconds, both above 0.

// CUBED: 1000 × (b / t)³.
long double CubedValue(int64_t t, int64_t b);

// CUBED_DSV: 1000 × (b / t)³ with b / t stored in double precision and held at 3 at the most. t may have
// a fraction: the formula recomputes with half a millisecond less.
long double CubedDsvValue(long double t, int64_t b);

// BRITISH: 10000 × 0.1^(t / b).
long double BritishValue(int64_t t, int64_t b);

// CANADIAN: how many steps of 0.05 % t lies above b (below when negative); the points are 1000 less that.
long double CanadianSteps(int64_t t, int64_t b);

// LIFESAVING: t / b as the formula stores it, and the formula's value for that ratio (stored in double
// precision); 0 from three times the base time on.
double LifesavingRatio(int64_t t, int64_t b);
double LifesavingValue(double ratio);

// RUDOLPH: how far below 200 the points of t lie, for t between the base times b1 and b2 (b1 < b2).
long double RudolphDrop(int64_t t, int64_t b1, int64_t b2);
