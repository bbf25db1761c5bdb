#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

// Report positions follow from page setups that the settings file may hold with any values; sums and
// products of them are computed in 64 bits and kept within the 32-bit range instead of overflowing.
inline qint32 Saturated(qint64 value)
{
    return qint32(std::clamp<qint64>(value, INT32_MIN, INT32_MAX));
}
