// The point table model: choosing the base time, points, times, course changes and short names.
#include "domain/calculatorevents.h"
#include "points/finatables.h"
#include "points/pointtableclass.h"
#include "points/pointtables.h"

#include "tablefromtext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a swim style. The relay count defaults to 1, an individual swim, and the relay test
// passes 4 to build a relay of four legs.
BSRef<IBSSwSwimStyle> style(int32_t distance, TBSSwStroke stroke, int32_t relayCount = 1)
{
    return NewSwimStyle(distance, stroke, relayCount);
}

// Gives the expected points for the cubed rule, 1000 × (base/time)³ rounded to the nearest
// integer. For 46.79 against 50.00 the ratio 0.9358 cubes to 0.8195003, so 819.5003 rounds up to
// 820.
int32_t cubed(double base, double time)
{
    return int32_t(std::nearbyint(1000.0 * std::pow(base / time, 3)));
}

TEST(FinaTable, HundredFreestyleInBothPools)
{
    const BSRef<IBSSwPoints> fina = GetPointTable(TFinaPointTable::ID());
    const auto free100 = EventStyle(1);
    fina->SetCourse(PoolCourse(1)); // 50m pool
    EXPECT_EQ(fina->GetCourse(), bsscLC);
    // At 50.00 against the long-course base 48.30, 1000 × 0.966³ ≈ 901.4, which gives 901.
    EXPECT_EQ(fina->PointsForTime(*free100, bssgMen, 99, 50000), 901);
    // TimeForPoints answers the slowest time that still rounds to 1000. 1000 × (48300/t)³ ≥ 999.5
    // holds up to t ≈ 48308.05, hence 48308 and not the base 48300.
    EXPECT_EQ(fina->TimeForPoints(*free100, bssgMen, 99, 1000), 48308);
    fina->SetCourse(PoolCourse(0)); // 25m pool: the short-course base time 46.79
    EXPECT_EQ(fina->GetCourse(), bsscSC);
    EXPECT_EQ(fina->PointsForTime(*free100, bssgMen, 99, 50000), cubed(46.79, 50.00));
    EXPECT_EQ(fina->PointsForTime(*free100, bssgMen, 99, 50000), 820);
    // A time equal to the women's short-course base time scores exactly 1000, so the gender
    // selects a line of its own.
    EXPECT_EQ(fina->PointsForTime(*free100, bssgWomen, 99, 52800), 1000);
    // The short name carries no course text here, although the course is SC.
    EXPECT_EQ(fina->ShortName(), QStringLiteral("FINA 2004"));
    EXPECT_EQ(fina->Name(), QStringLiteral("FINA Point Scoring"));
    EXPECT_EQ(fina->Version(), QStringLiteral("2004"));
}

TEST(FinaTable, RelayRowIsLookedUpAsTheIndividualDistance)
{
    const BSRef<IBSSwPoints> fina = GetPointTable(3000);
    fina->SetCourse(bsscLC);
    const auto relay = EventStyle(19); // 4 x 100m Freestyle Relay
    // EventStyle(19) yields the key of the individual line. The check below therefore scores
    // 3:20.00 against 3:44.30: 1000 × 1.1215³ ≈ 1410.6, which gives 1411.
    ASSERT_EQ(EventKey(*relay), QStringLiteral("400_FR"));
    // Against 3:44.30, the individual 400 m, not the relay line 4_100_FR (3:15.04).
    EXPECT_EQ(fina->PointsForTime(*relay, bssgMen, 99, 200000), 1411);
    EXPECT_EQ(fina->PointsForTime(*style(100, bssFR, 4), bssgMen, 99, 195040), 1000);
}

