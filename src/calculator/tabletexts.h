#pragma once

#include "points/pointtable.h"
#include "tablefiles/importtarget.h"
#include "tablefiles/tabledatastate.h"
#include "tablefiles/tableimport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TLanguage;

// The texts of the tables window and of a table without base times, from the numbered texts of section
// S (114 to 135), and the problems of table files it shows, from the keyed section "TableFiles": GUI-free,
// so the window only shows them.

enum class TTablesText {
    NoBaseTimes = 114,     // "%s ships without base times; import them with File → Point tables…"
    ListColumns = 115,     // "ID;Table;Origin;Base times"
    Origins = 116,         // "built-in;shipped file;user file;file"
    FilledOrigin = 117,    // "built-in, base times from %s"
    BaseTimeCounts = 118,  // "no base times;1 base time;%d base times"
    SectionCounts = 119,   // "no sections;1 section;%d sections"
    PreviewColumns = 120,  // "Line;Pool;Gender;Ages;Event;Time;Time 2"
    NewTable = 121,        // "Adds the new table %d as %s."
    ReplacesFile = 122,    // "Replaces the table file %s."
    FillsBuiltIn = 123,    // "Gives the built-in %s its base times; the file is %s."
    Ready = 124,           // "%s in %s, no problems: ready to import."
    Problems = 125,        // "1 problem: ...;%d problems: ..."
    RemoveTable = 126,     // "Remove the table %s?\NIts file %s is deleted."
    RemoveBaseTimes = 127, // "Remove the base times of %s?\N..."
    CannotRemove = 128,    // "The table cannot be removed: %s"
    CsvFilter = 129,       // "CSV files (*.csv *.txt)|*.csv *.txt|All files (*)|*"
    ImportCaption = 130,   // "Import base times (CSV)"
    ExportCaption = 131,   // "Export base times (CSV)"
    Exported = 132,        // "The base times of %s were written to %s."
    NothingToExport = 133, // "%s has no base times to export."
    CannotWrite = 134,     // "The file cannot be written: %s"
    CannotMakeFolder = 135 // "The table folder %s cannot be made."
};

// The text, with the arguments filled in where it takes some.
QString TablesText(const TLanguage &catalogue, TTablesText text, const QVariantList &args = {});

// The one sentence that says the table holds no base time at all and how to add them, the table's short
// name in front; empty for a table with base times (or for no table).
QString NoBaseTimesNotice(const IBSSwPoints &table, const TLanguage &catalogue);

// Where the table comes from: "built-in", "user file /home/…/7001.txt", "built-in, base times from user
// file /home/…/1005.txt".
QString TableOriginLabel(const TTableDataState &state, const TLanguage &catalogue);
// "no base times", "1 base time", "134 base times"; the same for sections.
QString BaseTimeCountText(int count, const TLanguage &catalogue);
QString SectionCountText(int count, const TLanguage &catalogue);

// What the import would do when written: a new table, the file it replaces, or the built-in table it
// gives base times; empty while the target has problems.
QString ImportTargetText(const TImportTarget &target, const TLanguage &catalogue);
// Whether the import is ready, with what it holds, or how many problems keep it from being written.
QString ImportStateText(const TTableImport &import, const TLanguage &catalogue);

// The question before a user's table is removed with its file.
QString RemoveTableQuestion(const TTableDataState &state, const TLanguage &catalogue);

// A problem of a table file in the language loaded: its named message as the keyed catalogue's section
// "TableFiles" has it (a language file's [Data.TableFiles]), filled with its values, and its line in front
// as that section's OnLine says; the English text where the section has no translation and for a
// problem without a named message.
QString TableProblemText(const TTableProblem &problem);
// The problems sorted by line (line 0 first), each as TableProblemText.
QStringList TableProblemTexts(const TTableProblems &problems);
