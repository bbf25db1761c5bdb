#pragma once

#include "domain/swimcodes.h"
#include "domain/swimtime.h"

#include <QString>
#include <QStringView>

#include <optional>

// The words of a base-time list (pool, gender, age, time), read in any case with blanks around them
// ignored, and written the way the list exporter writes them.

// "25m", "50m", "25y", "33m", "16m"; "SCM", "LCM", "SCY", "SCM33", "SCM16"; the tables' own "SC", "LC",
// "SC33", "SC16"; "any" for every pool.
std::optional<TBSSwCourse> ReadPoolWord(QStringView text);
// "50m", "25m", "25y", "33m", "16m", or "any".
QString PoolWord(TBSSwCourse course);

// "men"/"m", "women"/"w"/"f", "mixed"/"x", and "any" for a section that holds for every gender.
std::optional<TBSSwGender> ReadGenderWord(QStringView text);
// "men", "women", "mixed" or "any".
QString GenderWord(TBSSwGender gender);

// An age: a whole number 0 to 999.
std::optional<int32_t> ReadAgeWord(QStringView text);

// A time as a person writes it: seconds ("48.30", "48,3", "75.10"), minutes and seconds ("1:02.37"),
// hours, minutes and seconds ("1h02:03.45", or "1:02:03.45" as spreadsheets write a duration), each
// with tenths or hundredths after a point or a comma, or none. Minutes and seconds after the first unit
// have two digits below 60; hours stay below 100. Nothing for any other text and for a time of 0.
std::optional<TBSSwTime> ReadWrittenTime(QStringView text);