TEST(FinaTable, SectionChoice)
{
    const BSRef<IBSSwPoints> fina = GetPointTable(3000);
    const auto free50 = style(50, bssFR);
    fina->SetCourse(bsscLC);
    EXPECT_EQ(fina->PointsForTime(*free50, bssgWomen, 99, 24610), 1000); // LC Women
    // Mixed is read as men in this table.
    EXPECT_EQ(fina->PointsForTime(*free50, bssgMixed, 99, 21880), 1000);
    // The LC sections have no 25 m lines; the SC ones do.
    EXPECT_EQ(fina->PointsForTime(*style(25, bssFR), bssgMen, 99, 9640), 0);
    fina->SetCourse(bsscSC);
    // After the switch to short course, the same 25 m swim finds a line, and the exact time scores
    // 1000.
    EXPECT_EQ(fina->PointsForTime(*style(25, bssFR), bssgMen, 99, 9640), 1000);
    // No section for the 33 m pool.
    fina->SetCourse(bsscSC33);
    // With the course set to the 33 m pool no section matches. Both directions answer 0 rather
    // than falling back to another course.
    EXPECT_EQ(fina->PointsForTime(*free50, bssgWomen, 99, 24610), 0);
    EXPECT_EQ(fina->TimeForPoints(*free50, bssgWomen, 99, 1000), 0);
    // Over all sections the slowest 50_FR is the LC women's.
    EXPECT_EQ(fina->PointsForTimeAnyGroup(*free50, 24610), 1000);
}

TEST(PointTable, MixedUsesMenOnlyWhenTheTableSaysSo)
{
    // Two sections for the same course: a men's line at 20.00 and a section without a gender word
    // at 30.00. Only the header flag differs between the two tables.
    const QString sections = QStringLiteral("[LC Men]\n50_FR=20.00\n[LC]\n50_FR=30.00\n");
    const auto withMen = TableFromText(QStringLiteral("[Header]\nUseMenForMixed=True\n") + sections);
    const auto without = TableFromText(QStringLiteral("[Header]\n") + sections);
    withMen->SetCourse(bsscLC);
    without->SetCourse(bsscLC);
    const auto free50 = style(50, bssFR);
    // With UseMenForMixed, the mixed swim reads the men's 20.00, so 20000 scores 1000.
    EXPECT_EQ(withMen->PointsForTime(*free50, bssgMixed, 99, 20000), 1000);
    // Without the flag, mixed reaches the [LC] line at 30.00, while women get 0 at that same time,
    // so that section does not serve women.
    EXPECT_EQ(without->PointsForTime(*free50, bssgMixed, 99, 30000), 1000);
    EXPECT_EQ(without->PointsForTime(*free50, bssgWomen, 99, 30000), 0);
}

TEST(PointTable, FirstMatchingSectionCountsEvenWithoutTheLine)
{
    // [XX $] comes first and matches long-course men, so the search stops there. Its missing 50_FR
    // line yields 0, even though [LC Men] further down has one.
    const auto table = TableFromText(QStringLiteral("[Header]\n[XX $]\n100_FR=1:00.00\n[LC Men]\n50_FR=20.00\n"));
    table->SetCourse(bsscLC);
    EXPECT_EQ(table->PointsForTime(*style(50, bssFR), bssgMen, 99, 20000), 0);
    EXPECT_EQ(table->PointsForTime(*style(100, bssFR), bssgMen, 99, 60000), 1000);
}

TEST(PointTable, AgeGroups)
{
    // Under RUDOLPH each line holds two times; the checks show the first scoring 200 and the
    // second 10. Sections are picked by the swimmer's age range.
    const auto table = TableFromText(QStringLiteral("[Header]\nFormula=RUDOLPH\n"
                                                    "[XX WOMEN 0-9]\n50_FR=37.4 44.1\n"
                                                    "[XX WOMEN 10-10]\n50_FR=33.0 40.0\n"
                                                    "[XX WOMEN 19-99]\n50_FR=26.0 33.0\n"));
    const auto free50 = style(50, bssFR);
    table->SetCourse(bsscSC);
    EXPECT_EQ(table->PointsForTime(*free50, bssgWomen, 9, 37400), 200);
    EXPECT_EQ(table->PointsForTime(*free50, bssgWomen, 9, 44100), 10);
    EXPECT_EQ(table->PointsForTime(*free50, bssgWomen, 10, 33000), 200);
    EXPECT_EQ(table->PointsForTime(*free50, bssgWomen, 15, 26000), 0); // no section for 15
    // Age 99 falls in the 19-99 section, whose first time of 26.0 scores 200.
    EXPECT_EQ(table->PointsForTime(*free50, bssgWomen, 99, 26000), 200);
    // The time for RUDOLPH points is the slowest time that still earns them.
    const TBSSwTime t = table->TimeForPoints(*free50, bssgWomen, 9, 126);
    EXPECT_EQ(table->PointsForTime(*free50, bssgWomen, 9, t), 126);
    // One millisecond slower must already drop below 126. This proves t is the boundary and not
    // just some time that earns 126.
    EXPECT_LT(table->PointsForTime(*free50, bssgWomen, 9, t + 1), 126);
}

