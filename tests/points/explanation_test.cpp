// Explaining a calculation: section and base time, the value before rounding and its rule, the reason
// for a 0, the band of times that earn a number of points, and equivalent times in other pools.
#include "domain/calculatorevents.h"
#include "points/equivalents.h"
#include "points/explanation.h"
#include "points/pointtableclass.h"
#include "points/pointtables.h"
#include "points/tablefolders.h"

#include "tablefromtext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Loads a table file from the directory named by the build's tables macro and creates its point
// table. A load failure records a non-fatal test failure with the loader's error text and returns
// an empty reference, so callers must check the result, as the Rudolph test does with ASSERT_TRUE.
BSRef<IBSSwPoints> shippedTable(const char *file)
{
    QString error;
    const TBSSwPointTableClassRef cls = LoadTableFile(QStringLiteral(MIREVO_TABLES_DIR "/") + QLatin1String(file), &error);
    EXPECT_TRUE(cls) << error.toStdString();
    return cls ? cls->Create() : BSRef<IBSSwPoints>();
}

// The formula is left as %1 for arg(). LC Men gives 100m freestyle a 48.30 s base time and has a
// 50m freestyle line with no time. The women's section covers ages 10 to 12 with two times, as
// RUDOLPH needs. The table has no 200m line, no mixed section and no section for any pool but LC,
// which the reason tests rely on.
const QString kSmallTable = QStringLiteral("[Header]\nName=Small\nVersion=1\nShortNameVersion=Small @POOL\n"
                                           "Formula=%1\n[LC Men]\n100_FR=48.30\n50_FR=\n"
                                           "[LC WOMEN 10-12]\n100_FR=1:00.00 1:20.00\n");

// --- points for a time ---------------------------------------------------------------------------------

struct PointsCase {
    const char *name;
    TBSSwFormula formula;
    TBSSwTime time;
    // Points the table must give, equal to the value after the rule: for example, 901.43 rounds to
    // 901.
    int32_t points;
    long double value; // by hand: 1000 * (48300 / time)^3
    // How the value became points: the trunc rule cuts 902.51 to 902, where plain CUBED rounds it
    // to 903.
    TBSSwPointsRule rule;
};

class ExplainPoints : public ::testing::TestWithParam<PointsCase>
{
};

TEST_P(ExplainPoints, ValueRuleAndPoints)
{
    const PointsCase &c = GetParam();
    const auto table = TableFromText(kSmallTable.arg(BSSwFormulaKeyword(c.formula)));
    table->SetCourse(bsscLC);
    // EventStyle(1) is 100m freestyle, so the LC Men 100_FR line supplies the 48300 ms base time
    // for every formula.
    const auto e = ExplainPointsForTime(*table, *EventStyle(1), bssgMen, 99, c.time);
    EXPECT_EQ(e.reason, TBSSwExplainReason::Computed);
    EXPECT_EQ(e.sectionName, QStringLiteral("LC Men"));
    EXPECT_EQ(e.baseTime, 48300);
    EXPECT_EQ(e.points, c.points);
    EXPECT_EQ(e.steps.points, c.points);
    // Compared as doubles within 1e-6, so the long double value need not match the hand-written
    // constant in its last bits.
    EXPECT_NEAR(double(e.steps.value), double(c.value), 1e-6);
    EXPECT_EQ(e.steps.rule, c.rule);
}

// Worked values: 50.00 s gives 1000 * (48300 / 50000)^3 = 1000 * 0.966^3 = 901.43, which rounds
// down to 901. 49.98 s gives 902.51, which CUBED rounds to 903 and the trunc and DSV formulas cut
// to 902. At 1.000 s the value 1000 * 48.3^3 is about 112.7 million, so the points stop at the
// 9999 the capped case expects.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ExplainPoints,
    ::testing::Values(PointsCase{"CubedRoundsDown", bsfCubed, 50000, 901, 901.428696L, TBSSwPointsRule::Rounded},
                      PointsCase{"CubedRoundsUp", bsfCubed, 49980, 903, 902.5112763840089L, TBSSwPointsRule::Rounded},
                      PointsCase{"TruncCutsDown", bsfCubedTrunc, 49980, 902, 902.5112763840089L,
                                 TBSSwPointsRule::CutDown},
                      PointsCase{"TruncExact", bsfCubedTrunc, 48300, 1000, 1000.0L, TBSSwPointsRule::CutDown},
                      PointsCase{"TruncCapped", bsfCubedTrunc, 1000, 9999, 1000.0L * 48.3L * 48.3L * 48.3L,
                                 TBSSwPointsRule::Capped},
                      PointsCase{"DsvHalfOrMore", bsfCubedDSV, 49980, 902, 902.5112763840089L,
                                 TBSSwPointsRule::CutDownHalfMs}),
    [](const auto &info) { return std::string(info.param.name); });

