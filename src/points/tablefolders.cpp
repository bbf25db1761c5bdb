/*
 * Reads table files from folders, up to a size limit, and offers them to a
 * TBSSwPointTableController. A file becomes a new table, a reload of the table the same file gave
 * before, or the base times of a built-in table that has none. AddTableFile makes that choice,
 * RegisterTableFolders calls it for each *.txt file, and DropTableFile reverses it. A text class's
 * Fills records the built-in class it fills. That decides whether a reload or drop restores the
 * built-in class or adds or removes a table of its own.
 */
#include "points/tablefolders.h"

#include "base/initext.h"
#include "base/visibletext.h"
#include "points/controller.h"
#include "points/tabletext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

namespace {

// The header's ID as written, for messages.
QString headerID(const QString &text)
{
    return TBSIniText::parse(text).value(QStringLiteral("Header"), QStringLiteral("ID"));
}

int32_t idOfValue(const QString &value)
{
    // Base 10 only. "12" gives 12, while "0", "-3", "3000000000" and "12a" all give 0, which
    // callers treat as having no ID.
    bool ok = false;
    const qlonglong id = value.toLongLong(&ok, 10);
    return ok && id >= 1 && id <= std::numeric_limits<int32_t>::max() ? int32_t(id) : 0;
}

// Text read from the file, or a null string with the reason in *error.
QString readTableFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return {};
    }
    // Rejects oversized files by reported size before reading anything; with the limit of 16 MB
    // the message says "larger than 16 MB".
    if (file.size() > MaxTableFileSize) {
        *error = QStringLiteral("is larger than %1 MB").arg(MaxTableFileSize / (1024 * 1024));
        return {};
    }
    // Reads at most one byte past the limit, so a file whose reported size was wrong still fails
    // the second size check without being read whole.
    const QByteArray bytes = file.read(MaxTableFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return {};
    }
    if (bytes.size() > MaxTableFileSize) {
        *error = QStringLiteral("is larger than %1 MB").arg(MaxTableFileSize / (1024 * 1024));
        return {};
    }
    QString text = DecodeTableText(bytes);
    // A null decode result becomes an empty, non-null string, because callers take a null string
    // as a read failure.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

} // namespace

QStringList DefaultTableFolders(const QString &programFolder)
{
    QStringList folders;
    // An empty program folder adds nothing; with no data location either, the list is empty.
    if (!programFolder.isEmpty())
        folders << programFolder + QStringLiteral("/tables");
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty())
        folders << dataHome + QStringLiteral("/Mirevo/tables");
    return folders;
}

int32_t ReadTableID(const QString &text)
{
    return idOfValue(headerID(text));
}

TBSSwPointTableClassRef LoadTableFile(const QString &path, QString *error)
{
    QString reason;
    const QString text = readTableFile(path, &reason);
    if (text.isNull()) {
        if (error)
            *error = reason;
        return {};
    }
    // The ID is 0 when the header has no valid one; this only builds the class and registers
    // nothing.
    return std::make_shared<TBSSwTextPointTableClass>(ReadTableID(text), text, path);
}

namespace {

QString displayName(const TBSSwPointTableClass &cls)
{
    // Trimming drops the joining space when Name or Version is empty.
    return (cls.Name() + QLatin1Char(' ') + cls.Version()).trimmed();
}

} // namespace

std::shared_ptr<const TBSSwBaseTimesPointTableClass> FillableBuiltIn(const TBSSwPointTableClassRef &cls)
{
    // A class from a file is never fillable, even without base times, so one file cannot fill
    // another file's table.
    if (dynamic_cast<const TBSSwTextPointTableClass *>(cls.get()))
        return {};
    auto builtIn = std::dynamic_pointer_cast<const TBSSwBaseTimesPointTableClass>(cls);
    // Base times are checked by creating a table object, which parses the whole table text; for a
    // missing resource Create throws.
    if (!builtIn || HasBaseTimes(*builtIn->Create()))
        return {};
    return builtIn;
}

