/*
 * Converts a swim time from one course to another by way of points. The table scores the time in
 * the source course, and then the time worth the same points in the target course is looked up.
 * The table's course is changed during this work, and CourseKeeper puts it back on every return.
 * ScoreEquivalentTime then scores the converted time on a second table in the target course.
 */
#include "points/equivalents.h"

#include "points/timeband.h"

namespace {

// Restores the table's course when the conversion is done.
class CourseKeeper
{
public:
    // Reads the course at construction and writes it back in the destructor, so early returns and
    // exceptions also restore it.
    explicit CourseKeeper(IBSSwPoints &table) : m_table(table), m_course(table.GetCourse()) {}
    ~CourseKeeper() { m_table.SetCourse(m_course); }
    CourseKeeper(const CourseKeeper &) = delete;
    CourseKeeper &operator=(const CourseKeeper &) = delete;

private:
    IBSSwPoints &m_table;
    TBSSwCourse m_course;
};

// The section a table takes its base times from in a course; null for a table without sections.
const TBaseTimeTable *sectionIn(const IBSSwPoints &table, TBSSwCourse course, TBSSwGender gender, int32_t age)
{
    // A table of any other kind has no sections, so both courses give null.
    const auto *baseTimes = dynamic_cast<const TBSSwBaseTimesPointTable *>(&table);
    return baseTimes ? baseTimes->FindSection(course, gender, age) : nullptr;
}

} // namespace

TBSSwEquivalentTime EquivalentTime(IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender, int32_t age,
                                   TBSSwTime time, TBSSwCourse fromCourse, TBSSwCourse toCourse)
{
    const CourseKeeper keeper(table);
    TBSSwEquivalentTime result;
    result.course = toCourse;
    table.SetCourse(fromCourse);
    result.points = table.PointsForTime(style, gender, age, time);
    if (result.points <= 0) {
        result.state = TBSSwEquivalentState::NoPoints;
        return result;
    }
    // Equal sections mean both courses share base times, so the input time is kept unchanged; this
    // also holds when both lookups give null.
    if (fromCourse == toCourse || sectionIn(table, fromCourse, gender, age) == sectionIn(table, toCourse, gender, age)) {
        result.state = TBSSwEquivalentState::SameBaseTime;
        result.time = time;
        return result;
    }
    table.SetCourse(toCourse);
    // Example: a time worth 700 points in the source course becomes the time the table gives for
    // 700 points in the target course.
    result.time = table.TimeForPoints(style, gender, age, result.points);
    if (result.time <= 0)
        result.state = TBSSwEquivalentState::NoBaseTime;
    return result;
}

std::vector<TBSSwEquivalentTime> EquivalentTimes(IBSSwPoints &table, const IBSSwSwimStyle &style, TBSSwGender gender,
                                                 int32_t age, TBSSwTime time, TBSSwCourse fromCourse,
                                                 const std::vector<TBSSwCourse> &courses)
{
    std::vector<TBSSwEquivalentTime> result;
    for (const TBSSwCourse course : courses)
        if (course != fromCourse)
            result.push_back(EquivalentTime(table, style, gender, age, time, fromCourse, course));
    return result;
}

TBSSwTableStep ScoreEquivalentTime(IBSSwPoints &table, IBSSwPoints &scoreTable, const IBSSwSwimStyle &style,
                                   TBSSwGender gender, int32_t age, TBSSwTime time, TBSSwCourse fromCourse,
                                   TBSSwCourse toCourse)
{
    TBSSwTableStep step;
    step.equivalent = EquivalentTime(table, style, gender, age, time, fromCourse, toCourse);
    const bool hasTime = step.equivalent.state == TBSSwEquivalentState::Converted
                         || step.equivalent.state == TBSSwEquivalentState::SameBaseTime;
    // For NoPoints and NoBaseTime the step is returned without scoredTime or points being set
    // here.
    if (!hasTime)
        return step;
    step.scoredTime = WholeHundredths(step.equivalent.time);
    // A keeper of its own, because scoreTable may be a different table from the one that
    // EquivalentTime restored.
    const CourseKeeper keeper(scoreTable);
    scoreTable.SetCourse(toCourse);
    step.points = scoreTable.PointsForTime(style, gender, age, step.scoredTime);
    return step;
}