// For each course and gender, the explanation must name the section and base time the table picks
// and give the same points as PointsForTime, so the explained result matches the one the table
// scores.
TEST(ExplainPoints, FinaBuiltInSectionAndBaseTime)
{
    const auto fina = GetPointTable(3000);
    struct Case {
        TBSSwCourse course;
        TBSSwGender gender;
        const char *section;
        TBSSwTime base;
    } cases[] = {{bsscLC, bssgMen, "LC Men", 48300},
                 {bsscSC, bssgMen, "SC Men", 46790},
                 {bsscLC, bssgWomen, "LC Women", 54010},
                 {bsscLC, bssgMixed, "LC Men", 48300}}; // the table takes the men's sections for mixed
    for (const Case &c : cases) {
        fina->SetCourse(c.course);
        const auto e = ExplainPointsForTime(*fina, *EventStyle(1), c.gender, 99, 50000);
        EXPECT_EQ(e.reason, TBSSwExplainReason::Computed);
        EXPECT_EQ(e.sectionName, QLatin1String(c.section));
        EXPECT_EQ(e.baseTime, c.base);
        EXPECT_EQ(e.points, fina->PointsForTime(*EventStyle(1), c.gender, 99, 50000));
        EXPECT_EQ(e.tableName, QStringLiteral("FINA Point Scoring 2004"));
        EXPECT_EQ(e.shortName, QStringLiteral("FINA 2004"));
        EXPECT_EQ(e.steps.rule, TBSSwPointsRule::Rounded);
    }
}

// Row 19 is the 4 x 100m freestyle relay. It is looked up under 400_FR with a 224300 ms base time,
// so 200.00 s earns 1000 * (224300 / 200000)^3 = 1000 * 1.1215^3 = 1410.6, which rounds to 1411.
TEST(ExplainPoints, RelayIsExplainedWithTheIndividualDistance)
{
    const auto fina = GetPointTable(3000);
    fina->SetCourse(bsscLC);
    const auto e = ExplainPointsForTime(*fina, *EventStyle(19), bssgMen, 99, 200000); // 4 x 100m Freestyle
    EXPECT_EQ(e.eventKey, QStringLiteral("400_FR"));
    EXPECT_EQ(e.baseTime, 224300);
    EXPECT_EQ(e.points, 1411);
}

// --- why there is nothing to compute ---------------------------------------------------------------------

