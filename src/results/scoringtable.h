#pragma once

#include "points/pointtable.h"
#include "points/pointtableclass.h"

#include <QString>

#include <optional>
#include <vector>

class TBSSwPointTableController;

// A point table a result file is scored with: the label of its column ("3000" gives "points_3000"), its
// name for heads and lists ("FINA Point Scoring 2004"), its short name for narrow column titles ("FINA
// 2004"), and the class its objects are made of. The tables come
// from the program's repository or from a table file; whoever scores passes them in.
struct TScoringTable {
    QString label;
    QString name;
    QString shortName;
    TBSSwPointTableClassRef cls;

    // A new object of the table, set to the course. The scorer keeps one object per table and course, so
    // no swim moves the course under another.
    BSRef<IBSSwPoints> Open(TBSSwCourse course) const;
};

// The repository's table with that identifier, labelled with it; nothing when the repository has none.
// The table keeps the class the repository holds now, also when the table is replaced later.
std::optional<TScoringTable> OpenScoringTable(const TBSSwPointTableController &tables, int32_t id);

// The table of a table file, labelled with the ID of its header, or with the file's name without folder
// and extension when the header has none; nothing, with the reason in *error, when the file is no table.
std::optional<TScoringTable> OpenScoringTableFile(const QString &path, QString *error);

// Makes the labels unique in their order: a label already taken gets "_2", "_3", ... so that every table
// has a column of its own.
void MakeScoringLabelsUnique(std::vector<TScoringTable> &tables);