TTableFileUse AddTableFile(TBSSwPointTableController &controller, const QString &path, QString *warning)
{
    const auto skip = [&path, warning](const QString &reason) {
        if (warning)
            *warning = BSVisibleLine(QStringLiteral("table file %1 skipped: %2").arg(path, reason));
        return TTableFileUse::Skipped;
    };
    QString reason;
    const QString text = readTableFile(path, &reason);
    // Read reasons begin "cannot be read" or "is larger", hence the "it " prefix.
    if (text.isNull())
        return skip(QStringLiteral("it ") + reason);
    const QString idText = headerID(text);
    const int32_t id = idOfValue(idText);
    if (id == 0)
        return skip(idText.isEmpty() ? QStringLiteral("its header has no ID= line")
                                     : QStringLiteral("ID=%1 is not a whole number above 0").arg(idText));
    const TBSSwPointTableClassRef taken = controller.FindClass(id);
    if (!taken) {
        controller.Register(std::make_shared<TBSSwTextPointTableClass>(id, text, path));
        return TTableFileUse::Added;
    }
    const auto *takenFile = dynamic_cast<const TBSSwTextPointTableClass *>(taken.get());
    // Reloading the same file keeps its role: a file that filled a built-in table fills it again
    // with the new text.
    if (takenFile && SameTableFile(takenFile->ResourceName(), path)) {
        if (takenFile->Fills())
            controller.Replace(TBSSwTextPointTableClass::Filling(takenFile->Fills(), text, path));
        else
            controller.Replace(std::make_shared<TBSSwTextPointTableClass>(id, text, path));
        return TTableFileUse::Replaced;
    }
    // Reached only when the ID is taken by something other than this same file; only a built-in
    // table without base times accepts it.
    if (const auto builtIn = FillableBuiltIn(taken)) {
        controller.Replace(TBSSwTextPointTableClass::Filling(builtIn, text, path));
        return TTableFileUse::FillsBuiltIn;
    }
    // Example message: "ID 7 is already taken by Name Version", plus the filling file's path when
    // the taken table is a filled built-in.
    QString message = QStringLiteral("ID %1 is already taken by %2").arg(id).arg(displayName(*taken));
    if (takenFile && takenFile->Fills())
        message += QStringLiteral(", whose base times come from %1").arg(takenFile->ResourceName());
    return skip(message);
}

bool DropTableFile(TBSSwPointTableController &controller, int32_t id)
{
    const TBSSwPointTableClassRef cls = controller.FindClass(id);
    const auto *file = dynamic_cast<const TBSSwTextPointTableClass *>(cls.get());
    if (!file)
        return false;
    // Restores the built-in class the file filled, rather than removing the ID.
    if (file->Fills())
        return controller.Replace(file->Fills());
    // Reached only for a table from a file that fills nothing.
    return controller.Remove(id);
}

QString TableFileOf(const TBSSwPointTableClass &cls)
{
    // A file class's resource name is the path it was loaded from.
    const auto *file = dynamic_cast<const TBSSwTextPointTableClass *>(&cls);
    return file ? file->ResourceName() : QString();
}

bool SameTableFile(const QString &a, const QString &b)
{
    // An empty path never matches, not even another empty one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Cleaned absolute paths match files that do not exist: "a/../t.txt" and "t.txt" in the same
    // current folder are equal.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    // Canonical paths resolve links but are empty for missing files, so two missing files never
    // match here.
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

int RegisterTableFolders(TBSSwPointTableController &controller, const QStringList &folders,
                         const std::function<void(const QString &)> &warn)
{
    int used = 0;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (folder.isEmpty() || !dir.exists())
            continue;
        // Unreadable files are listed too, so that they are reported rather than passed over in silence.
        const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &name : files) {
            QString warning;
            // A file whose ID came from an earlier folder or file is skipped, so the first file
            // found for an ID keeps it.
            if (AddTableFile(controller, dir.filePath(name), &warning) == TTableFileUse::Skipped)
                warn(warning);
            else
                ++used;
        }
    }
    return used;
}
