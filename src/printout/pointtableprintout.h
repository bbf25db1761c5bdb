#pragma once

#include "base/managed.h"
#include "domain/swimcodes.h"
#include "points/pointtable.h"

#include <QString>

#include <cstdint>

class TTrvReport;

// Points a printout lists at most, and its default range.
inline constexpr int32_t PointTableMinPoints = 1;
inline constexpr int32_t PointTableMaxPoints = 1100;

// The point table printout without its dialog: for one table, course, gender and age it composes, on a
// report, every number of points from the top of the range down to its bottom with the time that earns
// it in each of the 18 events. The window and the command line both drive it.
class TPointTablePrintout
{
public:
    // The table's course must already be set.
    TPointTablePrintout(const BSRef<IBSSwPoints> &table, TBSSwGender gender, int32_t age);

    // Sets up the report for this printout: its document "IPSPointTable", the stored controls of tag 1,
    // no HTML offered in the dialog, and the handlers of its events.
    void Attach(TTrvReport &report);

    // The range printed; a maximum below the minimum prints the heads only.
    void SetRange(int32_t min, int32_t max);
    int32_t Min() const { return m_min; }
    int32_t Max() const { return m_max; }

    void InitReport(TTrvReport &report);
    void PageHead(TTrvReport &report);
    void OneExemplar(TTrvReport &report);
    // The head of a page without page heads (HTML), once at its top: the title lines with the reading hint,
    // then the column titles.
    void FlowHead(TTrvReport &report);

private:
    BSRef<IBSSwPoints> m_table;
    TBSSwGender m_gender;
    int32_t m_age;
    int32_t m_min = PointTableMinPoints;
    int32_t m_max = PointTableMaxPoints;
};

// The table's name and version, as "FINA Points 2004".
QString PointTableCaption(const IBSSwPoints &table);
// The course's name for the head line ("Long Course (50m)"); empty for an unknown course.
QString PointTableCourseName(TBSSwCourse course);
// The second head line in the catalogue's current language: gender and course, and the age unless it is 99
// ("Men, Long Course (50m), 15 years").
QString PointTableHeadLine(TBSSwGender gender, TBSSwCourse course, int32_t age);
