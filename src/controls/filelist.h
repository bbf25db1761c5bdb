#pragma once

#include <QString>
#include <QStringList>

// The text of a file edit field: one path, or several names separated by ";" that are relative to a
// start folder. Folders are written with "/" and, when not empty, end in "/".

// The folder with a trailing "/"; empty stays empty.
QString WithTrailingSlash(const QString &folder);

// The number of non-empty parts of the text separated by ";".
int FileListCount(const QString &text);
// File i (from 0): with one part, that part trimmed (a full path); with several, startDir followed by the
// trimmed part i + 1 (empty parts skipped). Empty when there is no such part.
QString FileListName(const QString &text, const QString &startDir, int index);

// What a file dialog's choice writes into the field: the new start folder (the folder of the first file,
// with a trailing "/") and the text: the full path for one file, otherwise the files without the start
// folder, joined by "; ".
struct TChosenFiles {
    QString startDir;
    QString text;
};
TChosenFiles ChosenFilesText(const QStringList &files);

// A filter of pairs "description|pattern|description|pattern" as the name filters of a file dialog:
// "Graphic files (*.gif;*.bmp)|*.gif;*.bmp" becomes "Graphic files (*.gif *.bmp)"; "*.*" matches every
// file, also names without a dot. A pair without pattern is dropped; an empty filter gives no filters.
QStringList FileDialogNameFilters(const QString &filter);
