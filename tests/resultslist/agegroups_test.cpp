// Age groups of the results list's filter and their names.
#include "../report/englishfixture.h"
#include "../report/qstringprint.h"

#include "resultslist/agegroups.h"

#include <gtest/gtest.h>

namespace {

// Each group's display name, in the order AgeGroupsOf returns them, so a case compares plain text
// lists.
QStringList names(const std::vector<TAgeGroup> &groups)
{
    QStringList result;
    for (const TAgeGroup &group : groups)
        result << AgeGroupName(group);
    return result;
}

class AgeGroups : public EnglishFixture
{
};

} // namespace

TEST_F(AgeGroups, TheGroupsOfTheAgesPresentYoungestFirst)
{
    // Only ages present get a group, listed youngest first whatever the input order: 8, 10 and 9
    // share the single group up to 10, and an empty list gives none.
    const struct {
        std::vector<int> ages;
        QStringList groups;
    } cases[] = {
        {{}, {}},
        {{8, 10, 9}, {"up to 10"}},
        {{11, 12}, {"11 to 12"}},
        {{12, 13, 18, 17}, {"11 to 12", "13 to 14", "17 to 18"}},
        {{19, 24, 25}, {"19 to 24", "25 to 29"}},
        {{35, 39, 40, 99, 100, 104}, {"35 to 39", "40 to 44", "95 to 99", "100 and older"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(AgeGroupsOf(c.ages)), c.groups) << c.groups.join(QLatin1Char('|'));
}

TEST_F(AgeGroups, EachAgeLiesInItsGroupOnly)
{
    const std::vector<TAgeGroup> groups = AgeGroupsOf({5, 11, 12, 13, 15, 16, 17, 18, 19, 24, 25, 29, 30, 64, 99, 100});
    for (int age = 1; age <= 110; ++age) {
        const auto holding = std::count_if(groups.begin(), groups.end(), [age](const TAgeGroup &g) { return g.Contains(age); });
        EXPECT_LE(holding, 1) << age;
        // Exactly one group is required only where the given ages surely reach: 1 to 30, 64, and
        // 99 upward, since 100 and 104 both fall in the open-ended group; ages between may lie in
        // none.
        if (age <= 30 || age == 64 || age >= 99)
            EXPECT_EQ(holding, 1) << age;
    }
}
