/*
 * Checks LookupListSize against a table in which each row gives the widest entry text, the entry
 * count, multiple choice, title and screen height, with the expected list height, client size and
 * scroll bar. The rows follow one set of rules. Each row is 13 pixels high, and the client adds 2
 * pixels to the height and 8 to the width. A title adds 17 to the height, and check boxes and a
 * scroll bar add 20 each to the width. The row count is cut to whole rows within 80 % of the
 * screen.
 */
#include "controls/lookuplayout.h"

#include <gtest/gtest.h>

namespace {

// One row of the table; the name is printed with any failed expectation so the case can be found.
struct SizeCase {
    const char *name;
    int widest;
    int entries;
    bool multiSel;
    bool title;
    int screenHeight;
    int listHeight;
    int clientWidth;
    int clientHeight;
    bool scrolls;
};

// With no entries the list is 0 pixels high, yet the client still keeps its 8 and 2 pixel margins.
const SizeCase sizeCases[] = {
    {"two entries fit", 40, 2, false, false, 768, 26, 48, 28, false},
    {"title panel adds 17 pixels", 40, 2, false, true, 768, 26, 48, 45, false},
    {"check boxes add 20 pixels", 40, 2, true, false, 768, 26, 68, 28, false},
    // 80 % of 768 is 614.4: 47 rows of 13 pixels, and the scroll bar's 20 pixels.
    {"100 entries on a 768-pixel screen", 40, 100, false, false, 768, 611, 68, 613, true},
    {"100 entries, multiple choice", 40, 100, true, false, 768, 611, 88, 613, true},
    // 47 rows are exactly 611 pixels, still within 614.4.
    {"47 entries just fit", 40, 47, false, false, 768, 611, 48, 613, false},
    {"48 entries no longer fit", 40, 48, false, false, 768, 611, 68, 613, true},
    // 80 % of 600 is 480: 36 rows.
    {"600-pixel screen", 10, 100, false, true, 600, 468, 38, 487, true},
    {"no entries", 0, 0, false, false, 768, 0, 8, 2, false},
};

class LookupListSizeTable : public ::testing::TestWithParam<SizeCase> {};

// The four parts of the result are checked one by one, so a failure names the exact quantity that
// is off.
TEST_P(LookupListSizeTable, SizesTheList)
{
    const SizeCase &c = GetParam();
    const TLookupListSize size = LookupListSize(c.widest, c.entries, c.multiSel, c.title, c.screenHeight);
    EXPECT_EQ(size.listHeight, c.listHeight) << c.name;
    EXPECT_EQ(size.clientWidth, c.clientWidth) << c.name;
    EXPECT_EQ(size.clientHeight, c.clientHeight) << c.name;
    EXPECT_EQ(size.scrolls, c.scrolls) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupListSizeTable, ::testing::ValuesIn(sizeCases));

} // namespace
