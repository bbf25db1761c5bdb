#pragma once

#include "domain/swimcodes.h"
#include "domain/swimtime.h"

#include <QDate>
#include <QStringView>

#include <optional>

// The values of a LENEX file in the program's terms.

// "HH:MM:SS.hh" (as "00:01:02.37") in milliseconds; BSSwNoTime for "NT", an empty text, a zero time or
// any other text.
TBSSwTime LenexSwimTime(QStringView text);
// A date "YYYY-MM-DD"; invalid for any other text.
QDate LenexDate(QStringView text);
// A whole number; nothing for an empty text or one that is not a number.
std::optional<int> LenexNumber(QStringView text);

// The program's course for a LENEX course: LCM 50 m, SCM 25 m, SCY 25 yd, SCM33 and SCM16; nothing for any
// other course (SCM20, OPEN, ...) and an empty text.
std::optional<TBSSwCourse> LenexCourse(QStringView course);
// FREE, BACK, BREAST, FLY, MEDLEY; bssNone for any other stroke.
TBSSwStroke LenexStroke(QStringView stroke);
// M men, F women, X mixed; bssgAny for "A" (all), an empty text and anything else.
TBSSwGender LenexGender(QStringView gender);
// The letter a gender is written with in the results: "M", "F", "X"; empty for bssgAny.
QString LenexGenderLetter(TBSSwGender gender);
