/*
 * Converts between a file field's text and its file names. The text is split on ";" into trimmed,
 * non-empty parts: a single part is a full path, and several parts are names under a start folder.
 * ChosenFilesText builds that form from a dialog's choice, and FileDialogNameFilters turns the
 * "description|pattern" filter into the dialog's name filters.
 */
#include "controls/filelist.h"

#include <QFileInfo>

namespace {

QStringList nonEmptyParts(const QString &text)
{
    QStringList parts;
    // Parts that are empty or hold only blanks are skipped, so "a.txt; ;b.txt;" gives two parts.
    for (const QString &part : text.split(u';')) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    return parts;
}

} // namespace

QString WithTrailingSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

int FileListCount(const QString &text)
{
    return int(nonEmptyParts(text).size());
}

QString FileListName(const QString &text, const QString &startDir, int index)
{
    const QStringList parts = nonEmptyParts(text);
    if (index < 0 || index >= parts.size())
        return QString();
    if (parts.size() == 1)
        return parts.first();
    return WithTrailingSlash(startDir) + parts.at(index);
}

TChosenFiles ChosenFilesText(const QStringList &files)
{
    TChosenFiles chosen;
    // No files gives an empty start folder and an empty text.
    if (files.isEmpty())
        return chosen;
    chosen.startDir = WithTrailingSlash(QFileInfo(files.first()).path());
    if (files.size() == 1) {
        chosen.text = files.first();
        return chosen;
    }
    QStringList names;
    for (QString file : files)
        names.append(file.remove(chosen.startDir));
    chosen.text = names.join(QStringLiteral("; "));
    return chosen;
}

QStringList FileDialogNameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList fields = filter.split(u'|');
    // The loop steps over pairs, so a trailing description with no pattern field after it is
    // dropped.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : fields.at(i + 1).split(u';', Qt::SkipEmptyParts))
            patterns.append(pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : pattern.trimmed());
        if (patterns.isEmpty())
            continue;
        // The dialog reads the patterns from the last parentheses, so a description that shows them
        // already gets them again in the dialog's form.
        QString description = fields.at(i).trimmed();
        const qsizetype open = description.lastIndexOf(u'(');
        // open > 0 keeps a description that begins with "(" whole.
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}
