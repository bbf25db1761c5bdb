#pragma once

#include <QString>
#include <QStringList>

// What the print dialog's file outputs need without widgets: file dialog filters, extensions, the
// start folder and the check of the output folder.

// The file dialog's name filters for a filter text written as "Name|pattern|Name|pattern" ("All files
// (*.*)|*.*|PDF - files (*.pdf)|*.pdf"): one "Name (patterns)" entry per pair, where "*.*" means every
// file. A name that already shows its patterns keeps them, with "*.*" written as "*".
QStringList FileDialogFilters(const QString &filterText);

// The file name with its last extension replaced by extension (which starts with "."; one is added when
// missing): "report.txt" gives "report.pdf", "report" gives "report.pdf". Folders are left alone.
QString ChangeFileExtension(const QString &fileName, const QString &extension);

// The folder to start a file dialog in for a stored path: the stored folder (or the folder of a stored
// file) when it exists; otherwise, and for a path with a drive letter ("c:\", which the settings hold
// before the first choice), the fallback.
QString FileDialogStartFolder(const QString &stored, bool storedIsFolder, const QString &fallback);

// The folder a file dialog starts in when no stored folder serves: the documents folder when it exists,
// else the home folder.
QString FileDialogDefaultFolder(const QString &documents, const QString &home);

// Where a save dialog starts for a stored path: the folder of FileDialogStartFolder, and as file name the
// stored file's name (a stored file, not a folder, not "c:\"), else the proposed name.
struct TFileDialogStart {
    QString folder;
    QString fileName;
};
TFileDialogStart FileDialogStart(const QString &stored, bool storedIsFolder, const QString &proposedName,
                                 const QString &fallback);

// A title made fit to be a file name: characters that a file name cannot hold or that shells and other
// systems trip over (/ \ : * ? " < > |) become "-", surrounding blanks and dots go; "Report" when nothing
// is left.
QString FileNameFromTitle(const QString &title);

// The folder a file output would be written into when that folder does not exist; empty when it does.
// File outputs never create folders: a mistyped folder is refused rather than made.
QString MissingOutputFolder(const QString &fileName);

// What the print dialog says about a missing output folder: the folder, a line break and numbered text
// G 107 ("Path not valid !").
QString MissingOutputFolderText(const QString &folder);
