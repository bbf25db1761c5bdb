#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writing a file as a whole: the new content goes to a file beside the target, is flushed and synced,
// and takes the target's place only when every byte has reached the disk. A failure (a full disk, a
// file-size limit, a missing folder) leaves the target as it was, or absent when it did not exist.
//
// Qt's QSaveFile alone is not enough: its commit() does not notice a write that failed while the last
// buffered bytes were flushed and would put a cut-off file in place of the old one. These functions
// check the flush on its own.

// Writes the bytes as the whole content of the file. Answers false and sets *reason (the system's
// words, such as "File too large") when the file could not be written.
bool BSWriteFileWhole(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Writes everything the open source device holds from its current position as the whole content of the
// file, in pieces, so a large file is never held in memory at once. A read error of the source fails
// as a write error does.
bool BSCopyToFileWhole(QIODevice &source, const QString &path, QString *reason = nullptr);

// Lets write fill the file as it makes the content, for content too large to gather first; write answers
// false, with the reason set, when it gives up or a write failed. The file takes the target's place only
// when write succeeded and every byte has reached the disk.
bool BSWriteFileWholeWith(const QString &path, const std::function<bool(QIODevice &file, QString &reason)> &write,
                          QString *reason = nullptr);
