/*
 * A point table bound to a table class that holds the current pool (course); the base class
 * answers 0 points and 0 time. TBSSwBaseTimesPointTable reads its class's text once into formula,
 * mixed-gender rule, short-name pattern and a list of sections whose element 0 is a merged
 * section. Its lookups pick the first section matching the current course, gender and age, take
 * both base-time columns of the event's lowercase key, and pass them to Points or FormulaTime.
 * Since lookups read the stored course, SetCourse changes every later answer, and ConvertTime
 * switches it temporarily to chain the two lookups.
 */
#include "points/pointtable.h"

#include "points/pointtableclass.h"
#include "points/tabletext.h"

// --- TBSSwPointTable -------------------------------------------------------------------------------------

TBSSwPointTable::TBSSwPointTable(TBSSwPointTableClassRef cls) : m_class(std::move(cls)) {}

void TBSSwPointTable::SetCourse(TBSSwCourse course)
{
    // CourseChanged runs only on a real change; setting the same course again does nothing.
    const bool changed = course != m_course;
    m_course = course;
    if (changed)
        CourseChanged();
}

// The base table has no base times, so all three lookups give 0, meaning no points or no time.
int32_t TBSSwPointTable::PointsForTimeAnyGroup(const IBSSwSwimStyle &, TBSSwTime) const
{
    return 0;
}

int32_t TBSSwPointTable::PointsForTime(const IBSSwSwimStyle &, TBSSwGender, int32_t, TBSSwTime) const
{
    return 0;
}

TBSSwTime TBSSwPointTable::TimeForPoints(const IBSSwSwimStyle &, TBSSwGender, int32_t, int32_t) const
{
    return 0;
}

QString TBSSwPointTable::Version() const
{
    // A table without a class has an empty name and version.
    return m_class ? m_class->Version() : QString();
}

QString TBSSwPointTable::Name() const
{
    return m_class ? m_class->Name() : QString();
}

QString TBSSwPointTable::ShortName() const
{
    return {};
}

// Not const because it moves the stored course; age is fixed at 99. Example: a time earning 850
// points in fromCourse becomes the time TimeForPoints gives for 850 in toCourse.
TBSSwTime TBSSwPointTable::ConvertTime(const IBSSwSwimStyle &style, TBSSwGender gender, TBSSwTime time,
                                       TBSSwCourse fromCourse, TBSSwCourse toCourse)
{
    if (fromCourse == toCourse)
        return time;
    const TBSSwCourse remembered = GetCourse();
    // The lookups read GetCourse rather than taking a course, hence the switch.
    SetCourse(fromCourse);
    const int32_t points = PointsForTime(style, gender, 99, time);
    // A time earning no points is returned unchanged.
    if (points > 0) {
        SetCourse(toCourse);
        time = TimeForPoints(style, gender, 99, points);
    }
    // Restored on both paths, so the caller's course is the same afterwards.
    SetCourse(remembered);
    return time;
}

// --- TBSSwBaseTimesPointTable ----------------------------------------------------------------------------

TBSSwBaseTimesPointTable::TBSSwBaseTimesPointTable(std::shared_ptr<const TBSSwBaseTimesPointTableClass> cls)
    : TBSSwPointTable(cls)
{
    // cls is dereferenced, so it must not be null. The text is parsed only here; later course
    // changes reuse the same sections.
    TBSSwTableContents contents = ReadTableText(cls->TableText());
    m_useMenForMixed = contents.UseMenForMixed;
    m_formula = contents.Formula;
    m_shortNameVersion = contents.ShortNameVersion;
    m_sections = std::move(contents.Sections);
}

const TBaseTimeTable *TBSSwBaseTimesPointTable::FindSection(TBSSwCourse course, TBSSwGender gender,
                                                            int32_t age) const
{
    if (m_useMenForMixed && gender == bssgMixed)
        gender = bssgMen;
    // Element 0 is the merged section and never chosen here. The first match counts, even when it has
    // no line for the event and a later section would have one.
    for (size_t i = 1; i < m_sections.size(); ++i)
        if (m_sections[i].Matches(course, gender, age))
            return &m_sections[i];
    // Callers treat null as no base time and answer 0.
    return nullptr;
}

TBSSwTime TBSSwBaseTimesPointTable::FindBaseTime(const IBSSwSwimStyle &style, TBSSwCourse course,
                                                 TBaseTimeTable::Column column, int32_t age,
                                                 TBSSwGender gender) const
{
    // Unlike PointsForTime, the course here is the argument, not the stored one.
    const TBaseTimeTable *section = FindSection(course, gender, age);
    return section ? section->BaseTime(style, column) : 0;
}

int32_t TBSSwBaseTimesPointTable::PointsForTime(const IBSSwSwimStyle &style, TBSSwGender gender, int32_t age,
                                                TBSSwTime time) const
{
    // Both columns come from the same section: the one that matches course, gender and age.
    const TBaseTimeTable *section = FindSection(GetCourse(), gender, age);
    if (!section)
        return 0;
    // Lowercased so the key matches however the line was written; a missing base time reaches
    // Points as 0 and gives 0 points.
    const QString key = EventKey(style).toLower();
    return Points(m_formula, time, section->BaseTimeOfKey(key, TBaseTimeTable::FirstColumn),
                  section->BaseTimeOfKey(key, TBaseTimeTable::SecondColumn));
}

TBSSwTime TBSSwBaseTimesPointTable::TimeForPoints(const IBSSwSwimStyle &style, TBSSwGender gender, int32_t age,
                                                  int32_t points) const
{
    const TBaseTimeTable *section = FindSection(GetCourse(), gender, age);
    if (!section)
        return 0;
    const QString key = EventKey(style).toLower();
    // The second column matters only to RUDOLPH tables, whose time is the slowest one that still earns
    // the points between their two base times.
    return FormulaTime(m_formula, points, section->BaseTimeOfKey(key, TBaseTimeTable::FirstColumn),
                       section->BaseTimeOfKey(key, TBaseTimeTable::SecondColumn));
}

// Scores against the merged element 0 alone, ignoring course, gender and age, and only its first
// column. A RUDOLPH table thus sees no second time and gives 200 or 0.
int32_t TBSSwBaseTimesPointTable::PointsForTimeAnyGroup(const IBSSwSwimStyle &style, TBSSwTime time) const
{
    if (m_sections.empty())
        return 0;
    return Points(m_formula, time, m_sections.front().BaseTime(style, TBaseTimeTable::FirstColumn), 0);
}

int TBSSwBaseTimesPointTable::BaseTimeCount(TBaseTimeTable::Column column) const
{
    int count = 0;
    // Element 0 is the merged section, which repeats the others.
    for (size_t i = 1; i < m_sections.size(); ++i)
        count += m_sections[i].TimeCount(column);
    return count;
}

QString TBSSwBaseTimesPointTable::ShortName() const
{
    QString text = m_shortNameVersion;
    // Only the first "@POOL" (five characters) is replaced, with the current course, so the short
    // name follows SetCourse.
    const qsizetype at = text.indexOf(QLatin1String("@POOL"), 0, Qt::CaseSensitive);
    if (at >= 0)
        text.replace(at, 5, BSSwCourseText(GetCourse()));
    return text;
}

// True only for a base-times table whose sections, merged one excluded, hold at least one base
// time.
bool HasBaseTimes(const IBSSwPoints &table)
{
    const auto *baseTimes = dynamic_cast<const TBSSwBaseTimesPointTable *>(&table);
    return baseTimes && baseTimes->BaseTimeCount() > 0;
}
