/*
 * Implements the file path object's queries and actions on the local file system. Existence, date
 * and size come from QFileInfo, and the lock and creation probes use POSIX open, flock and unlink.
 * Files are started through the desktop or as programs, and can be copied or moved to another
 * path. Most queries first check for an empty path or a missing file and answer a neutral value
 * (false, 0, an invalid date). Derived paths such as the folder or another extension come back as
 * new objects; self() returns this object as IBSFile when nothing would change.
 */
#include "base/files_p.h"

#include "base/osservices.h"
#include "base/wholefile.h"
#include "base/wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// shared_from_this yields a const pointer to the managed base; the const is cast away and the
// pointer is cast to IBSFile, so the result shares ownership with existing references. The object
// must already be owned by a shared pointer.
BSRef<IBSFile> TBSFile::self() const
{
    return std::dynamic_pointer_cast<IBSFile>(std::const_pointer_cast<TBSManagedInterface>(shared_from_this()));
}

BSRef<IBSDirectory> TBSFile::Directory() const
{
    // An empty path gives NewDirectory of an empty name, which resolves to the default base
    // folder.
    if (m_path.isEmpty())
        return NewDirectory(QString());
    const qsizetype slash = m_path.lastIndexOf(QLatin1Char('/'));
    // Covers both a root-level file and a path without any slash: "/etc" has slash 0 and gives
    // "/", no slash gives -1 and also "/", and "/home/a/b.txt" gives "/home/a".
    return BSNew<TBSDirectory>(slash <= 0 ? QStringLiteral("/") : m_path.left(slash));
}

QString TBSFile::DirPath() const
{
    const qsizetype slash = m_path.lastIndexOf(QLatin1Char('/'));
    // Unlike Directory, the trailing slash is kept: "/home/a/b.txt" gives "/home/a/", and a path
    // without a slash gives an empty string.
    return slash < 0 ? QString() : m_path.left(slash + 1);
}

bool TBSFile::Exists() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    return info.exists() && !info.isDir();
}

bool TBSFile::IsReadOnly() const
{
    if (m_path.isEmpty() || QFileInfo(m_path).isDir())
        return true;
    // A failure to open read-write counts as read-only, and so does a failed non-blocking
    // exclusive flock. Closing the descriptor releases the probe lock at once; flock only detects
    // other flock holders.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

bool TBSFile::Open(const QString &parameters, const BSRef<IBSDirectory> &directory)
{
    if (m_path.isEmpty())
        return false;
    // The launched program runs in the given folder, or else in the file's own folder.
    const QString folder = directory ? directory->FullName() : Directory()->FullName();
    return BSOpenDocument(m_path, parameters, folder);
}

bool TBSFile::Run(const QString &parameters, bool visible)
{
    if (!Exists())
        return false;
    // The parameters are split with QProcess::splitCommand quoting rules; RunAndWait differs only
    // in the last argument.
    return BSRunProgram(m_path, QProcess::splitCommand(parameters), visible, false);
}

bool TBSFile::RunAndWait(const QString &parameters, bool visible)
{
    if (!Exists())
        return false;
    return BSRunProgram(m_path, QProcess::splitCommand(parameters), visible, true);
}

QDateTime TBSFile::Date() const
{
    if (!Exists())
        return {};
    return QFileInfo(m_path).lastModified();
}

int64_t TBSFile::Size() const
{
    if (!Exists())
        return 0;
    return QFileInfo(m_path).size();
}

bool TBSFile::SameFile(const BSRef<IBSPath> &other) const
{
    if (!other)
        return false;
    const QString otherPath = other->UNCName();
    if (otherPath == UNCName())
        return true;
    // Canonical paths are compared only when both files exist, because a missing file has an empty
    // canonical path and two missing files would otherwise compare equal.
    const QFileInfo mine(m_path), theirs(otherPath);
    // Two names of one file (through links) are the same file.
    return !m_path.isEmpty() && !otherPath.isEmpty() && mine.exists() && theirs.exists()
        && mine.canonicalFilePath() == theirs.canonicalFilePath();
}

bool TBSFile::CanCreate() const
{
    if (m_path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(m_path);
    const QFileInfo info(m_path);
    // A folder at the path can never become this file.
    if (info.isDir())
        return false;
    if (info.exists()) {
        // Opening for writing without truncation leaves the content and the dates as they are.
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    // O_EXCL: never take over (and then delete) a file that appeared in the meantime.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    // The answer is whether the probe file could be removed again, so a probe file left behind
    // counts as failure.
    return ::unlink(name.constData()) == 0;
}

bool TBSFile::HasKind(int kind) const
{
    // For fkNone only a file without an extension matches; otherwise the kind's table entry serves
    // as a case-insensitive wildcard pattern against the extension, and an unknown kind (empty
    // entry) never matches.
    if (kind == fkNone)
        return Extension().isEmpty();
    const QString entry = BSFileKindExtension(kind);
    return !entry.isEmpty() && BSWildcardMatch(entry, Extension(), Qt::CaseInsensitive);
}

BSRef<IBSFile> TBSFile::WithKind(int kind) const
{
    const QString extension = BSFileKindExtension(kind);
    if (extension.isEmpty())
        return self();
    return WithExtension(extension);
}

BSRef<IBSFile> TBSFile::WithExtension(const QString &extension) const
{
    if (m_path.isEmpty())
        return self();
    // The stem drops the current extension with its dot, so "/a/b.txt" with ".csv" gives
    // "/a/b.csv", and a file without an extension just gets it appended.
    const QString stem = m_path.left(m_path.size() - Extension().size());
    return NewFile(stem + extension);
}

namespace {

// The file a copy or move to target writes: inside target when it is a folder.
QString targetFileName(const BSRef<IBSPath> &target, const QString &name)
{
    // A null target or one with an empty name gives an empty destination, which callers treat as
    // failure.
    if (!target || target->FullName().isEmpty())
        return {};
    // Either the object's own flag or an existing folder on disk makes the target a folder;
    // "/tmp/x" and the name "b.txt" give "/tmp/x/b.txt".
    if (target->IsDirectory() || QFileInfo(target->FullName()).isDir())
        return target->DirPath() + name;
    return target->FullName();
}

} // namespace

bool TBSFile::CopyTo(const BSRef<IBSPath> &target) const
{
    const QString destination = targetFileName(target, Name());
    if (destination.isEmpty() || !Exists())
        return false;
    const QFileInfo destinationInfo(destination);
    if (destinationInfo.isDir())
        return false;
    // Copying a file onto itself, directly or through a link, is refused, as writing the
    // destination would destroy the source.
    if (destinationInfo.exists()
        && QFileInfo(m_path).canonicalFilePath() == destinationInfo.canonicalFilePath())
        return false;

    QFile source(m_path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // A failed copy never costs the old target.
    if (!BSCopyToFileWhole(source, destination))
        return false;
    // The source's permissions are carried over after the content is written; the result of
    // setting them does not affect the answer.
    QFile::setPermissions(destination, source.permissions());
    return true;
}

bool TBSFile::MoveTo(const BSRef<IBSPath> &target)
{
    const QString destination = targetFileName(target, Name());
    // A dangling symbolic link does not "exist" for QFileInfo::exists, so it is checked separately
    // to keep the rename from replacing the link.
    if (destination.isEmpty() || !Exists() || QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        return false;
    return QFile::rename(m_path, destination);
}
