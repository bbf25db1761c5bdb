#include "base/wholefile.h"

#include <QFile>
#include <QSaveFile>

#include <functional>

#include <sys/stat.h>

namespace {

// Writes all bytes. A write that stops short is tried again with the rest: it either goes on (a short
// write that was only interrupted) or fails at once and then says why; Qt knows no reason for a write
// that stopped halfway ("Unknown error").
bool writeAll(QFileDevice &file, const char *data, qint64 size, QString &why)
{
    for (qint64 done = 0; done < size;) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0) {
            why = file.errorString();
            return false;
        }
        done += n;
    }
    return true;
}

// Writes out what the file still buffers; a second try after a failure gives the reason, as above.
bool flushAll(QFileDevice &file, QString &why)
{
    if (file.flush() || file.flush())
        return true;
    why = file.errorString();
    return false;
}

// Whether the path names something that is not a file to replace but takes the bytes as they come: a
// named pipe, a terminal, /dev/stdout, /dev/null. A file beside it put in its place would take it away
// (and as root, replace a device node).
bool isStreamTarget(const QString &path)
{
    struct stat target {};
    return ::stat(QFile::encodeName(path).constData(), &target) == 0 && !S_ISREG(target.st_mode)
           && !S_ISDIR(target.st_mode);
}

// Writes into a stream target as it is: there is nothing to keep or to replace.
bool writeStream(const QString &path, const std::function<bool(QFileDevice &, QString &)> &writeContent,
                 QString &why)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
        return false;
    }
    return writeContent(file, why) && flushAll(file, why);
}

// Opens a save file on the path, lets writeContent fill it and puts it in place. writeContent answers
// false with the reason set when it could not write everything.
bool writeWhole(const QString &path, const std::function<bool(QFileDevice &, QString &)> &writeContent,
                QString *reason)
{
    QString why;
    if (isStreamTarget(path)) {
        const bool written = writeStream(path, writeContent, why);
        if (reason)
            *reason = written ? QString() : why;
        return written;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
    } else if (!writeContent(file, why) || !flushAll(file, why)) {
        // The last buffered bytes are written by the flush; commit() would not notice a failure there
        // and would put a cut-off file in place of the old one.
        file.cancelWriting();
    } else if (!file.commit()) {
        // commit() syncs the new file to disk before it takes the old one's place.
        why = file.errorString();
    } else {
        if (reason)
            reason->clear();
        return true;
    }
    if (reason)
        *reason = why;
    return false;
}

} // namespace

bool BSWriteFileWhole(const QString &path, const QByteArray &bytes, QString *reason)
{
    return writeWhole(
        path, [&bytes](QFileDevice &file, QString &why) { return writeAll(file, bytes.constData(), bytes.size(), why); },
        reason);
}

bool BSCopyToFileWhole(QIODevice &source, const QString &path, QString *reason)
{
    return writeWhole(
        path,
        [&source](QFileDevice &file, QString &why) {
            char buffer[65536];
            for (;;) {
                const qint64 n = source.read(buffer, sizeof buffer);
                if (n == 0)
                    return true;
                if (n < 0) {
                    why = source.errorString();
                    return false;
                }
                if (!writeAll(file, buffer, n, why))
                    return false;
            }
        },
        reason);
}

namespace {

// The save file as the content writer sees it: every write is written whole (a short write tried again,
// as writeAll does), and a failed one leaves the system's reason in errorString().
class TWholeWrites : public QIODevice
{
public:
    explicit TWholeWrites(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        QString why;
        if (writeAll(m_file, data, size, why))
            return size;
        // A write that failed while Qt emptied its buffer knows no reason; the next try gives it.
        if (!m_file.flush())
            why = m_file.errorString();
        setErrorString(why);
        return -1;
    }

private:
    QFileDevice &m_file;
};

} // namespace

bool BSWriteFileWholeWith(const QString &path, const std::function<bool(QIODevice &file, QString &reason)> &write,
                          QString *reason)
{
    return writeWhole(
        path,
        [&write](QFileDevice &file, QString &why) {
            TWholeWrites device(file);
            return write(device, why);
        },
        reason);
}
