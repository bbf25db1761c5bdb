#pragma once

#include "domain/swimcodes.h"
#include "domain/swimstyle.h"
#include "domain/swimtime.h"
#include "points/pointtable.h"

#include <vector>

// Equivalent times: the time in another pool that earns the same points as a time swum in this one,
// under one table, and the step from there to a second table that scores the equivalent time.

enum class TBSSwEquivalentState {
    Converted,    // time holds the equivalent time
    NoPoints,     // the time earns no points in its own pool: nothing to convert
    NoBaseTime,   // the table has no base time for the other pool
    SameBaseTime, // the other pool takes its base time from the same section: the time stands
};

struct TBSSwEquivalentTime {
    TBSSwCourse course = bsscAny; // the other pool
    TBSSwEquivalentState state = TBSSwEquivalentState::Converted;
    int32_t points = 0;  // what the time earns in its own pool
    TBSSwTime time = 0;  // the slowest time earning those points in the other pool, as TimeForPoints answers
};

// The time that earns in toCourse what time earns in fromCourse, for the gender and age: the points in
// fromCourse, then the table's time for those points in toCourse. With age 99 the time is that of
// ConvertTime. The table's course is the same afterwards.
TBSSwEquivalentTime EquivalentTime(IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender, int32_t age,
                                   TBSSwTime time, TBSSwCourse fromCourse, TBSSwCourse toCourse);

// The equivalent time in each of the courses other than fromCourse, in the order given.
std::vector<TBSSwEquivalentTime> EquivalentTimes(IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender,
                                                 int32_t age, TBSSwTime time, TBSSwCourse fromCourse,
                                                 const std::vector<TBSSwCourse> &courses);

// The step to a second table: the equivalent time as the program writes it (whole hundredths) scored
// under scoreTable in toCourse.
struct TBSSwTableStep {
    TBSSwEquivalentTime equivalent;
    TBSSwTime scoredTime = 0; // the equivalent time in whole hundredths; 0 when there is none
    int32_t points = 0;       // its points under the second table
};
TBSSwTableStep ScoreEquivalentTime(IBSSwPoints &table, IBSSwPoints &scoreTable, const IBSSwSwimStyle &style,
                                   TBSSwGender gender, int32_t age, TBSSwTime time, TBSSwCourse fromCourse,
                                   TBSSwCourse toCourse);
