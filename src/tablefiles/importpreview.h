#pragma once

#include "tablefiles/basetimelist.h"

#include <QString>

#include <optional>
#include <vector>

class TBSSwPointTableController;

// What an import shows before it writes: the rows it read, in the words of the list, and the ID and
// name it suggests.

// One row of the list as read: its line and its values as the list exporter writes them.
struct TImportPreviewRow {
    int line = 0;
    QString pool;   // "50m", "any"
    QString gender; // "men", "any"
    QString ages;   // "20-24"; "-29" up to 29, "90-" 90 and over; empty for every age
    QString event;  // the table key, "100_FR"
    QString time;   // "48.30"
    QString time2;  // empty when there is none
};

// The rows of the list in its order: section by section, each event of a section.
std::vector<TImportPreviewRow> ImportPreviewRows(const TBaseTimeList &list);

// The ID an import suggests: the table selected in a list of tables when a file may give it base times
// (a built-in table without them, or a table from a file in the user's table folder); else the number
// the CSV file is named after ("1005.csv") when no other table has it; else the first ID from 7001 up
// that no table has.
int32_t SuggestedImportId(const TBSSwPointTableController &tables, std::optional<int32_t> selected,
                          const QString &csvPath, const QString &userFolder);

// The name a new table gets at first: the CSV file's name without its extension.
QString SuggestedTableName(const QString &csvPath);
