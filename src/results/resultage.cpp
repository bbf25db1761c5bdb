/*
 * Works out a swimmer's age for scoring from the birth date, the session date and the meet's
 * AGEDATE, under the year rule or the day rule. ResultAge chooses which date applies and how to
 * count from it. AgeOnDate counts completed years, while yearsBetween counts calendar years only.
 * Any age below 0 becomes nothing.
 */
#include "results/resultage.h"

#include <QLatin1StringView>

namespace {

std::optional<int> yearsBetween(int birthYear, int year)
{
    // Birthdays are not considered: born 2010-12-31, the year 2025 gives 15.
    const int age = year - birthYear;
    return age >= 0 ? std::optional<int>(age) : std::nullopt;
}

bool isType(const TLenexAgeDate &ageDate, const char *type)
{
    // An AGEDATE with an invalid date counts as none, whatever its type says.
    return ageDate.value.isValid() && ageDate.type.compare(QLatin1StringView(type), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<TAgeRule> AgeRuleFromText(QStringView text)
{
    if (text.compare(QLatin1StringView("year"), Qt::CaseInsensitive) == 0)
        return TAgeRule::Year;
    if (text.compare(QLatin1StringView("day"), Qt::CaseInsensitive) == 0)
        return TAgeRule::Day;
    return std::nullopt;
}

std::optional<int> AgeOnDate(const QDate &birthDate, const QDate &date)
{
    if (!birthDate.isValid() || !date.isValid())
        return std::nullopt;
    int age = date.year() - birthDate.year();
    // One year less until the birthday is reached: born 2012-02-29, the date 2025-02-28 gives 12
    // and 2025-03-01 gives 13.
    if (date.month() < birthDate.month() || (date.month() == birthDate.month() && date.day() < birthDate.day()))
        --age;
    return age >= 0 ? std::optional<int>(age) : std::nullopt;
}

std::optional<int> ResultAge(const QDate &birthDate, const QDate &sessionDate, const TLenexAgeDate &ageDate,
                             TAgeRule rule)
{
    if (!birthDate.isValid())
        return std::nullopt;
    // The day rule ignores AGEDATE entirely; under the year rule, DATE is tried first, then YEAR,
    // then the session's year.
    if (rule == TAgeRule::Day)
        return AgeOnDate(birthDate, sessionDate);
    if (isType(ageDate, "DATE"))
        return AgeOnDate(birthDate, ageDate.value);
    if (isType(ageDate, "YEAR"))
        return yearsBetween(birthDate.year(), ageDate.value.year());
    if (!sessionDate.isValid())
        return std::nullopt;
    return yearsBetween(birthDate.year(), sessionDate.year());
}
