#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole of the file, creating its folder when needed. The bytes go to a new file
// beside it that takes the old file's place only once it is complete and on disk, so a failure (a full
// disk, a folder that cannot be written) leaves the old file as it was and no part of the new one.
// False with the reason in *error when it fails.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error);
