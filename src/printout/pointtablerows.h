#pragma once

#include "base/managed.h"
#include "domain/swimcodes.h"
#include "domain/swimstyle.h"
#include "points/pointtable.h"

#include <QString>

#include <array>
#include <cstdint>

// The events of the point table printout: 18 individual swims, freestyle to individual medley.
inline constexpr int PointTableEventCount = 18;

struct TPointTableEvent {
    int32_t distance;
    TBSSwStroke stroke;
};

const std::array<TPointTableEvent, PointTableEventCount> &PointTableEvents();

// The column title of an event: the distance and the stroke's short code, as "50 Fr" or "400 Me".
QString PointTableEventTitle(const TPointTableEvent &event);

// The points and the cell texts of one row of the printout.
struct TPointTableRow {
    int32_t points = 0;
    std::array<QString, PointTableEventCount> cells;
};

// The rows of a point table printout for one table, gender and age, from the top row (the most points)
// down. A cell holds the time that earns the row's points, "---" when that time prints as in the row
// above (times are kept in milliseconds but printed in hundredths), and stays empty when the table has no time for the
// event: a "---" there would send the reader to a time that does not exist.
//
// The table object serves every row; each row asks it once per event, as the row above already knows the
// times for one point more.
class TPointTableRows
{
public:
    TPointTableRows(const BSRef<IBSSwPoints> &table, TBSSwGender gender, int32_t age, int32_t top);

    // The row for n points. Asked in descending order from the top row, each row reuses the times of the
    // previous one; any other order is answered correctly as well, only slower.
    TPointTableRow Row(int32_t n);

private:
    // The time that earns the points in the event, as printed; empty when the table has none.
    QString timeText(int event, int32_t points) const;

    BSRef<IBSSwPoints> m_table;
    TBSSwGender m_gender;
    int32_t m_age;
    int32_t m_top;
    std::array<BSRef<IBSSwSwimStyle>, PointTableEventCount> m_styles;
    // The time texts of the last row asked, for m_lastPoints points.
    std::array<QString, PointTableEventCount> m_lastTexts;
    int32_t m_lastPoints = 0;
    bool m_hasLast = false;
};
