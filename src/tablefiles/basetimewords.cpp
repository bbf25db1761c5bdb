/*
 * Reads and writes the words of a base-time list. Pool and gender words are matched against fixed
 * word tables after the case is lowered and every space is removed. Ages are short digit strings,
 * and times go through one pattern that gives milliseconds. PoolWord and GenderWord write one
 * spelling for each named value, and the matching reader maps that spelling back to the same
 * value; any value outside the named cases is written as "any".
 */
#include "tablefiles/basetimewords.h"

#include <QRegularExpression>

namespace {

// Removes every space, including spaces inside the word, so " 25 M " and "25m" compare equal;
// trimmed then drops any other blanks at the ends.
QString squeezed(QStringView text)
{
    QString word = text.toString().toLower();
    word.remove(QLatin1Char(' '));
    return word.trimmed();
}

} // namespace

std::optional<TBSSwCourse> ReadPoolWord(QStringView text)
{
    // Several words map to one course. No word appears twice, so the order of the table never
    // changes which course a word gives.
    static const struct {
        const char *word;
        TBSSwCourse course;
    } pools[] = {
        {"25m", bsscSC},   {"50m", bsscLC},     {"25y", bsscSCY},    {"33m", bsscSC33},  {"16m", bsscSC16},
        {"scm", bsscSC},   {"lcm", bsscLC},     {"scy", bsscSCY},    {"scm33", bsscSC33}, {"scm16", bsscSC16},
        {"sc", bsscSC},    {"lc", bsscLC},      {"sc33", bsscSC33}, {"sc16", bsscSC16},  {"any", bsscAny},
    };
    const QString word = squeezed(text);
    for (const auto &pool : pools)
        if (word == QLatin1String(pool.word))
            return pool.course;
    return std::nullopt;
}

QString PoolWord(TBSSwCourse course)
{
    switch (course) {
    case bsscLC:
        return QStringLiteral("50m");
    case bsscSC:
        return QStringLiteral("25m");
    case bsscSCY:
        return QStringLiteral("25y");
    case bsscSC33:
        return QStringLiteral("33m");
    case bsscSC16:
        return QStringLiteral("16m");
    default:
        return QStringLiteral("any");
    }
}

std::optional<TBSSwGender> ReadGenderWord(QStringView text)
{
    static const struct {
        const char *word;
        TBSSwGender gender;
    } genders[] = {
        {"men", bssgMen},     {"m", bssgMen},   {"women", bssgWomen}, {"w", bssgWomen},
        {"f", bssgWomen},     {"mixed", bssgMixed}, {"x", bssgMixed}, {"any", bssgAny},
    };
    const QString word = squeezed(text);
    for (const auto &gender : genders)
        if (word == QLatin1String(gender.word))
            return gender.gender;
    return std::nullopt;
}

QString GenderWord(TBSSwGender gender)
{
    switch (gender) {
    case bssgMen:
        return QStringLiteral("men");
    case bssgWomen:
        return QStringLiteral("women");
    case bssgMixed:
        return QStringLiteral("mixed");
    default:
        return QStringLiteral("any");
    }
}

// A limit of three digits keeps the value within 0..999, so it cannot overflow. "007" gives 7; a
// sign or a blank inside the digits gives nothing.
std::optional<int32_t> ReadAgeWord(QStringView text)
{
    const QStringView word = text.trimmed();
    if (word.isEmpty() || word.size() > 3)
        return std::nullopt;
    int32_t age = 0;
    for (const QChar c : word) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        age = age * 10 + (c.unicode() - '0');
    }
    return age;
}

std::optional<TBSSwTime> ReadWrittenTime(QStringView text)
{
    // hours "h" or ":" minutes ":" seconds | minutes ":" seconds | seconds; then a fraction of one or two
    // digits after "." or ",".
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:(\\d{1,2})[h:](\\d{2}):(\\d{2})|(\\d{1,4}):(\\d{2})|(\\d{1,6}))(?:[.,](\\d{1,2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.capturedView(group).toLongLong(); };
    int64_t ms = 0;
    // Group 1 is set only by the hours form. "1:02:03.45" takes this branch because the first
    // alternative is tried first and the whole text must match. For "1h02:03.45" the result is
    // 3600000 + 120000 + 3000 = 3723000 ms before the fraction.
    if (match.hasCaptured(1)) {
        if (number(2) >= 60 || number(3) >= 60)
            return std::nullopt;
        ms = number(1) * 3600000 + number(2) * 60000 + number(3) * 1000;
    } else if (match.hasCaptured(4)) {
        if (number(5) >= 60)
            return std::nullopt;
        ms = number(4) * 60000 + number(5) * 1000;
    } else {
        // A plain number of seconds may have up to six digits, so the bound check below is what
        // keeps such a time under 100 hours.
        ms = number(6) * 1000;
    }
    if (match.hasCaptured(7)) {
        const QStringView fraction = match.capturedView(7);
        // One digit means tenths and two mean hundredths, so "48,3" and "48.30" both give 48000 +
        // 300 = 48300 ms.
        ms += fraction.toInt() * (fraction.size() == 1 ? 100 : 10);
    }
    // The tables write times of 100 hours and more in a way they cannot read back.
    if (ms <= 0 || ms >= int64_t(100) * 3600000)
        return std::nullopt;
    return TBSSwTime(ms);
}
