#pragma once

#include "domain/swimcodes.h"
#include "domain/swimtime.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// One swim of a result file with its points under each table scored with: a row of the CSV file, the JSON
// file and the results window. Texts are the file's, exactly as written, except the event's name and the
// time, which the program writes its own way.
struct TScoredResult {
    QString resultId;
    QString eventId;
    QDate sessionDate;   // invalid when the session gives none
    QString eventNumber;
    QString eventName;   // "100m Freestyle", "4 x 100m Medley Relay"; empty when the file has no such event
    QString course;      // the course as the file names it ("LCM", "SCM20"); the session's, else the meet's
    TBSSwGender gender = bssgAny; // the event's, else the swimmer's or the relay's
    bool relay = false;
    QString lastName;    // a relay's own name, if it has one
    QString firstName;
    std::optional<int> birthYear;
    QString club;
    QString clubCode;
    std::optional<int> age; // under the age rule; none for a relay or when the dates are missing
    TBSSwTime time = BSSwNoTime;
    QString timeText;    // "1:02.37", "NT" for a swim without a time, empty when the file gives none
    QString status;      // the file's status; for a swim in a course no table knows, "course " and its name
    std::optional<int> filePoints;
    // Per table, in the order scored with; none where the swim gets no points (a status, no time, an
    // unknown course or stroke).
    std::vector<std::optional<int32_t>> points;
};
