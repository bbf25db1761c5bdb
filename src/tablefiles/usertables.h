#pragma once

#include "tablefiles/importtarget.h"
#include "tablefiles/tabledatastate.h"
#include "tablefiles/tableimport.h"

#include <QByteArray>
#include <QString>

class TBSSwPointTableController;

// The user's table files and the repository that lists them: a CSV list imported into it, a table taken
// out of it again. What the tables window does, without widgets; the command line prepares and writes the
// same imports.

// Reads the list for the target (ResolveImportTarget) and builds the table text; writes nothing. The
// target's problems come first, then the list's.
TTableImport PrepareTargetImport(const TImportTarget &target, const QByteArray &csv, const TEventNames &names,
                                 const QString &sourceName = {});
// The same for a CSV file; a file that cannot be read is a problem of line 0.
TTableImport PrepareTargetImportFile(const TImportTarget &target, const QString &csvPath, const TEventNames &names);

// Writes a prepared import whole, then offers its file to the repository (AddTableFile), so the table is
// listed at once: a new table, the replaced one, or the built-in table it fills. False, with the reason
// added to the import's problems, when it has problems, cannot be written or its file is not used.
bool CommitTargetImport(TBSSwPointTableController &tables, TTableImport &import);

// Whether the table comes from a file in the user's table folder, which the user may remove.
bool IsUserTable(const TTableDataState &state);

// Removes a table that comes from a file in the user's table folder: deletes the file and takes the
// table out of the repository; a built-in table whose base times the file supplied is listed again
// without them. False, with the reason in *error (line 0), when the table comes from no user file or the
// file cannot be deleted; nothing changes then.
bool RemoveUserTable(TBSSwPointTableController &tables, int32_t id, const TTableLocations &locations,
                     TTableProblem *error);
