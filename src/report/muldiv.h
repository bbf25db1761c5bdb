#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <limits>

// a * b / c with a 64-bit product, rounded to the nearest integer (halves away from zero). A result
// beyond the 32-bit range is clamped to it; c = 0 gives -1.
inline qint32 MulDiv(qint32 a, qint32 b, qint32 c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    // |2 * remainder| >= |c| rounds away from zero; the sign of the true result decides the direction.
    if (remainder != 0 && 2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -std::int64_t(c) : c))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (quotient < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(quotient);
}

// Rounds to the nearest integer, halves to the even neighbour; clamped to the 32-bit range.
inline qint32 RoundHalfEven(double value)
{
    const double rounded = std::nearbyint(value); // default rounding mode: to nearest, ties to even
    if (!(rounded < 2147483648.0))
        return std::numeric_limits<qint32>::max();
    if (!(rounded >= -2147483648.0))
        return std::numeric_limits<qint32>::min();
    return qint32(rounded);
}
