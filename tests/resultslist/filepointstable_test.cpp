// Which table the result file's own points come from, and where they differ.
#include "resultslist/filepointstable.h"

#include <gtest/gtest.h>

namespace {

// A swim with the file's points (-1: none) and its points under each table (-1: none).
TScoredResult swim(int file, std::initializer_list<int> points)
{
    // A file value below zero leaves filePoints unset; each negative table value becomes an empty
    // optional for that table.
    TScoredResult r;
    if (file >= 0)
        r.filePoints = file;
    for (const int p : points)
        r.points.push_back(p < 0 ? std::nullopt : std::optional<int32_t>(p));
    return r;
}

} // namespace

TEST(FilePointsTable, TheTableThatAgreesMostOftenAndAtLeastHalfTheTime)
{
    // The chosen table agrees with the file on the most compared swims, and on at least half of
    // them: one of three fails, one of two passes, and a tie goes to the lower index.
    const struct {
        const char *what;
        std::vector<TScoredResult> swims;
        size_t tables;
        int expected; // -1: none
    } cases[] = {
        {"the second table agrees", {swim(700, {650, 700}), swim(800, {760, 800})}, 2, 1},
        {"agrees in three of four swims, the fourth differs", {swim(700, {700}), swim(800, {800}), swim(500, {500}), swim(600, {612})}, 1, 0},
        {"agrees in one of three: not the file's table", {swim(700, {700}), swim(800, {801}), swim(500, {499})}, 1, -1},
        {"half the swims is enough", {swim(700, {700}), swim(800, {801})}, 1, 0},
        {"no table agrees", {swim(700, {600, 650})}, 2, -1},
        {"the file gives no points", {swim(-1, {600}), swim(-1, {650})}, 1, -1},
        {"swims without a table's points are not compared", {swim(700, {700}), swim(800, {-1}), swim(900, {-1})}, 1, 0},
        {"equally often: the first", {swim(700, {700, 700})}, 2, 0},
        {"more agreement wins over order", {swim(700, {700, 700}), swim(800, {790, 800})}, 2, 1},
        {"no tables", {swim(700, {})}, 0, -1},
    };
    for (const auto &c : cases) {
        // A swim counts for a table only when both the file and that table give points, so one
        // match beside two swims without points is one of one.
        const auto found = FindFilePointsTable(c.swims, c.tables);
        EXPECT_EQ(found ? int(*found) : -1, c.expected) << c.what;
    }
}

TEST(FilePointsTable, DiffersOnlyWhereBothHavePoints)
{
    // True only when the file and the indexed table both give points and they differ; an index
    // past the swim's points, as 1 below, gives false.
    EXPECT_TRUE(FilePointsDiffer(swim(700, {701}), 0));
    EXPECT_FALSE(FilePointsDiffer(swim(700, {700}), 0));
    EXPECT_FALSE(FilePointsDiffer(swim(-1, {700}), 0));
    EXPECT_FALSE(FilePointsDiffer(swim(700, {-1}), 0));
    EXPECT_FALSE(FilePointsDiffer(swim(700, {701}), 1));
}
