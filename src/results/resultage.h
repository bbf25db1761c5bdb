#pragma once

#include "results/lenexrecords.h"

#include <QDate>
#include <QStringView>

#include <optional>

// How a swimmer's age is counted for the tables' age groups.
enum class TAgeRule {
    // The meet's own rule when it gives one (AGEDATE of type YEAR: the year of its date minus the year of
    // birth; of type DATE: the age on its date); otherwise the year of the session's date minus the year
    // of birth.
    Year,
    // The age on the day of the session, whatever the meet says.
    Day,
};

// "year" or "day", any case; nothing for another text.
std::optional<TAgeRule> AgeRuleFromText(QStringView text);

// Whole years from the birth date to the date (a birthday counts from its day on; one on 29 February from
// 1 March in other years); nothing when a date is invalid or the date lies before the birth.
std::optional<int> AgeOnDate(const QDate &birthDate, const QDate &date);

// The age the swimmer is scored with, under the rule; nothing when the dates the rule needs are missing.
// An AGEDATE of a type the program does not know (POR, CAN.FNQ, LUX) counts as none.
std::optional<int> ResultAge(const QDate &birthDate, const QDate &sessionDate, const TLenexAgeDate &ageDate,
                             TAgeRule rule);
