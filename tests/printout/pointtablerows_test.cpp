#include "printout/pointtablerows.h"

#include "points/controller.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kFina2004 = 3000;
constexpr int kFree100 = 1;
constexpr int kFree50 = 0;
constexpr int kMedley100 = 15;

BSRef<IBSSwPoints> finaTable(TBSSwCourse course)
{
    BSRef<IBSSwPoints> table = Controller().GetPointTable(kFina2004);
    table->SetCourse(course);
    return table;
}

} // namespace

TEST(PointTableEvents, EighteenIndividualEventsWithTheirTitles)
{
    const auto &events = PointTableEvents();
    const QStringList expected = {"50 Fr", "100 Fr", "200 Fr", "400 Fr", "800 Fr", "1500 Fr", "50 Bk", "100 Bk", "200 Bk",
                                  "50 Br", "100 Br", "200 Br", "50 Bu",  "100 Bu", "200 Bu",  "100 Me", "200 Me", "400 Me"};
    ASSERT_EQ(int(events.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(PointTableEventTitle(events[i]), expected.at(i)) << i;
}

TEST(PointTableRows, TimesOfTheTableInTheirColumns)
{
    TPointTableRows rows(finaTable(bsscLC), bssgMen, 99, 1000);
    const TPointTableRow row = rows.Row(1000);
    EXPECT_EQ(row.points, 1000);
    EXPECT_EQ(row.cells[kFree100], QStringLiteral("48.30"));
    for (int i = 0; i < PointTableEventCount; ++i)
        if (i != kMedley100)
            EXPECT_FALSE(row.cells[i].isEmpty()) << i;
}

// A time printed as in the row above reads "---"; the top row always shows its times. The table's times
// are milliseconds: 1097 and 1098 points ask 21.21 and 21.21 (different milliseconds) for 50 m freestyle.
TEST(PointTableRows, RepeatedTimesBelowTheTopRowReadAsDashes)
{
    const BSRef<IBSSwPoints> table = finaTable(bsscLC);
    const BSRef<IBSSwSwimStyle> free50 = NewSwimStyle(50, bssFR, 1);
    TPointTableRows rows(table, bssgMen, 99, 1100);
    int dashes = 0;
    for (int32_t n = 1100; n >= 900; --n) {
        const TPointTableRow row = rows.Row(n);
        const QString t = BSSwTimeToStr(table->TimeForPoints(*free50, bssgMen, 99, n), false);
        const bool sameAsAbove = n < 1100 && t == BSSwTimeToStr(table->TimeForPoints(*free50, bssgMen, 99, n + 1), false);
        if (sameAsAbove) {
            EXPECT_EQ(row.cells[kFree50], QStringLiteral("---")) << n;
            ++dashes;
        } else {
            EXPECT_EQ(row.cells[kFree50], t) << n;
        }
        if (n == 1100)
            EXPECT_EQ(row.cells[kFree50], QStringLiteral("21.19"));
        if (n == 1097)
            EXPECT_EQ(row.cells[kFree50], QStringLiteral("---"));
    }
    // Near the top of the table several points share one hundredth of a second.
    EXPECT_GT(dashes, 50);
}

TEST(PointTableRows, TopRowBelowTheTableTopShowsItsTimeEvenWhenTheNextPointShareIt)
{
    // Find a row whose 50 m freestyle time repeats the row above; as the top row it still shows it.
    const BSRef<IBSSwPoints> table = finaTable(bsscLC);
    TPointTableRows full(table, bssgMen, 99, 1100);
    full.Row(1100);
    int32_t shared = 0;
    for (int32_t n = 1099; n > 900 && shared == 0; --n)
        if (full.Row(n).cells[kFree50] == QStringLiteral("---"))
            shared = n;
    ASSERT_GT(shared, 0);
    TPointTableRows topOnly(table, bssgMen, 99, shared);
    EXPECT_NE(topOnly.Row(shared).cells[kFree50], QStringLiteral("---"));
    EXPECT_FALSE(topOnly.Row(shared).cells[kFree50].isEmpty());
}

// An event the table has no time for stays empty in every row: a "---" would send the reader to a time
// that does not exist.
TEST(PointTableRows, EventWithoutTimeStaysEmptyInEveryRow)
{
    TPointTableRows rows(finaTable(bsscLC), bssgMen, 99, 1100);
    for (int32_t n = 1100; n >= 1; --n)
        ASSERT_TRUE(rows.Row(n).cells[kMedley100].isEmpty()) << n;
    TPointTableRows shortCourse(finaTable(bsscSC), bssgMen, 99, 1100);
    EXPECT_FALSE(shortCourse.Row(1100).cells[kMedley100].isEmpty());
}

TEST(PointTableRows, RowsAskedOutOfOrderMatchTheDescendingRun)
{
    const BSRef<IBSSwPoints> table = finaTable(bsscSC);
    TPointTableRows descending(table, bssgWomen, 99, 700);
    std::vector<TPointTableRow> expected;
    for (int32_t n = 700; n >= 600; --n)
        expected.push_back(descending.Row(n));
    TPointTableRows scattered(table, bssgWomen, 99, 700);
    for (int32_t n : {650, 700, 601, 600, 699, 655, 654}) {
        const TPointTableRow row = scattered.Row(n);
        for (int i = 0; i < PointTableEventCount; ++i)
            EXPECT_EQ(row.cells[i], expected[size_t(700 - n)].cells[i]) << n << " event " << i;
    }
}

TEST(PointTableRows, EmptyTableGivesEmptyRows)
{
    TPointTableRows rows(Controller().GetPointTable(-5), bssgMen, 99, 10);
    for (const QString &cell : rows.Row(10).cells)
        EXPECT_TRUE(cell.isEmpty());
    for (const QString &cell : rows.Row(9).cells)
        EXPECT_TRUE(cell.isEmpty());
}
