/*
 * Spells a 64-bit integer as lowercase German number words written together without spaces.
 * BSNumberWords handles the sign. magnitudeWords splits the magnitude into groups for thousands,
 * millions and milliards, and recurses for the part above the milliards. belowThousand spells each
 * group of up to three digits from the two word tables.
 */
#include "base/boxed.h"

#include <cstdint>

namespace {

const char *const kUnits[20] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
                                "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn",
                                "siebzehn", "achtzehn", "neunzehn"};
const char *const kTens[10] = {"", "zehn", "zwanzig", "dreissig", "vierzig", "fünfzig", "sechzig", "siebzig",
                               "achtzig", "neunzig"};

// Words of 0..999; 0 is nothing.
QString belowThousand(int n)
{
    QString words;
    const int r = n % 100;
    // From 20 up the unit comes first, joined by "und". For 47, r % 10 = 7 and r / 10 = 4, giving
    // "sieben" + "und" + "vierzig". A round 40 gives just "vierzig".
    if (r >= 20) {
        words = QString::fromUtf8(kUnits[r % 10]);
        if (r % 10 != 0)
            words += QLatin1String("und");
        words += QString::fromUtf8(kTens[r / 10]);
    } else {
        words = QString::fromUtf8(kUnits[r]);
    }
    // The hundreds take the unit word as a prefix, so 101 gives "ein" + "hundert" + "ein".
    if (n / 100 != 0)
        words = QString::fromUtf8(kUnits[n / 100]) + QLatin1String("hundert") + words;
    return words;
}

// Words of a magnitude; unsigned, so that the smallest 64-bit value has one.
QString magnitudeWords(uint64_t value)
{
    if (value == 0)
        return QStringLiteral("null");

    QString result = belowThousand(int(value % 1000));
    // The thousands group is added only when it is nonzero, so 1000000 gets no "tausend".
    if (value >= 1000 && (value % 1000000) / 1000 != 0)
        result = belowThousand(int((value % 1000000) / 1000)) + QLatin1String("tausend") + result;
    if (value > 999999) {
        const int m = int((value % 1000000000) / 1000000);
        // Exactly one million takes a fixed singular form; larger counts are spelt and followed by
        // "millionen".
        if (m == 1)
            result = QLatin1String("einemillion") + result;
        else if (m > 1)
            result = belowThousand(m) + QLatin1String("millionen") + result;
    }
    if (value > 999999999) {
        // The count of milliards is spelt by recursion, so 10^12 gives "eintausend" +
        // "milliarden".
        const uint64_t g = value / 1000000000;
        if (g == 1)
            result = QLatin1String("einemilliarde") + result;
        else
            result = magnitudeWords(g) + QLatin1String("milliarden") + result;
    }
    return result;
}

} // namespace

QString BSNumberWords(int64_t value)
{
    if (value < 0)
        return QLatin1String("minus") + magnitudeWords(uint64_t(0) - uint64_t(value));
    return magnitudeWords(uint64_t(value));
}
