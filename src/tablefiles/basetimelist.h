#pragma once

#include "domain/agerange.h"
#include "domain/swimcodes.h"
#include "domain/swimtime.h"

#include <QString>

#include <vector>

// Base times as a list a user brings or takes away: groups of one pool, gender and age range, each with
// one or two base times per event. The bridge between a CSV list and a table text.

// One event of a group. Times in milliseconds; 0 where there is none.
struct TBaseTimeEntry {
    QString key;           // table key in the tables' spelling, "100_FR"
    TBSSwTime first = 0;   // the first column, always there in a list read from a user
    TBSSwTime second = 0;  // the second column of two-column formulas (RUDOLPH), 0 when there is none
    int line = 0;          // where it was read; 0 when not read from a file
};

// The ages of a group as the tables read them: either end -1 when open, so every age is -1 to -1.
struct TBaseTimeAges {
    int32_t minAge = BSSwAgeOpen;
    int32_t maxAge = BSSwAgeOpen;

    bool operator==(const TBaseTimeAges &other) const = default;
    // True when some age lies in both.
    bool Overlaps(const TBaseTimeAges &other) const;
    // "20-24", "0-29" for a range open below, "90-99" for one open above (ages above 99 do not occur),
    // "72-999" where 72-99 would end at 99; empty for every age. Read back by NewAgeRangeFromText it
    // gives these ends again.
    QString SectionText() const;
};

// The ages from/to a user writes (-1 for none) as the tables read them: an upper end of 99 (except in
// 72-99) or 999 is open, as in the table texts, and a lower end of 0 is open.
TBaseTimeAges AgesOf(int32_t from, int32_t to);

// What a section holds for: a pool (or every pool), a gender (or every gender) and ages.
struct TSectionScope {
    TBSSwCourse course = bsscAny;
    TBSSwGender gender = bssgAny;
    TBaseTimeAges ages;
};

// A table answers from the first section, in file order, that holds for the pool, gender and age asked.
// True when a section of scope `earlier` that comes first holds for the pool and gender of a later one of
// scope `later` (the same, or every pool or gender) and for some of its ages, so that the later one is
// never used for those ages. A narrower section before a wider one is not such a case: the wider one
// answers for the rest. Nor are sections that each hold for a part of the other (every pool for men,
// then the 25 m pool for everybody): which one the user meant for the shared part cannot be told.
bool HidesAgesOf(const TSectionScope &earlier, const TSectionScope &later);

// One section of a table.
struct TBaseTimeGroup {
    TBSSwCourse course = bsscAny;
    TBSSwGender gender = bssgAny;
    TBaseTimeAges ages;
    int line = 0; // the first line read for the group; 0 when not read from a file
    std::vector<TBaseTimeEntry> entries;

    TSectionScope Scope() const { return {course, gender, ages}; }
    // The name of its section in a table text: "LC Men", "XX WOMEN 30-34", "SC $", "XX Mixed 0-9".
    QString SectionName() const;
    // What a user calls it in messages: "50m men 20-24", "any pool women", "25m any gender".
    QString Description() const;
    bool SameSection(const TBaseTimeGroup &other) const
    {
        return course == other.course && gender == other.gender && ages == other.ages;
    }
};

using TBaseTimeList = std::vector<TBaseTimeGroup>;

// Number of entries with a first-column time over all groups.
int BaseTimeCount(const TBaseTimeList &list);
