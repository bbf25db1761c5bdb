#pragma once

#include "points/pointtableclass.h"

#include <QString>

#include <vector>

class TBSSwPointTableController;

// Where each table comes from and how much it holds: what a user needs to see that a table answers 0
// because it has no base times, and where its file is.

enum class TTableOrigin {
    BuiltIn,     // carried in the program
    ShippedFile, // a table file in the program's "tables" folder
    UserFile,    // a table file in the user's table folder
    OtherFile,   // a table file from anywhere else
};

// "built-in", "shipped file", "user file", "file".
QString TableOriginText(TTableOrigin origin);

// The two table folders a table file may come from.
struct TTableLocations {
    QString shippedFolder; // "tables" in the program's folder
    QString userFolder;    // "Mirevo/tables" in the user's data folder
};

// The locations DefaultTableFolders searches for a program in that folder.
TTableLocations DefaultTableLocations(const QString &programFolder);

struct TTableDataState {
    int32_t id = 0;
    QString name; // name and version, as the table list shows it
    // Where the table file lies (BuiltIn when there is none). A built-in table whose base times come
    // from a file has fillsBuiltIn set and the origin of that file.
    TTableOrigin origin = TTableOrigin::BuiltIn;
    bool fillsBuiltIn = false;
    QString path;       // the table file; empty for a built-in table without one
    int sections = 0;   // base-time sections
    int baseTimes = 0;  // event lines with a first base time, over all sections
    int secondTimes = 0;

    bool HasBaseTimes() const { return baseTimes > 0; }
};

// Where the table comes from in words: "built-in", "user file PATH", "built-in, base times from user file
// PATH".
QString TableOriginDescription(const TTableDataState &state);

// One line of a table list that shows the data state: ID, name, origin (with the path of a file) and the
// number of base times, separated by tabs: "3000\tFINA Point Scoring 2004\tbuilt-in\t134 base times".
QString TableDataStateLine(const TTableDataState &state);

// The data state of one table class; reads the table once.
TTableDataState TableDataState(const TBSSwPointTableClass &cls, const TTableLocations &locations);
// The data state of every table of the registry, in the order of its table list (sorted by name).
std::vector<TTableDataState> TableDataStates(const TBSSwPointTableController &controller,
                                             const TTableLocations &locations);
