/*
 * Gives the base-time list types their behaviour: age overlap and section names for the tables,
 * descriptions for messages, and the count of entries with a time. An open end (BSSwAgeOpen) is
 * widened to the int32 limits when ranges are compared, written as 0, 99 or 999 in section names,
 * and left empty in descriptions.
 */
#include "tablefiles/basetimelist.h"

#include "tablefiles/basetimewords.h"

#include <algorithm>
#include <limits>

bool TBaseTimeAges::Overlaps(const TBaseTimeAges &other) const
{
    // An open lower end counts as the lowest int32 and an open upper end as the highest, so two
    // ranges overlap when the larger lower end does not pass the smaller upper end: 20-24 and
    // 24-29 give 24 <= 24, true; open-open and 30-34 give 30 <= 34, true.
    const auto low = [](int32_t age) { return age == BSSwAgeOpen ? std::numeric_limits<int32_t>::min() : age; };
    const auto high = [](int32_t age) { return age == BSSwAgeOpen ? std::numeric_limits<int32_t>::max() : age; };
    return std::max(low(minAge), low(other.minAge)) <= std::min(high(maxAge), high(other.maxAge));
}

QString TBaseTimeAges::SectionText() const
{
    if (minAge == BSSwAgeOpen && maxAge == BSSwAgeOpen)
        return {};
    // A range open below is written from 0, so only an upper end of 29 gives "0-29".
    const QString from = minAge == BSSwAgeOpen ? QStringLiteral("0") : QString::number(minAge);
    if (maxAge != BSSwAgeOpen)
        return from + QLatin1Char('-') + QString::number(maxAge);
    // An upper end of 99 reads as open, except after 72; 999 always does.
    return from + (minAge == 72 ? QStringLiteral("-999") : QStringLiteral("-99"));
}

TBaseTimeAges AgesOf(int32_t from, int32_t to)
{
    const BSRef<IBSSwAgeRange> range = NewAgeRange(from, to);
    return {range->MinAge(), range->MaxAge()};
}

bool HidesAgesOf(const TSectionScope &earlier, const TSectionScope &later)
{
    return (earlier.course == bsscAny || earlier.course == later.course)
           && (earlier.gender == bssgAny || earlier.gender == later.gender) && earlier.ages.Overlaps(later.ages);
}

QString TBaseTimeGroup::SectionName() const
{
    // Indexed by the gender value; a value past bssgMixed takes the bssgMixed word.
    static const char *const genders[] = {"$", "Men", "Women", "Mixed"};
    // Every pool is spelled "XX", so bsscAny, Men and ages 30-34 give "XX Men 30-34".
    const QString courseWord = course == bsscAny ? QStringLiteral("XX") : BSSwCourseText(course);
    QString name = courseWord + QLatin1Char(' ') + QLatin1String(genders[gender <= bssgMixed ? gender : bssgMixed]);
    const QString agesText = ages.SectionText();
    if (!agesText.isEmpty())
        name += QLatin1Char(' ') + agesText;
    return name;
}

QString TBaseTimeGroup::Description() const
{
    const QString pool = course == bsscAny ? QStringLiteral("any pool") : PoolWord(course);
    const QString genderText = gender == bssgAny ? QStringLiteral("any gender") : GenderWord(gender);
    QString text = pool + QLatin1Char(' ') + genderText;
    // The ages are added only when some end is set; an open end stays empty, so a range from 20
    // with an open top reads "20-".
    if (!(ages.minAge == BSSwAgeOpen && ages.maxAge == BSSwAgeOpen)) {
        const QString from = ages.minAge == BSSwAgeOpen ? QString() : QString::number(ages.minAge);
        const QString to = ages.maxAge == BSSwAgeOpen ? QString() : QString::number(ages.maxAge);
        text += QLatin1Char(' ') + from + QLatin1Char('-') + to;
    }
    return text;
}

int BaseTimeCount(const TBaseTimeList &list)
{
    // Only entries whose first time is above 0 count; an entry with no first time adds nothing.
    int count = 0;
    for (const TBaseTimeGroup &group : list)
        count += int(std::count_if(group.entries.begin(), group.entries.end(),
                                   [](const TBaseTimeEntry &entry) { return entry.first > 0; }));
    return count;
}