TEST(ExplainPoints, ReasonsForZero)
{
    // Each table below serves at least one reason. The table from GetPointTable(0) is expected to
    // give EmptyTable, and the one from 1008 has no group for age 18.
    const auto small = TableFromText(kSmallTable.arg(QStringLiteral("CUBED")));
    const auto fina = GetPointTable(3000);
    const auto masters = GetPointTable(1008);
    const auto empty = GetPointTable(0);
    // Event 0 is 50m freestyle, whose small-table line has no time; event 2 is 200m freestyle,
    // which has no line at all. Mixed fails on the small table, which has no mixed section,
    // whereas FINA takes its men's sections for mixed. Women aged 13 fall outside the only age
    // group, 10-12, and both BSSwNoTime and 0 count as no time.
    struct Case {
        const char *name;
        IBSSwPoints *table;
        TBSSwCourse course;
        int event;
        TBSSwGender gender;
        int32_t age;
        TBSSwTime time;
        TBSSwExplainReason reason;
    } cases[] = {
        {"line without base time", small.get(), bsscLC, 0, bssgMen, 99, 30000, TBSSwExplainReason::NoBaseTime},
        {"no line for the event", small.get(), bsscLC, 2, bssgMen, 99, 30000, TBSSwExplainReason::NoLine},
        {"no section for the pool", fina.get(), bsscSC33, 1, bssgMen, 99, 50000, TBSSwExplainReason::NoCourse},
        {"no section for the gender", small.get(), bsscLC, 1, bssgMixed, 99, 50000, TBSSwExplainReason::NoGender},
        {"no age group", small.get(), bsscLC, 1, bssgWomen, 13, 70000, TBSSwExplainReason::NoAgeGroup},
        {"masters at 18", masters.get(), bsscLC, 1, bssgMen, 18, 60000, TBSSwExplainReason::NoAgeGroup},
        {"no time", fina.get(), bsscLC, 1, bssgMen, 99, BSSwNoTime, TBSSwExplainReason::NoTime},
        {"empty field", fina.get(), bsscLC, 1, bssgMen, 99, 0, TBSSwExplainReason::NoTime},
        {"no table", empty.get(), bsscLC, 1, bssgMen, 99, 50000, TBSSwExplainReason::EmptyTable},
    };
    for (const Case &c : cases) {
        c.table->SetCourse(c.course);
        const auto e = ExplainPointsForTime(*c.table, *EventStyle(c.event), c.gender, c.age, c.time);
        EXPECT_EQ(e.reason, c.reason) << c.name;
        EXPECT_EQ(e.points, 0) << c.name;
        // The age is reported back unchanged even when no section matches it.
        EXPECT_EQ(e.age, c.age) << c.name;
    }
}

TEST(ExplainPoints, SectionAgeRange)
{
    const auto small = TableFromText(kSmallTable.arg(QStringLiteral("RUDOLPH")));
    small->SetCourse(bsscLC);
    // Women aged 11 fall in LC WOMEN 10-12. The section name gives the age range, and the line's
    // two times, 1:00.00 and 1:20.00, become the base time and the second base time.
    const auto e = ExplainPointsForTime(*small, *EventStyle(1), bssgWomen, 11, 70000);
    EXPECT_EQ(e.sectionName, QStringLiteral("LC WOMEN 10-12"));
    EXPECT_EQ(e.sectionMinAge, 10);
    EXPECT_EQ(e.sectionMaxAge, 12);
    EXPECT_EQ(e.baseTime, 60000);
    EXPECT_EQ(e.secondBaseTime, 80000);
    // 200 - 190 * 10000 / 20000 = 105
    EXPECT_EQ(e.points, 105);
    EXPECT_NEAR(double(e.steps.value), 105.0, 1e-9);
}

// The value and the rule lead to the points the table gives, for every formula over a sweep of times.
TEST(ExplainPoints, RuleAppliedToTheValueGivesThePoints)
{
    // Walks every formula whose enum value lies from bsfCubed to bsfCubedTrunc.
    for (int f = bsfCubed; f <= bsfCubedTrunc; ++f) {
        const auto formula = TBSSwFormula(f);
        // A step of 137 ms is not a multiple of 10, so the sweep also covers times that are not
        // whole hundredths.
        for (TBSSwTime t = 20000; t <= 200000; t += 137) {
            const TBSSwPointsSteps s = PointsSteps(formula, t, 48300, 60000);
            // PointsSteps must reach the same points as Points, so the steps shown in an
            // explanation are the ones the scoring really uses.
            ASSERT_EQ(s.points, Points(formula, t, 48300, 60000));
            long double expected = s.value;
            switch (s.rule) {
            case TBSSwPointsRule::Rounded:
                // nearbyint rounds in the current rounding mode, by default to the nearest integer
                // with ties to even; 901.43 gives 901.
                expected = std::nearbyint(s.value);
                break;
            case TBSSwPointsRule::CutDown:
            case TBSSwPointsRule::HighestNotFaster:
                expected = std::floor(s.value);
                break;
            // The points may be the floor of the value or one more, depending on the time half a
            // millisecond faster; continue skips the exact comparison below.
            case TBSSwPointsRule::CutDownHalfMs:
                // Half a millisecond faster adds less than one point.
                EXPECT_TRUE(s.points == std::floor(s.value) || s.points == std::floor(s.value) + 1);
                continue;
            // Any other rule, such as Capped, must yield exactly the limit the steps record, as
            // with 9999 in the capped case above.
            default:
                expected = s.limit;
                break;
            }
            // CANADIAN cuts the continuous points at its rounded times, which may be one hundredth off.
            if (formula == bsfCanadian)
                EXPECT_NEAR(double(s.points), double(expected), 1.0) << f << " " << t;
            else
                EXPECT_EQ(s.points, int32_t(expected)) << BSSwFormulaKeyword(formula).toStdString() << " " << t;
        }
    }
}