TEST(PointTable, ShortNameCarriesTheCourse)
{
    const auto snc = GetPointTable(1004);
    EXPECT_EQ(snc->ShortName(), QStringLiteral("SNC  2003/2004")); // course 0: empty text
    const struct {
        TBSSwCourse course;
        const char *name;
    } cases[] = {{bsscSC, "SNC SC 2003/2004"},     {bsscLC, "SNC LC 2003/2004"},    {bsscSCY, "SNC SCY 2003/2004"},
                 {bsscSC33, "SNC SC33 2003/2004"}, {bsscSC16, "SNC SC16 2003/2004"}};
    // Each course puts its own abbreviation where the header's @POOL stands, and SetCourse on the
    // same object changes the short name at once.
    for (const auto &c : cases) {
        snc->SetCourse(c.course);
        EXPECT_EQ(snc->ShortName(), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(GetPointTable(1006)->ShortName(), QStringLiteral("SNC  2004/2005"));
    // Only the first "@POOL" is replaced, and only in that spelling.
    const auto table = TableFromText(QStringLiteral("[Header]\nShortNameVersion=@pool @POOL @POOL\n"));
    table->SetCourse(bsscLC);
    EXPECT_EQ(table->ShortName(), QStringLiteral("@pool LC @POOL"));
}

// Counts CourseChanged calls so the test can see when SetCourse reports a change.
class CountingTable : public TBSSwPointTable
{
public:
    int changes = 0;

protected:
    void CourseChanged() override { ++changes; }
};

TEST(PointTable, SetCourseReportsOnlyChanges)
{
    CountingTable table;
    // Setting bsscAny on a new table reports nothing, so a new table starts at bsscAny.
    table.SetCourse(bsscAny);
    EXPECT_EQ(table.changes, 0);
    table.SetCourse(bsscLC);
    // Repeating the current course reports nothing, so two calls with LC count once.
    table.SetCourse(bsscLC);
    EXPECT_EQ(table.changes, 1);
    table.SetCourse(bsscSC);
    EXPECT_EQ(table.changes, 2);
    EXPECT_EQ(table.GetCourse(), bsscSC);
}

TEST(PointTable, ConvertTime)
{
    const BSRef<IBSSwPoints> fina = GetPointTable(3000);
    fina->SetCourse(bsscSCY);
    const auto free100 = style(100, bssFR);
    // LC 48.30 earns 1000 points; the SC time for 1000 points against 46.79.
    const TBSSwTime sc = fina->ConvertTime(*free100, bssgMen, 48300, bsscLC, bsscSC);
    fina->SetCourse(bsscSC);
    EXPECT_EQ(fina->PointsForTime(*free100, bssgMen, 99, sc), 1000);
    EXPECT_LT(fina->PointsForTime(*free100, bssgMen, 99, sc + 1), 1000);
    fina->SetCourse(bsscSCY);
    fina->ConvertTime(*free100, bssgMen, 48300, bsscLC, bsscSC);
    EXPECT_EQ(fina->GetCourse(), bsscSCY); // the course is restored
    // With the same course on both sides the time comes back as given, even the arbitrary 12345.
    EXPECT_EQ(fina->ConvertTime(*free100, bssgMen, 12345, bsscLC, bsscLC), 12345);
    // A time that earns no points (no 33 m section) comes back unchanged.
    EXPECT_EQ(fina->ConvertTime(*free100, bssgMen, 48300, bsscSC33, bsscLC), 48300);
}

TEST(PointTable, EmptyTableAnswersNothing)
{
    // IDs 0, 9999 and -1 name no table. GetPointTable then hands back the empty table, whose
    // answers are all 0 or empty text.
    for (int32_t id : {0, 9999, -1}) {
        const BSRef<IBSSwPoints> table = GetPointTable(id);
        table->SetCourse(bsscLC);
        const auto free100 = style(100, bssFR);
        EXPECT_EQ(table->PointsForTime(*free100, bssgMen, 99, 50000), 0);
        EXPECT_EQ(table->TimeForPoints(*free100, bssgMen, 99, 1000), 0);
        EXPECT_EQ(table->PointsForTimeAnyGroup(*free100, 50000), 0);
        EXPECT_TRUE(table->ShortName().isEmpty());
        EXPECT_TRUE(table->Name().isEmpty());
        EXPECT_TRUE(table->Version().isEmpty());
    }
    // A table text without sections answers 0 as well.
    const auto noSections = TableFromText(QStringLiteral("just text"));
    EXPECT_EQ(noSections->PointsForTimeAnyGroup(*style(50, bssFR), 20000), 0);
}

TEST(BuiltInTables, WithoutBaseTimesEveryAnswerIsZero)
{
    // Tables shipped without their published base times: 0 points and no time, never a guess.
    for (int32_t id : {1004, 1006, 1001, 1007, 1005, 1008}) {
        const BSRef<IBSSwPoints> table = GetPointTable(id);
        // Every course, every calculator event row and both genders are checked. ASSERT stops at
        // the first nonzero answer and streams the table ID.
        for (int course = 0; course < BSSwCourseCount; ++course) {
            table->SetCourse(TBSSwCourse(course));
            for (int row = 0; row < CalcEventCount; ++row)
                for (TBSSwGender gender : {bssgMen, bssgWomen}) {
                    ASSERT_EQ(table->PointsForTime(*EventStyle(row), gender, 40, 60000), 0) << id;
                    ASSERT_EQ(table->TimeForPoints(*EventStyle(row), gender, 40, 500), 0) << id;
                }
        }
    }
}

TEST(BuiltInTables, RudolphWomenTwelve)
{
    const BSRef<IBSSwPoints> rudolph = GetPointTable(1105);
    // The same 30.00 scores 146 in every pool, so this table's answer does not depend on the
    // course.
    for (int pool = 0; pool < CalcPoolCount; ++pool) {
        rudolph->SetCourse(PoolCourse(pool));
        EXPECT_EQ(rudolph->PointsForTime(*EventStyle(0), bssgWomen, 12, 30000), 146);
    }
    EXPECT_EQ(rudolph->PointsForTime(*EventStyle(0), bssgWomen, 9, 37400), 200);
    EXPECT_EQ(rudolph->PointsForTime(*EventStyle(1), bssgWomen, 9, 100300), 10);
    // The same swim for a 12-year-old man scores 0.
    EXPECT_EQ(rudolph->PointsForTime(*EventStyle(0), bssgMen, 12, 30000), 0);
}

TEST(BuiltInTables, DsvMasters2004HasNoSectionBelowTwenty)
{
    const BSRef<IBSSwPoints> masters = GetPointTable(1008);
    // The cast gives access to Sections(). ASSERT_NE stops the test if table 1008 is not a
    // TBSSwBaseTimesPointTable.
    const auto *table = dynamic_cast<const TBSSwBaseTimesPointTable *>(masters.get());
    ASSERT_NE(table, nullptr);
    // The loop starts at index 1, so section 0 is not checked. Every later section must refuse an
    // 18-year-old woman in short course, while section 1 takes a 20-year-old.
    for (size_t i = 1; i < table->Sections().size(); ++i)
        EXPECT_FALSE(table->Sections()[i].Matches(bsscSC, bssgWomen, 18)) << i;
    EXPECT_TRUE(table->Sections()[1].Matches(bsscSC, bssgWomen, 20));
}

} // namespace
