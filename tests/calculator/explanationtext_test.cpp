// The explanation of a calculation in plain words, as the window shows it: written values that lead to
// the same points, the sentence for each formula rule and for each reason of a 0, and equivalent times.
#include "domain/calculatorevents.h"
#include "points/pointtables.h"

#include "explanationfixture.h"

namespace {

// Every test of this fixture starts from the built-in English catalogue with no language file over
// it, so the sentences compared below are the English ones.
class Explanation : public ExplanationFixture
{
protected:
    void SetUp() override { loadCatalogue(); }
};

// The cases show that the text is cut to two decimals, not rounded: 901.4999 gives 901.49 rather
// than 901.50, and 901.996 gives 901.99 rather than 902.00. A value that really is whole or a
// half, such as 902.0 or 900.5, is shown as it is.
TEST(ExplainValueText, NeverShowsAWholeNumberOrAHalfTheValueDoesNotReach)
{
    const struct {
        long double value;
        const char *text;
    } cases[] = {{901.428696L, "901.43"}, {901.4999L, "901.49"}, {901.996L, "901.99"}, {902.0L, "902.00"},
                 {900.5L, "900.50"},      {0.004L, "0.00"},       {1410.580363L, "1410.58"}, {0.996L, "0.99"}};
    for (const auto &c : cases)
        EXPECT_EQ(ExplainValueText(c.value), QLatin1String(c.text)) << double(c.value);
}

// Minutes appear once the value reaches a minute, so 64173 gives 1:04.173. A fractional value
// comes out at the nearest thousandth: 62905.789 gives 1:02.906.
TEST(ExactTimeText, ThousandthsAndMinutes)
{
    EXPECT_EQ(ExactTimeText(48300), QStringLiteral("48.300"));
    EXPECT_EQ(ExactTimeText(64173), QStringLiteral("1:04.173"));
    EXPECT_EQ(ExactTimeText(62905.789L), QStringLiteral("1:02.906"));
    EXPECT_EQ(ExactTimeText(600000), QStringLiteral("10:00.000"));
}

// The first line of the explanation: the section, the base time and how the formula made the points.
TEST_F(Explanation, FormulaRules)
{
    // Each row runs through expectFirstLineEnd, so it uses SmallTable with the named formula,
    // event row 1 and pool row 1. In the first row, 1000 × (48.30 / 50.00)³ is 1000 × 0.966³,
    // which is 901.43, rounded to 901. In the Rudolph row, 200 − 190 × 10 / 20 gives 105. Women of
    // 11 fall in the XX section for 10-12, which is why the text says "any pool".
    const FormulaRuleCase cases[] = {
        {"CUBED", bssgMen, 99, 500000,
         "Small, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 50.00)³ = 901.43, rounded to 901"},
        {"CUBED_TRUNC", bssgMen, 99, 499080,
         "Small, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 49.98)³ = 902.51, cut down to 902"},
        {"CUBED_DSV", bssgMen, 99, 499080,
         "Small, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 49.98)³ = 902.51, a fraction of a half or "
         "more counts half a millisecond faster, cut down to 902"},
        {"CUBED_TRUNC", bssgMen, 99, 10000,
         "Small, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 1.00)³ = 112678587.00, capped at 9999"},
        {"RUDOLPH", bssgWomen, 11, 700000,
         "Small, any pool, Women, 10-12: base times 1:00.00 and 1:20.00; 200 − 190 × (1:10.00 − 1:00.00) / "
         "(1:20.00 − 1:00.00) = 105.00, rounded to 105"},
        {"RUDOLPH", bssgWomen, 11, 595000, "Small, any pool, Women, 10-12: base times 1:00.00 and 1:20.00; 1:00.00 or "
                                           "faster earns 200 points"},
        {"RUDOLPH", bssgWomen, 11, 1210000, "slower than the second base time 1:20.00: 0 points"},
        {"LIFESAVING", bssgMen, 99, 2999000, "three times the base time or slower: 0 points"},
        {"CANADIAN", bssgMen, 99, 500000, "1000 − log(50.00 / 48.30) / log(1.0005) = 930.80, the highest points "
                                          "whose time is not faster: 930"},
    };
    // Only the end of the first line is checked, so the lines after it may change without failing
    // these cases.
    for (const FormulaRuleCase &c : cases)
        expectFirstLineEnd(c);
}

// A 0 or no time is explained in one sentence instead of a bare number.
TEST_F(Explanation, ReasonsForNothing)
{
    // These tables are chosen so that each reason for a 0 can be reached. menOnly has no section
    // for women, lifesaving uses the LIFESAVING formula, and GetPointTable(0) has no base times.
    const auto fina = GetPointTable(3000);
    const auto masters = GetPointTable(1008);
    const auto rudolph = GetPointTable(1105);
    const auto empty = GetPointTable(0);
    const auto lifesaving = TableFromText(QStringLiteral("[Header]\nShortNameVersion=LS\nFormula=LIFESAVING\n[XX $]\n100_FR=1:00.00\n"));
    const auto menOnly = TableFromText(QStringLiteral("[Header]\nShortNameVersion=M\n[XX Men]\n100_FR=1:00.00\n"));
    // The cases cover a missing age group (18 in the masters table), a missing pool (row 3), a
    // missing gender, a missing line (event row 15) and a missing base time. They also cover both
    // 0 and ChronNoTime as "no time", 0 points, and a formula that gives no time for points.
    const struct {
        IBSSwPoints *table;
        TCalcInput input;
        const char *sentence;
    } cases[] = {
        {masters.get(), TimeInput(1, 1, bssgMen, 18, 600000), "DSV Masters 04 has no age group for 18."},
        {fina.get(), TimeInput(1, 3, bssgMen, 99, 500000), "FINA 2004 has no section for the 33m Pool."},
        {menOnly.get(), TimeInput(1, 1, bssgWomen, 99, 500000), "M has no section for Women in the 50m Pool."},
        {fina.get(), TimeInput(15, 1, bssgMen, 99, 600000), "FINA 2004, section LC Men: no line for 100_IM."},
        {rudolph.get(), TimeInput(5, 1, bssgMen, 12, 6000000),
         "Rudolph Table 2005, section XX MEN 12-12: no base time on the line 1500_FR."},
        {fina.get(), TimeInput(1, 1, bssgMen, 99, 0), "FINA 2004: no time, so no points."},
        {fina.get(), TimeInput(1, 1, bssgMen, 99, ChronNoTime), "FINA 2004: no time, so no points."},
        {fina.get(), PointsInput(1, 1, bssgMen, 99, 0), "FINA 2004: 0 points have no time."},
        {lifesaving.get(), PointsInput(1, 1, bssgMen, 99, 500), "LS: the formula gives no time for points."},
        {empty.get(), TimeInput(1, 1, bssgMen, 99, 500000), " has no base times."},
    };
    for (const auto &c : cases) {
        const QStringList shown = lines(*c.table, c.input);
        // Exactly one line is required, so a reason replaces the whole explanation, with no band
        // and no equivalent times after it. On failure, all the lines shown are printed joined
        // with "|".
        ASSERT_EQ(shown.size(), 1) << c.sentence << ": " << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown.first().endsWith(QString::fromUtf8(c.sentence))) << shown.first().toStdString();
    }
}

