#pragma once

#include "points/pointtableclass.h"

#include <QString>
#include <QStringList>

#include <functional>

class TBSSwPointTableController;

// Table files: table texts in *.txt files whose header also carries "ID=" (a whole number above 0).
// Federations renew their tables every year; such files are registered after the built-in tables and
// behave exactly like them.

// Files larger than this are not read as tables.
inline constexpr qint64 MaxTableFileSize = 16 * 1024 * 1024;

// The folders searched, in order: "tables" in the program's folder, then "Mirevo/tables" in the user's
// data folder ($XDG_DATA_HOME, by default ~/.local/share).
QStringList DefaultTableFolders(const QString &programFolder);

// The header's ID when it is a whole number from 1 to 2147483647, else 0.
int32_t ReadTableID(const QString &text);

// Reads a table file into a table class; null with the reason in *error when the file cannot be read.
// The class's ID is the header's ID (0 when it has none).
TBSSwPointTableClassRef LoadTableFile(const QString &path, QString *error);

// What became of a table file offered to a repository.
enum class TTableFileUse {
    Added,        // a table of its own, new in the repository
    Replaced,     // took the place of the table the same file had given before
    FillsBuiltIn, // supplies the base times of a built-in table shipped without them
    Skipped,      // not used; the warning says why
};

// Offers a table file to the repository. A file whose ID no table has adds its table. A file whose ID is
// that of a built-in table without base times supplies that table's base times: the table keeps its
// header and its place (TBSSwTextPointTableClass::Filling). The file a table came from may be offered
// again and replaces it. A file that cannot be read, has no valid ID, or whose ID another table has (a
// built-in one with base times, or one from another file) is skipped: *warning (when given) gets one line
// naming the file and the reason.
TTableFileUse AddTableFile(TBSSwPointTableController &controller, const QString &path, QString *warning = nullptr);

// Takes the table of a table file out of the repository: a built-in table whose base times the file
// supplied goes back to its own header and base times (none), any other table is removed. False, and
// nothing changes, when the ID's table comes from no file.
bool DropTableFile(TBSSwPointTableController &controller, int32_t id);

// The built-in table a table file may supply base times for: the class itself when it is carried in the
// program and holds no base time; null otherwise.
std::shared_ptr<const TBSSwBaseTimesPointTableClass> FillableBuiltIn(const TBSSwPointTableClassRef &cls);

// The file a table of the repository comes from; empty for a built-in table without a file.
QString TableFileOf(const TBSSwPointTableClass &cls);

// True when both name the same file (relative to the current folder, also through a link).
bool SameTableFile(const QString &a, const QString &b);

// Offers the *.txt files of each folder in file-name order, folder after folder (AddTableFile): warn gets
// the line of each file skipped. Folders that do not exist are passed over. Returns the number of files
// used, built-in tables filled included.
int RegisterTableFolders(TBSSwPointTableController &controller, const QStringList &folders,
                         const std::function<void(const QString &)> &warn);
