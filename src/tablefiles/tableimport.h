#pragma once

#include "tablefiles/basetimescsv.h"
#include "tablefiles/tabletextwriter.h"

#include <QByteArray>
#include <QString>

// Turning a user's CSV list of base times into a table file (see basetimescsv.h for the list).

struct TTableImportOptions {
    TTableHeader header;
    TEventNames names; // the event names the list may use besides table keys
    QString outputPath; // empty: the file of the ID in the user's table folder
};

// An import read and ready to be written, or the problems that keep it from being written.
struct TTableImport {
    TBaseTimeList list; // the rows that read well, for a preview
    TTableProblems problems;
    QString tableText;  // empty while there are problems
    QString outputPath; // the file the table goes to
    bool written = false;

    bool Usable() const { return problems.isEmpty(); }
};

// The user's table folder, the last one the table folders are searched in: "Mirevo/tables" in
// $XDG_DATA_HOME (by default ~/.local/share).
QString UserTableFolder();
// The file name of a table file of that ID: "<ID>.txt".
QString TableFileName(int32_t id);

// Reads the list and builds the table text; writes nothing. sourceName names the list in the text's
// comment (a file name); empty for none.
TTableImport PrepareTableImport(const QByteArray &csv, const TTableImportOptions &options,
                                const QString &sourceName = {});
// The same for a file.
TTableImport PrepareTableImportFile(const QString &csvPath, const TTableImportOptions &options);
// Writes a prepared import whole; the file it replaces stays as it was until the new one is complete.
// Writes nothing when the import has problems. A failure to write is added to its problems.
void WriteTableImport(TTableImport &import);
// Prepares and writes in one step.
TTableImport ImportTableCsv(const QString &csvPath, const TTableImportOptions &options);
