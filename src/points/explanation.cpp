/*
 * Builds TBSSwExplanation records that say how a base-times table reached its points for a time or
 * its time for points. begin fills in the question, the table's names and formula, and the
 * matching section with its two base times. It sets a reason when the table has no base times, no
 * section matches, or the event's line or base time is missing. The two public functions always
 * take their answer from the table itself, and add formula steps or a time band only while the
 * reason is still Computed.
 */
#include "points/explanation.h"

namespace {

// Null for any table that is not a base-times table; begin reports such a table as EmptyTable.
const TBSSwBaseTimesPointTable *baseTimesTable(const IBSSwPoints &table)
{
    return dynamic_cast<const TBSSwBaseTimesPointTable *>(&table);
}

// Why no section matched: the first of pool, gender and age that no section offers together with the
// ones before it.
TBSSwExplainReason missingSection(const TBSSwBaseTimesPointTable &table, TBSSwCourse course, TBSSwGender gender)
{
    const auto &sections = table.Sections();
    bool courseFound = false;
    bool genderFound = false;
    // Starts at 1 to skip the merged element 0. Age is never tested: when a section accepts both
    // pool and gender, the age must be what failed. Example: sections "LC Men" and "LC Women",
    // asked for SC men, gives courseFound false and so NoCourse.
    for (size_t i = 1; i < sections.size(); ++i) {
        const TBaseTimeTable &section = sections[i];
        if (section.Course() != bsscAny && section.Course() != course)
            continue;
        courseFound = true;
        if (section.Gender() == bssgAny || section.Gender() == gender)
            genderFound = true;
    }
    // Tested after the loop because with no sections, or only the merged one, the loop never runs.
    if (sections.size() <= 1)
        return TBSSwExplainReason::EmptyTable;
    if (!courseFound)
        return TBSSwExplainReason::NoCourse;
    return genderFound ? TBSSwExplainReason::NoAgeGroup : TBSSwExplainReason::NoGender;
}

// Fills the question, the table and the section with its base times; reason is set when something is
// missing.
TBSSwExplanation begin(const IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender, int32_t age)
{
    TBSSwExplanation e;
    e.course = table.GetCourse();
    e.gender = gender;
    e.searchGender = gender;
    e.age = age;
    e.eventKey = EventKey(style);
    // trimmed drops the joining space when the version is empty, so "Name " becomes "Name".
    e.tableName = (table.Name() + QLatin1Char(' ') + table.Version()).trimmed();
    e.shortName = table.ShortName();

    const TBSSwBaseTimesPointTable *baseTimes = baseTimesTable(table);
    if (!baseTimes) {
        e.reason = TBSSwExplainReason::EmptyTable;
        return e;
    }
    e.formula = baseTimes->Formula();
    // FindSection maps mixed to men itself, so it gets the asked gender below; missingSection does
    // no mapping and needs searchGender.
    if (baseTimes->UseMenForMixed() && gender == bssgMixed)
        e.searchGender = bssgMen;
    const TBaseTimeTable *section = baseTimes->FindSection(e.course, gender, age);
    if (!section) {
        e.reason = missingSection(*baseTimes, e.course, e.searchGender);
        return e;
    }
    e.sectionName = section->Name();
    e.sectionCourse = section->Course();
    e.sectionGender = section->Gender();
    if (section->AgeRange()) {
        e.sectionMinAge = section->AgeRange()->MinAge();
        e.sectionMaxAge = section->AgeRange()->MaxAge();
    }
    // Lowercased as in PointsForTime, so these are the base times the table scored with.
    const QString key = e.eventKey.toLower();
    e.baseTime = section->BaseTimeOfKey(key, TBaseTimeTable::FirstColumn);
    e.secondBaseTime = section->BaseTimeOfKey(key, TBaseTimeTable::SecondColumn);
    // A base time of 0 means none; HasLine tells a missing line from a line with an empty column.
    if (e.baseTime == 0)
        e.reason = section->HasLine(key) ? TBSSwExplainReason::NoBaseTime : TBSSwExplainReason::NoLine;
    return e;
}

} // namespace

TBSSwExplanation ExplainPointsForTime(const IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender,
                                      int32_t age, TBSSwTime time)
{
    TBSSwExplanation e = begin(table, style, gender, age);
    e.time = time;
    // Asked before the reason check, so even an explanation that stops early carries the table's
    // own points.
    e.points = table.PointsForTime(style, gender, age, time);
    if (e.reason != TBSSwExplainReason::Computed)
        return e;
    if (!BSSwIsValidTime(time) || time == BSSwNoTime) {
        e.reason = TBSSwExplainReason::NoTime;
        return e;
    }
    e.steps = PointsSteps(e.formula, time, e.baseTime, e.secondBaseTime);
    e.band = TimeBand(e.formula, e.points, e.baseTime, e.secondBaseTime);
    return e;
}

TBSSwExplanation ExplainTimeForPoints(const IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender,
                                      int32_t age, int32_t points)
{
    TBSSwExplanation e = begin(table, style, gender, age);
    e.timeForPoints = true;
    e.points = points;
    // Taken from the table first, so the answer stands whatever reason follows.
    e.time = table.TimeForPoints(style, gender, age, points);
    if (e.reason != TBSSwExplainReason::Computed)
        return e;
    if (points <= 0) {
        e.reason = TBSSwExplainReason::NoPoints;
        return e;
    }
    // FormulaTime answers 0 for LIFESAVING, so there is no inverse to show.
    if (e.formula == bsfLifesaving) {
        e.reason = TBSSwExplainReason::NoInverse;
        return e;
    }
    // rudolphPoints never exceeds 200 and rudolphTime returns 0 above it.
    if (e.formula == bsfRudolph && points > 200) {
        e.reason = TBSSwExplainReason::AboveMost;
        return e;
    }
    e.exactTime = ExactTimeForPoints(e.formula, points, e.baseTime, e.secondBaseTime);
    e.band = TimeBand(e.formula, points, e.baseTime, e.secondBaseTime);
    return e;
}
