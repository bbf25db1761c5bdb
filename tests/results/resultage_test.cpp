/*
 * Checks `ResultAge`, which works out a swimmer's age from the birth date, the session date, the
 * meet's age date and the chosen rule. Under the year rule the age is counted by calendar year,
 * either of the session or of a usable age date. Under the day rule it is counted in completed
 * years on the session's day, and the age date is ignored. A missing date the rule needs, or a
 * birth after the day counted, gives no age. `AgeRuleFromText` is checked for reading a rule name.
 */
#include "results/resultage.h"

#include <gtest/gtest.h>

namespace {

// An empty text gives an invalid `QDate`, which is how the cases express a missing birth, session
// or age date.
QDate date(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

struct AgeCase {
    const char *name;
    const char *birth;
    const char *session;
    const char *ageDate; // the meet's AGEDATE value, "" for none
    const char *ageDateType;
    TAgeRule rule;
    int age; // -1: none
};

class ResultAges : public testing::TestWithParam<AgeCase>
{
};

TEST_P(ResultAges, FollowTheRuleAndTheMeetsAgeDate)
{
    const AgeCase &c = GetParam();
    // An age date with an empty text and an empty type stands for a meet without an age date.
    const TLenexAgeDate ageDate{date(c.ageDate), QString::fromLatin1(c.ageDateType)};
    const auto age = ResultAge(date(c.birth), date(c.session), ageDate, c.rule);
    // A missing age is compared as -1 so that one integer column covers both outcomes.
    EXPECT_EQ(age.value_or(-1), c.age);
}

constexpr TAgeRule Year = TAgeRule::Year;
constexpr TAgeRule Day = TAgeRule::Day;

// Year rule: the session year minus the birth year, so a swimmer born in 2008 swimming in 2025 is
// 17. Day rule: one less until the birthday, so 16 before it. A YEAR age date counts from its own
// year instead, so 2026 minus 2010 gives 16 even for a 2025 session. A DATE age date gives the
// completed years on that date. An unknown type, or a type without a date, is ignored. A leap-day
// birthday is reached on 1 March in a common year. Being born later in the same year gives 0 by
// year but no age by day.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultAges,
    testing::Values(
        AgeCase{"YearOfTheSession", "2008-05-20", "2025-03-15", "", "", Year, 17},
        AgeCase{"DayBeforeTheBirthday", "2008-05-20", "2025-03-15", "", "", Day, 16},
        AgeCase{"DayOfTheBirthday", "2008-03-15", "2025-03-15", "", "", Day, 17},
        AgeCase{"DayAfterTheSession", "2008-03-16", "2025-03-15", "", "", Day, 16},
        AgeCase{"YearOfTheAgeDate", "2010-06-01", "2025-11-20", "2026-12-31", "YEAR", Year, 16},
        AgeCase{"AgeOnTheAgeDate", "2008-05-20", "2025-03-15", "2025-01-01", "DATE", Year, 16},
        AgeCase{"AgeOnTheAgeDateAfterTheBirthday", "2008-05-20", "2025-03-15", "2025-12-31", "DATE", Year, 17},
        AgeCase{"AgeDateTypeInAnyCase", "2008-05-20", "2025-03-15", "2025-01-01", "date", Year, 16},
        AgeCase{"DayRuleOverTheAgeDate", "2008-02-01", "2025-03-15", "2025-01-01", "DATE", Day, 17},
        AgeCase{"DayRuleOverAYearAgeDate", "2010-06-01", "2025-11-20", "2026-12-31", "YEAR", Day, 15},
        AgeCase{"UnknownAgeDateTypeCountsAsNone", "2008-05-20", "2025-03-15", "2030-01-01", "POR", Year, 17},
        AgeCase{"AgeDateWithoutDateCountsAsNone", "2008-05-20", "2025-03-15", "", "DATE", Year, 17},
        AgeCase{"AgeDateWithoutSessionDate", "2008-05-20", "", "2025-12-31", "YEAR", Year, 17},
        AgeCase{"NoSessionDate", "2008-05-20", "", "", "", Year, -1},
        AgeCase{"NoSessionDateByDay", "2008-05-20", "", "2025-12-31", "DATE", Day, -1},
        AgeCase{"NoBirthDate", "", "2025-03-15", "2025-12-31", "YEAR", Year, -1},
        AgeCase{"LeapDayBirthdayNotYetOn28February", "2008-02-29", "2025-02-28", "", "", Day, 16},
        AgeCase{"LeapDayBirthdayOn1March", "2008-02-29", "2025-03-01", "", "", Day, 17},
        AgeCase{"LeapDayBirthdayInALeapYear", "2008-02-29", "2024-02-29", "", "", Day, 16},
        AgeCase{"BornAfterTheSession", "2026-01-01", "2025-03-15", "", "", Year, -1},
        AgeCase{"BornLaterTheSameYearByYear", "2025-12-31", "2025-03-15", "", "", Year, 0},
        AgeCase{"BornLaterTheSameYearByDay", "2025-12-31", "2025-03-15", "", "", Day, -1},
        AgeCase{"Masters", "1930-07-04", "2025-03-15", "", "", Year, 95}),
    [](const testing::TestParamInfo<AgeCase> &info) { return info.param.name; });

TEST(AgeRule, ReadFromItsName)
{
    // Names are matched without regard to case but must be exact, so a plural or an empty name is
    // refused.
    EXPECT_EQ(AgeRuleFromText(u"year"), TAgeRule::Year);
    EXPECT_EQ(AgeRuleFromText(u"DAY"), TAgeRule::Day);
    EXPECT_FALSE(AgeRuleFromText(u"days"));
    EXPECT_FALSE(AgeRuleFromText(u""));
}

} // namespace
