/*
 * Reads at most one byte more than MaxTableFileSize, which shows that a file is too large without
 * reading all of it; each failure is reported as a line-0 problem naming the path.
 */
#include "tablefiles/filebytes.h"

#include "points/tablefolders.h"

#include <QFile>

std::optional<QByteArray> ReadUserFileBytes(const QString &path, TTableProblems *problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems->append(TableProblem(0, TTableMessage::CannotRead, {path, file.errorString()}));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(MaxTableFileSize + 1);
    // A read error after a successful open is reported the same way as a failed open.
    if (file.error() != QFileDevice::NoError) {
        problems->append(TableProblem(0, TTableMessage::CannotRead, {path, file.errorString()}));
        return std::nullopt;
    }
    if (bytes.size() > MaxTableFileSize) {
        problems->append(TableProblem(0, TTableMessage::TooLarge, {path, int(MaxTableFileSize / (1024 * 1024))}));
        return std::nullopt;
    }
    return bytes;
}