// --- a time for points and its band ---------------------------------------------------------------------

struct BandCase {
    const char *name;
    TBSSwFormula formula;
    int32_t points;
    // Base time in milliseconds, 48300 in most cases.
    TBSSwTime b1;
    // Second base time, set only in the RUDOLPH cases and 0 for the others.
    TBSSwTime b2;
};

class Band : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(Band, BothEndsEarnThePointsTheNeighboursDoNot)
{
    const BandCase &c = GetParam();
    // TimeBand gives the fastest and slowest whole-hundredth times that earn exactly these points.
    // The checks show that both ends earn them and that one hundredth past each end does not.
    const TBSSwTimeBand band = TimeBand(c.formula, c.points, c.b1, c.b2);
    ASSERT_FALSE(band.IsEmpty());
    EXPECT_LE(band.fastest, band.slowest);
    EXPECT_EQ(band.fastest % 10, 0);
    EXPECT_EQ(band.slowest % 10, 0);
    EXPECT_EQ(Points(c.formula, band.fastest, c.b1, c.b2), c.points);
    EXPECT_EQ(Points(c.formula, band.slowest, c.b1, c.b2), c.points);
    // The band of the most points starts at the first hundredth, which has no faster neighbour.
    if (band.fastest > 10)
        EXPECT_GT(Points(c.formula, band.fastest - 10, c.b1, c.b2), c.points);
    else
        EXPECT_EQ(c.points, 200);
    // One hundredth slower must earn fewer points, so no slower hundredth belongs to the band.
    EXPECT_LT(Points(c.formula, band.slowest + 10, c.b1, c.b2), c.points);
}

