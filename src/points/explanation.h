#pragma once

#include "domain/swimcodes.h"
#include "domain/swimstyle.h"
#include "domain/swimtime.h"
#include "points/formulasteps.h"
#include "points/pointtable.h"
#include "points/timeband.h"

#include <QString>

// Why a calculation came out as it did: the table, the section and base time it used, the formula, the
// value before it became whole points and the rule that made them; or why there was nothing to compute.

enum class TBSSwExplainReason {
    Computed,    // the formula gave the result
    NoTime,      // points for no valid time: 0
    NoPoints,    // a time for 0 points (or fewer): none
    EmptyTable,  // the table has no base-time sections at all
    NoCourse,    // no section for the pool
    NoGender,    // sections for the pool, none for the gender
    NoAgeGroup,  // sections for pool and gender, none for the age
    NoLine,      // the section has no line for the event
    NoBaseTime,  // the section's line holds no base time
    NoInverse,   // the formula has no time for points (LIFESAVING)
    AboveMost,   // more points than the formula gives (RUDOLPH above 200)
};

struct TBSSwExplanation {
    // The question.
    bool timeForPoints = false; // false: points for a time
    TBSSwCourse course = bsscAny;
    TBSSwGender gender = bssgMen;   // as asked
    TBSSwGender searchGender = bssgMen; // as the sections are searched: mixed read as men when the table says so
    int32_t age = 99;
    QString eventKey; // the key of the line asked for: "400_FR" for a 4 x 100 m relay
    TBSSwTime time = 0;  // the swim time asked for, or the answer
    int32_t points = 0;  // the points asked for, or the answer

    // The table.
    QString tableName;   // "FINA Point Scoring 2004"
    QString shortName;   // "FINA 2004"
    TBSSwFormula formula = bsfCubed;

    TBSSwExplainReason reason = TBSSwExplainReason::Computed;

    // The section that applied (when one did): its name in the table text and what it stands for.
    QString sectionName; // "LC Men", "XX WOMEN 20-24"
    TBSSwCourse sectionCourse = bsscAny;
    TBSSwGender sectionGender = bssgAny;
    int32_t sectionMinAge = -1; // -1: open at that end
    int32_t sectionMaxAge = -1;

    TBSSwTime baseTime = 0;       // first column
    TBSSwTime secondBaseTime = 0; // second column (RUDOLPH); 0 when none

    // Points for a time: how the formula made them.
    TBSSwPointsSteps steps;

    // A time for points: the continuous inverse (ms), the band of times in hundredths that earn exactly
    // the points, and the time the table answers (the slowest, for the formulas that search for it).
    long double exactTime = 0;
    TBSSwTimeBand band;

    // True when the answer is the band's slowest time as the program writes it.
    bool AnswerIsSlowest() const { return !band.IsEmpty() && WholeHundredths(time) == band.slowest; }
};

// Explains table.PointsForTime(style, gender, age, time) under the table's current course. The points of
// the explanation are always those the table gives.
TBSSwExplanation ExplainPointsForTime(const IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender,
                                      int32_t age, TBSSwTime time);
// Explains table.TimeForPoints(style, gender, age, points) under the table's current course, with the band.
TBSSwExplanation ExplainTimeForPoints(const IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender,
                                      int32_t age, int32_t points);
