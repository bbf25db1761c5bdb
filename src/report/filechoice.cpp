/*
 * Helpers for the print dialog's file outputs that work only on strings and the file system. They
 * turn a pipe-separated filter text into Qt name filters, swap extensions, choose a dialog's start
 * folder and proposed name from a stored path, make a title usable as a file name and check that
 * an output folder exists. FileDialogStart builds on FileDialogStartFolder and the same
 * drive-letter test, so both set aside a foreign or empty stored path in the same way.
 */
#include "report/filechoice.h"

#include "i18n/language.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QStringList FileDialogFilters(const QString &filterText)
{
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList filters;
    // Name and pattern are read as pairs; a trailing name without patterns is dropped, so
    // "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString name = parts.at(i).trimmed();
        // "All files (*.*)" shows its patterns already: Qt reads them from the parentheses.
        static const QRegularExpression shown(QStringLiteral("\\s*\\([^()]*\\)$"));
        // "All files (*.*)" with pattern "*.*" becomes "All files (*)": the name loses its own
        // parentheses and gets the rewritten patterns.
        name.remove(shown);
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters;
}

QString ChangeFileExtension(const QString &fileName, const QString &extension)
{
    const QString ext = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The dot must come after at least one character of the last path segment: "dir/.hidden" and
    // "a.b/c" get the extension appended rather than replaced.
    if (dot > slash + 1)
        return fileName.left(dot) + ext;
    return fileName + ext;
}

namespace {

// A path of the other system ("c:\", the default before the first choice), or nothing.
bool isForeignOrEmpty(const QString &stored)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return stored.trimmed().isEmpty() || drive.match(stored).hasMatch();
}

} // namespace

QString FileDialogStartFolder(const QString &stored, bool storedIsFolder, const QString &fallback)
{
    if (isForeignOrEmpty(stored))
        return fallback;
    // A stored file that no longer exists still serves when its folder exists.
    const QString folder = storedIsFolder ? stored : QFileInfo(stored).absolutePath();
    return QDir(folder).exists() ? folder : fallback;
}

QString FileDialogDefaultFolder(const QString &documents, const QString &home)
{
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : home;
}

TFileDialogStart FileDialogStart(const QString &stored, bool storedIsFolder, const QString &proposedName,
                                 const QString &fallback)
{
    TFileDialogStart start{FileDialogStartFolder(stored, storedIsFolder, fallback), proposedName};
    if (!storedIsFolder && !isForeignOrEmpty(stored)) {
        const QString name = QFileInfo(stored).fileName();
        // A stored path ending in "/" has no file name, so the proposed name stays.
        if (!name.isEmpty())
            start.fileName = name;
    }
    return start;
}

QString FileNameFromTitle(const QString &title)
{
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString name = title;
    name.replace(unfit, QStringLiteral("-"));
    static const QRegularExpression ends(QStringLiteral("^[\\s.]+|[\\s.]+$"));
    name.remove(ends);
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

QString MissingOutputFolder(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    return QFileInfo(folder).isDir() ? QString() : folder;
}

QString MissingOutputFolderText(const QString &folder)
{
    return QDir::toNativeSeparators(folder) + QStringLiteral("\r\n") + Language().GetText(QStringLiteral("G"), 107);
}
