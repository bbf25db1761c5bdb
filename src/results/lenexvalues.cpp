/*
 * Turns LENEX attribute texts into the program's values: swim times, ISO dates, whole numbers, and
 * course, stroke and gender codes matched without regard to case. LenexGenderLetter maps a gender
 * back to its letter. Text a function does not accept gives an empty or none value instead of a
 * failure.
 */
#include "results/lenexvalues.h"

#include <QLatin1StringView>

namespace {

bool sameWord(QStringView text, const char *word)
{
    // Matches the whole text, so "lcm" matches LCM but "LCM " does not.
    return text.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

// The number of the two digits at i; -1 when either is not a digit.
int twoDigits(QStringView text, qsizetype i)
{
    // The caller must make sure i + 1 lies inside the text; LenexSwimTime checks the length first.
    const char16_t a = text.at(i).unicode();
    const char16_t b = text.at(i + 1).unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}

} // namespace

TBSSwTime LenexSwimTime(QStringView text)
{
    // Exactly "HH:MM:SS.hh".
    if (text.size() != 11 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':')
        || text.at(8) != QLatin1Char('.'))
        return BSSwNoTime;
    const int hours = twoDigits(text, 0);
    const int minutes = twoDigits(text, 3);
    const int seconds = twoDigits(text, 6);
    const int hundredths = twoDigits(text, 9);
    // Hours may go up to 99 and hundredths over all two-digit values; only minutes and seconds are
    // capped at 59.
    if (hours < 0 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 || hundredths < 0)
        return BSSwNoTime;
    // For example, "00:01:02.37" gives ((0 * 60 + 1) * 60 + 2) * 1000 + 37 * 10 = 62370 ms.
    const int64_t ms = ((int64_t(hours) * 60 + minutes) * 60 + seconds) * 1000 + hundredths * 10;
    return BSSwIsValidTime(ms) ? TBSSwTime(ms) : BSSwNoTime;
}

QDate LenexDate(QStringView text)
{
    // Keeps the text to exactly the ten characters of YYYY-MM-DD before Qt parses it.
    if (text.size() != 10)
        return {};
    return QDate::fromString(text.toString(), Qt::ISODate);
}

std::optional<int> LenexNumber(QStringView text)
{
    bool ok = false;
    // Trimmed, so " 12 " reads as 12; base 10, so "0x10" is refused, and a value out of the int
    // range fails too.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<TBSSwCourse> LenexCourse(QStringView course)
{
    if (sameWord(course, "LCM"))
        return bsscLC;
    if (sameWord(course, "SCM"))
        return bsscSC;
    if (sameWord(course, "SCY"))
        return bsscSCY;
    if (sameWord(course, "SCM33"))
        return bsscSC33;
    if (sameWord(course, "SCM16"))
        return bsscSC16;
    return std::nullopt;
}

TBSSwStroke LenexStroke(QStringView stroke)
{
    if (sameWord(stroke, "FREE"))
        return bssFR;
    if (sameWord(stroke, "BACK"))
        return bssBA;
    if (sameWord(stroke, "BREAST"))
        return bssBR;
    if (sameWord(stroke, "FLY"))
        return bssBU;
    if (sameWord(stroke, "MEDLEY"))
        return bssIM;
    return bssNone;
}

TBSSwGender LenexGender(QStringView gender)
{
    if (sameWord(gender, "M"))
        return bssgMen;
    if (sameWord(gender, "F"))
        return bssgWomen;
    if (sameWord(gender, "X"))
        return bssgMixed;
    return bssgAny;
}

QString LenexGenderLetter(TBSSwGender gender)
{
    switch (gender) {
    case bssgMen:
        return QStringLiteral("M");
    case bssgWomen:
        return QStringLiteral("F");
    case bssgMixed:
        return QStringLiteral("X");
    default:
        return {};
    }
}
