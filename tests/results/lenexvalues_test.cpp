/*
 * Checks that the Lenex field readers turn file text into the program's own values: swim times as
 * milliseconds, course codes, strokes, gender letters, ISO dates and whole numbers. Each reader
 * accepts only the one exact shape it knows and gives a "none" value for anything else. The gender
 * reader and `LenexGenderLetter` are tested as a round trip for the three genders that have a
 * letter.
 */
#include "results/lenexvalues.h"

#include <gtest/gtest.h>

namespace {

struct TimeCase {
    const char *text;
    // Expected milliseconds, or `BSSwNoTime` when the text must be refused.
    TBSSwTime ms;
};

class LenexSwimTimes : public testing::TestWithParam<TimeCase>
{
};

TEST_P(LenexSwimTimes, ReadExactlyInTheirOneShape)
{
    // Streaming the text makes a failure name the input that broke, since every case shares one
    // test name.
    EXPECT_EQ(LenexSwimTime(QString::fromLatin1(GetParam().text)), GetParam().ms) << GetParam().text;
}

// Hours, minutes and seconds each need two digits and hundredths two more, so "01:02:03.04" is
// 3600000 + 120000 + 3000 + 40 = 3723040 ms. A zero time, minutes or seconds of 60, a short field,
// a comma, a letter, a sign or a leading space all give `BSSwNoTime`.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenexSwimTimes,
    testing::Values(TimeCase{"00:00:52.34", 52340}, TimeCase{"00:01:02.37", 62370},
                    TimeCase{"00:16:04.14", 964140}, TimeCase{"01:02:03.04", 3723040},
                    TimeCase{"99:59:59.99", 359999990}, TimeCase{"00:00:00.01", 10},
                    TimeCase{"NT", BSSwNoTime}, TimeCase{"", BSSwNoTime}, TimeCase{"00:00:00.00", BSSwNoTime},
                    TimeCase{"00:60:00.00", BSSwNoTime}, TimeCase{"00:00:60.00", BSSwNoTime},
                    TimeCase{"0:00:52.34", BSSwNoTime}, TimeCase{"00:00:52.3", BSSwNoTime},
                    TimeCase{"00:00:52,34", BSSwNoTime}, TimeCase{"00:00:5a.34", BSSwNoTime},
                    TimeCase{" 00:00:52.34", BSSwNoTime}, TimeCase{"00:00:-1.34", BSSwNoTime}));

TEST(LenexValues, CoursesTheTablesKnowAndNoOthers)
{
    EXPECT_EQ(LenexCourse(u"LCM"), bsscLC);
    EXPECT_EQ(LenexCourse(u"SCM"), bsscSC);
    EXPECT_EQ(LenexCourse(u"scm"), bsscSC);
    EXPECT_EQ(LenexCourse(u"SCY"), bsscSCY);
    EXPECT_EQ(LenexCourse(u"SCM33"), bsscSC33);
    EXPECT_EQ(LenexCourse(u"SCM16"), bsscSC16);
    // Lower case is read (scm above), but only the five codes known to the tables map to a course;
    // other Lenex codes and bare "LC"/"SC" give an empty result.
    for (const char16_t *other : {u"SCM20", u"SCY20", u"SCY27", u"SCY33", u"SCY36", u"OPEN", u"", u"LC", u"SC"})
        EXPECT_FALSE(LenexCourse(other)) << QString::fromUtf16(other).toStdString();
}

TEST(LenexValues, StrokesAndGenders)
{
    EXPECT_EQ(LenexStroke(u"FREE"), bssFR);
    EXPECT_EQ(LenexStroke(u"BACK"), bssBA);
    EXPECT_EQ(LenexStroke(u"BREAST"), bssBR);
    EXPECT_EQ(LenexStroke(u"FLY"), bssBU);
    EXPECT_EQ(LenexStroke(u"MEDLEY"), bssIM);
    // The relay medley code is not read as a stroke, so such events get no style.
    EXPECT_EQ(LenexStroke(u"IMRELAY"), bssNone);
    EXPECT_EQ(LenexStroke(u"UNKNOWN"), bssNone);
    EXPECT_EQ(LenexGender(u"M"), bssgMen);
    EXPECT_EQ(LenexGender(u"F"), bssgWomen);
    EXPECT_EQ(LenexGender(u"X"), bssgMixed);
    EXPECT_EQ(LenexGender(u"A"), bssgAny);
    EXPECT_EQ(LenexGender(u""), bssgAny);
    // Round trip for every gender that has a letter; `bssgAny` has none and gives an empty string.
    for (TBSSwGender g : {bssgMen, bssgWomen, bssgMixed})
        EXPECT_EQ(LenexGender(LenexGenderLetter(g)), g);
    EXPECT_EQ(LenexGenderLetter(bssgAny), QString());
}

TEST(LenexValues, DatesAndNumbers)
{
    EXPECT_EQ(LenexDate(u"2025-03-16"), QDate(2025, 3, 16));
    // A day that does not exist fails rather than rolling over into March.
    EXPECT_FALSE(LenexDate(u"2025-02-30").isValid());
    EXPECT_FALSE(LenexDate(u"16.03.2025").isValid());
    EXPECT_FALSE(LenexDate(u"2025-03-16T10:00").isValid());
    EXPECT_EQ(LenexNumber(u"785"), 785);
    EXPECT_EQ(LenexNumber(u"-1"), -1);
    // An empty or decimal text tests false, like a missing number.
    EXPECT_FALSE(LenexNumber(u""));
    EXPECT_FALSE(LenexNumber(u"7.5"));
}

} // namespace
