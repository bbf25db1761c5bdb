/*
 * Maps ages to fixed groups and names them. AgeGroupsOf collects the distinct groups of a list of
 * ages, and AgeGroupName tells the open-ended groups by the sentinel values groupOf puts at their
 * ends.
 */
#include "resultslist/agegroups.h"

#include "i18n/bsformat.h"
#include "resultslist/resultstexts.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kYoungest = 10;  // "up to 10"
constexpr int kYouthEnd = 18;  // two-year groups from 11 to 18
constexpr int kOpenEnd = 24;   // 19 to 24
constexpr int kMastersEnd = 99; // five-year groups from 25 to 99
constexpr int kOldest = std::numeric_limits<int>::max();

TAgeGroup groupOf(int age)
{
    if (age <= kYoungest)
        return {std::numeric_limits<int>::min(), kYoungest};
    if (age <= kYouthEnd) {
        // The group starts at the odd age at or below: 14 gives (14 - 11) % 2 = 1, so the group is
        // 13-14.
        const int min = age - (age - (kYoungest + 1)) % 2;
        return {min, min + 1};
    }
    if (age <= kOpenEnd)
        return {kYouthEnd + 1, kOpenEnd};
    if (age <= kMastersEnd) {
        // Steps of five are counted from 25: 37 gives (37 - 25) % 5 = 2, so the group is 35-39.
        const int min = age - (age - (kOpenEnd + 1)) % 5;
        return {min, min + 4};
    }
    return {kMastersEnd + 1, kOldest};
}

} // namespace

std::vector<TAgeGroup> AgeGroupsOf(const std::vector<int> &ages)
{
    std::vector<TAgeGroup> groups;
    for (const int age : ages) {
        const TAgeGroup group = groupOf(age);
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    // Groups never overlap, so ordering by minimum alone is enough.
    std::sort(groups.begin(), groups.end(), [](const TAgeGroup &a, const TAgeGroup &b) { return a.min < b.min; });
    return groups;
}

QString AgeGroupName(const TAgeGroup &group)
{
    if (group.min == std::numeric_limits<int>::min())
        return BSFormatText(ResultsText("AgeUpTo"), {group.max});
    if (group.max == kOldest)
        return BSFormatText(ResultsText("AgeFrom"), {group.min});
    return BSFormatText(ResultsText("AgeRange"), {group.min, group.max});
}
