#pragma once

#include "tablefiles/basetimelist.h"
#include "tablefiles/tableproblem.h"

#include <QString>
#include <QStringList>

#include <vector>

// A look at a table text with a user's eyes: what its sections hold, and what in it the point tables
// would silently pass over or read otherwise than meant.

// One base-time section of the text.
struct TTableCheckSection {
    int line = 0;     // the line of its "[...]"
    QString name;     // as written
    TBSSwCourse course = bsscAny;
    TBSSwGender gender = bssgAny;
    TBaseTimeAges ages;
    int eventLines = 0;    // lines of event keys
    int baseTimes = 0;     // of them with a first time
    int secondTimes = 0;   // of them with a second time
    QStringList emptyKeys; // keys of the lines without a value, in order
};

struct TTableCheck {
    int32_t id = 0; // the header's ID; 0 when it has none that reads
    QString name;
    QString version;
    QString formula; // the keyword the table computes with
    std::vector<TTableCheckSection> sections;
    // What makes the table unusable: no base time at all, a key that is no event key, a value that is no
    // time or reads as another one, a section name the tables read otherwise than written, two sections
    // of one pool and gender whose ages overlap (or a section for every pool or gender that hides the
    // ages of a later one), a section or key given twice, a line that is not read, an ID that does not
    // read, a second time not slower than the first in a RUDOLPH table.
    TTableProblems problems;
    // What a user should know besides: no ID, an unknown formula, a header key that is not read, second
    // times in a table whose formula does not use them. Lines without a value are listed per section.
    TTableProblems notes;

    bool Usable() const { return problems.isEmpty(); }
    int BaseTimeCount() const;
};

TTableCheck CheckTableText(const QString &text);
// The same for a file; a file that cannot be read is a problem of line 0.
TTableCheck CheckTableFile(const QString &path);

// The check in English lines: the table, its sections with their events, problems and notes, and
// whether it is usable.
QStringList TableCheckReport(const TTableCheck &check);
