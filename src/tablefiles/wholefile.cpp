/*
 * Writes a table file through BSWriteFileWhole after making its folder, turning either failure
 * into a named line-0 problem that carries the path and, for a failed write, the reason.
 */
#include "tablefiles/wholefile_p.h"

#include "base/wholefile.h"

#include <QDir>
#include <QFileInfo>

bool WriteTableFileWhole(const QString &path, const QByteArray &bytes, TTableProblem *error)
{
    TTableProblem problem;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        problem = TableProblem(0, TTableMessage::FolderNotMade, {path});
    } else {
        QString reason;
        if (BSWriteFileWhole(path, bytes, &reason))
            return true;
        problem = TableProblem(0, TTableMessage::CannotWrite, {path, reason});
    }
    // error may be null; the caller then learns only that the write failed.
    if (error)
        *error = problem;
    return false;
}
