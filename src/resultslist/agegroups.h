#pragma once

#include <QString>

#include <optional>
#include <vector>

// Age groups a results list is filtered by: the youth's two-year groups (up to 10, 11-12, ... 17-18), the
// open group 19-24, then the masters' five-year groups from 25 (25-29, 30-34, ...), and 100 and older.
struct TAgeGroup {
    int min = 0; // inclusive
    int max = 0; // inclusive; a large number for the open-ended group

    bool Contains(int age) const { return age >= min && age <= max; }
    bool operator==(const TAgeGroup &other) const = default;
};

// The groups that hold at least one of the ages, youngest first.
std::vector<TAgeGroup> AgeGroupsOf(const std::vector<int> &ages);

// The group's name in the language loaded: "up to 10", "11 to 12", "100 and older".
QString AgeGroupName(const TAgeGroup &group);
