#pragma once

#include "domain/swimtime.h"

#include <QDate>
#include <QString>

#include <optional>

// What a LENEX result file says about a meet, as plain values. Texts are kept exactly as the file writes
// them (after the XML's own escapes are undone); codes such as courses, strokes and genders stay in the
// file's words ("LCM", "FREE", "F"): lenexvalues.h turns them into the program's codes.

// How the meet wants ages counted: <AGEDATE value="2025-12-31" type="YEAR"/>.
struct TLenexAgeDate {
    QDate value;  // invalid when the meet gives none
    QString type; // "YEAR", "DATE", "POR", "CAN.FNQ", "LUX"
};

struct TLenexMeet {
    QString name;
    QString city;
    QString nation;
    QString course; // "LCM", "SCM", "SCY", "SCM33", "SCM16", or another course; empty when not given
    TLenexAgeDate ageDate;
};

struct TLenexSession {
    QString number;
    QString name;
    QDate date;     // invalid when not given or not a date
    QString course; // empty when the session swims in the meet's course
};

struct TLenexEvent {
    QString eventId;
    QString number;
    QString gender;    // "M", "F", "X" (mixed) or "A"/empty (all)
    QString round;
    int distance = 0;  // metres of one swimmer
    int relayCount = 1;
    QString stroke;    // "FREE", "BACK", "BREAST", "FLY", "MEDLEY" or another stroke
    QString styleName; // the swim style's own name, for special styles
    int sessionIndex = -1; // position of its session in the meet, counted from 0
};

struct TLenexClub {
    QString name;
    QString code;
    QString nation;
};

struct TLenexAthlete {
    QString athleteId;
    QString lastName;
    QString firstName;
    QString gender; // "M" or "F"
    QDate birthDate; // invalid when not given or not a date
};

struct TLenexRelay {
    QString number;
    QString name;
    QString gender; // "M", "F" or "X"
};

struct TLenexResult {
    QString resultId;
    QString eventId;
    QString swimTimeText; // as written: "00:01:02.37", "NT" or empty
    TBSSwTime swimTime = BSSwNoTime; // milliseconds; BSSwNoTime for "NT", no time or an unreadable one
    QString status;       // "EXH", "DSQ", "DNS", "DNF", "SICK", "WDR" or empty
    std::optional<int> filePoints; // the points the file gives, when it gives a whole number
};