// The RUDOLPH cases use base times 37400 and 44100. Rudolph200 is the top score, whose band starts
// at the first hundredth, and Rudolph10 is the lowest score before the jump to 0.
INSTANTIATE_TEST_SUITE_P(Formulas, Band,
                         ::testing::Values(BandCase{"Cubed1000", bsfCubed, 1000, 48300, 0},
                                           BandCase{"Cubed1", bsfCubed, 1, 48300, 0},
                                           BandCase{"Cubed901", bsfCubed, 901, 48300, 0},
                                           BandCase{"Trunc721", bsfCubedTrunc, 721, 46400, 0},
                                           BandCase{"Dsv901", bsfCubedDSV, 901, 48300, 0},
                                           BandCase{"British500", bsfBritish, 500, 48300, 0},
                                           BandCase{"Canadian999", bsfCanadian, 999, 48300, 0},
                                           BandCase{"Lifesaving200", bsfLifesaving, 200, 48300, 0},
                                           BandCase{"Rudolph126", bsfRudolph, 126, 37400, 44100},
                                           BandCase{"Rudolph10", bsfRudolph, 10, 37400, 44100},
                                           BandCase{"Rudolph200", bsfRudolph, 200, 37400, 44100}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Band, EmptyWhenNoHundredthEarnsThePoints)
{
    // RUDOLPH jumps from 10 points to 0; CUBED gives more than one point per hundredth near 0.1 s.
    EXPECT_TRUE(TimeBand(bsfRudolph, 5, 37400, 44100).IsEmpty());
    // Zero points give an empty band, and so does a zero base time on the next line.
    EXPECT_TRUE(TimeBand(bsfCubed, 0, 48300, 0).IsEmpty());
    EXPECT_TRUE(TimeBand(bsfCubed, 1000, 0, 0).IsEmpty());
    bool someEmpty = false;
    // At 5000 points the CUBED time is about 48300 / 5^(1/3) = 28246 ms. Points there fall by
    // about 3 * 5000 / 28246 = 0.53 per ms, over 5 per hundredth, so some value from 5000 to 5099
    // has no hundredth; the loop stops at the first one.
    for (int32_t p = 5000; p < 5100 && !someEmpty; ++p)
        someEmpty = TimeBand(bsfCubed, p, 48300, 0).IsEmpty();
    EXPECT_TRUE(someEmpty);
}

// The slowest time of the band is the time the table answers, written in hundredths, for the formulas
// whose time is the slowest one that still earns the points.
TEST(ExplainTime, SlowestOfTheBandIsTheTableAnswer)
{
    // LIFESAVING, which the Reasons test shows has no inverse, is not in the list.
    for (const TBSSwFormula formula : {bsfCubed, bsfCubedTrunc, bsfRudolph, bsfCanadian}) {
        const auto table = TableFromText(kSmallTable.arg(BSSwFormulaKeyword(formula)));
        table->SetCourse(bsscLC);
        for (const int32_t points : {1, 10, 100, 500, 901, 999, 1000}) {
            const auto e = ExplainTimeForPoints(*table, *EventStyle(1), bssgMen, 99, points);
            // RUDOLPH tops out at 200 points, so 500 and above get AboveMost instead of a time.
            if (formula == bsfRudolph && points > 200) {
                EXPECT_EQ(e.reason, TBSSwExplainReason::AboveMost);
                continue;
            }
            // The explained time must be exactly the table's answer; AnswerIsSlowest is checked
            // only when some hundredth earns the points.
            EXPECT_EQ(e.time, table->TimeForPoints(*EventStyle(1), bssgMen, 99, points));
            if (!e.band.IsEmpty())
                EXPECT_TRUE(e.AnswerIsSlowest()) << BSSwFormulaKeyword(formula).toStdString() << " " << points;
        }
    }
}

TEST(ExplainTime, FinaThousandPoints)
{
    const auto fina = GetPointTable(3000);
    fina->SetCourse(bsscLC);
    const auto e = ExplainTimeForPoints(*fina, *EventStyle(1), bssgMen, 99, 1000);
    EXPECT_EQ(e.reason, TBSSwExplainReason::Computed);
    // 48308 ms earns 1000 * (48300 / 48308)^3 = 999.50, which rounds to 1000, while 48309 earns
    // 999.44. So 48308 is the slowest millisecond answer, and written in hundredths it is 48.30,
    // the slowest end of the band.
    EXPECT_EQ(e.time, 48308);
    // exactTime is the unrounded inverse, which at 1000 points is the base time itself.
    EXPECT_NEAR(double(e.exactTime), 48300.0, 1e-6);
    EXPECT_EQ(e.band.slowest, 48300);
    EXPECT_TRUE(e.AnswerIsSlowest());
    // 48.29 earns 1001: 1000 * (48.30 / 48.29)^3 = 1000.62
    EXPECT_EQ(e.band.fastest, 48300);
}

TEST(ExplainTime, Reasons)
{
    const auto lifesaving = TableFromText(kSmallTable.arg(QStringLiteral("LIFESAVING")));
    const auto rudolph = TableFromText(kSmallTable.arg(QStringLiteral("RUDOLPH")));
    const auto masters = GetPointTable(1008);
    for (auto *t : {lifesaving.get(), rudolph.get(), masters.get()})
        t->SetCourse(bsscLC);
    // Each call hits one reason: LIFESAVING gives no time for points, RUDOLPH has nothing above
    // 200 and no time for 0 points, and the table from 1008 has no group for age 18.
    EXPECT_EQ(ExplainTimeForPoints(*lifesaving, *EventStyle(1), bssgMen, 99, 500).reason, TBSSwExplainReason::NoInverse);
    EXPECT_EQ(ExplainTimeForPoints(*rudolph, *EventStyle(1), bssgMen, 99, 201).reason, TBSSwExplainReason::AboveMost);
    EXPECT_EQ(ExplainTimeForPoints(*rudolph, *EventStyle(1), bssgMen, 99, 0).reason, TBSSwExplainReason::NoPoints);
    EXPECT_EQ(ExplainTimeForPoints(*masters, *EventStyle(1), bssgMen, 18, 500).reason, TBSSwExplainReason::NoAgeGroup);
}

// --- equivalent times -----------------------------------------------------------------------------------

TEST(Equivalents, AgreeWithConvertTimeAtAge99)
{
    const auto fina = GetPointTable(3000);
    const auto style = EventStyle(1);
    for (const TBSSwTime time : {48000, 50000, 53210, 61990}) {
        // Converting 100m freestyle for men from SC to LC at age 99 must match ConvertTime, which
        // takes no age, for each of the four times.
        const auto e = EquivalentTime(*fina, *style, bssgMen, 99, time, bsscSC, bsscLC);
        EXPECT_EQ(e.state, TBSSwEquivalentState::Converted);
        EXPECT_EQ(e.time, fina->ConvertTime(*style, bssgMen, time, bsscSC, bsscLC));
        EXPECT_EQ(fina->GetCourse(), bsscAny); // the course is kept
    }
}

TEST(Equivalents, EveryOtherPool)
{
    const auto fina = GetPointTable(3000);
    const std::vector<TBSSwCourse> pools(std::begin(CalcPoolCourses), std::end(CalcPoolCourses));
    const auto list = EquivalentTimes(*fina, *EventStyle(1), bssgMen, 99, 50000, bsscSC, pools);
    // One answer is expected for each pool other than the source, with LC first. The rest report
    // NoBaseTime because this table has no sections for those pools.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].course, bsscLC);
    EXPECT_EQ(list[0].state, TBSSwEquivalentState::Converted);
    EXPECT_GT(list[0].time, 50000); // the 50 m pool is slower
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_EQ(list[i].state, TBSSwEquivalentState::NoBaseTime); // FINA 2004 has no yards or 33 m / 16 m
    // Sections for any pool: the same base time everywhere.
    const auto dsv = TableFromText(QStringLiteral("[Header]\nFormula=CUBED\n[XX Men]\n100_FR=50.00\n"));
    const auto same = EquivalentTime(*dsv, *EventStyle(1), bssgMen, 99, 55000, bsscSC, bsscLC);
    // The 55.00 s time comes back unchanged, marked SameBaseTime, rather than passing through the
    // formula.
    EXPECT_EQ(same.state, TBSSwEquivalentState::SameBaseTime);
    EXPECT_EQ(same.time, 55000);
    // A time that earns nothing has no equivalent.
    const auto none = EquivalentTime(*fina, *EventStyle(1), bssgMen, 99, 0, bsscSC, bsscLC);
    // A 0 time earns no points, so the state is NoPoints instead of a converted time.
    EXPECT_EQ(none.state, TBSSwEquivalentState::NoPoints);
}

TEST(Equivalents, ShortCourseThroughWorldAquatics2026ScoredUnderRudolph2025)
{
    const auto wa = shippedTable("wa_2026.txt");
    const auto rudolph = shippedTable("rudolph_2025.txt");
    ASSERT_TRUE(wa && rudolph);
    const auto style = EventStyle(1); // 100m Freestyle, men, age 12
    // Converts the SC time to LC through the first table, cuts the result to hundredths as
    // scoredTime, then scores that time with the second table, using the group for 12-year-old
    // men.
    const TBSSwTableStep step = ScoreEquivalentTime(*wa, *rudolph, *style, bssgMen, 12, 62000, bsscSC, bsscLC);
    // By hand: SC base 44.84 s, 1:02.00 earns floor(1000 * 44840^3 / 62000^3) = floor(378.29) = 378 points.
    EXPECT_EQ(step.equivalent.points, 378);
    // LC base 46.40 s: the slowest t with 378 * t^3 <= 1000 * 46400^3 is 64173 ms (t = 64174 earns 377.99).
    EXPECT_EQ(step.equivalent.state, TBSSwEquivalentState::Converted);
    EXPECT_EQ(step.equivalent.time, 64173);
    EXPECT_EQ(step.scoredTime, 64170); // written 1:04.17
    // Rudolph 2025, LC men 12, 100_FR 56.07 and 1:12.54:
    // 200 - Round((64170 - 56070) * 190 / (72540 - 56070)) = 200 - Round(93.44) = 107.
    EXPECT_EQ(step.points, 107);
}

} // namespace