// In points mode the first line shows the time computed for the points, here 50.008. The band of
// times earning the same 901 points follows, then the time the table gives, 50.01, which lies
// inside that band.
TEST_F(Explanation, TimeForPointsWithItsBand)
{
    const auto fina = GetPointTable(3000);
    const QStringList shown = lines(*fina, PointsInput(1, 1, bssgMen, 99, 901));
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.at(0), QStringLiteral("FINA 2004, 50m Pool, Men, open: base time 48.30; time for 901 points: "
                                          "48.30 / (901 / 1000)^(1/3) = 50.008"));
    EXPECT_EQ(shown.at(1), QStringLiteral("Times from 50.00 to 50.01 earn 901 points."));
    EXPECT_EQ(shown.at(2), QStringLiteral("The table gives 50.01."));
}

TEST_F(Explanation, RelayAndEquivalentTimes)
{
    const auto fina = GetPointTable(3000);
    // Event row 19 is a relay, so its explanation includes a line saying it is looked up as the
    // single-swimmer 400 m event.
    const QStringList shown = lines(*fina, TimeInput(19, 1, bssgMen, 99, 2000000)); // 4 x 100m Freestyle, 3:20.00
    EXPECT_TRUE(shown.contains(QStringLiteral("Relay: looked up as one swimmer over 400 m (400_FR).")));
    // Only the pools the table has base times for: FINA 2004 has the 25 m and the 50 m pool.
    ASSERT_GE(shown.size(), 2);
    // The header comes second to last because this table gives one equivalent time, for the 25 m
    // pool, which makes up the last line.
    EXPECT_EQ(shown.at(shown.size() - 2), QStringLiteral("Equivalent times:"));
    // The table is set to the long course, as the pool-row-1 calculation used, before its own
    // conversion gives the text expected for the 25 m pool.
    fina->SetCourse(bsscLC);
    const TBSSwTime converted = fina->ConvertTime(*EventStyle(19), bssgMen, 200000, bsscLC, bsscSC);
    EXPECT_EQ(shown.last(), QStringLiteral("25m Pool: ") + BSSwTimeToStr(converted, false));

    // A table whose only section is XX has nothing to convert. Its last line therefore says that
    // every pool has the same base time, instead of listing equivalent times.
    const auto anyPool = TableFromText(QStringLiteral("[Header]\n[XX Men]\n100_FR=50.00\n"));
    EXPECT_EQ(lines(*anyPool, TimeInput(1, 0, bssgMen, 99, 550000)).last(),
              QStringLiteral("The table has the same base time for every pool."));
    // No points, nothing to convert: the reason stands alone.
    EXPECT_EQ(lines(*fina, TimeInput(1, 3, bssgMen, 99, 500000)).size(), 1);
}

} // namespace
