/*
 * Wraps QProcess, QFile and QDir to start programs, capture a program's output line by line,
 * delete paths or name patterns, and hand folders and documents to the desktop via xdg-open. Each
 * function answers with a bool, and none keeps state. BSDeleteFiles expands a pattern in the last
 * path component and passes each matching file to BSDeletePath.
 */
#include "base/osservices.h"

#include "base/wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool BSRunProgram(const QString &program, const QStringList &arguments, bool visible, bool wait,
                  const QString &workingFolder)
{
    Q_UNUSED(visible);
    if (program.isEmpty())
        return false;
    // A detached program is never watched, so only its start is reported.
    if (!wait)
        return QProcess::startDetached(program, arguments, workingFolder);
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    // With forwarded channels the child writes straight to this program's own output, so nothing
    // collects in QProcess buffers while waiting.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return false;
    // The exit code is not looked at: true means only that the program started.
    process.waitForFinished(-1);
    return true;
}

bool BSRunAndCapture(const QString &program, const QStringList &arguments,
                     const std::function<void(const QString &)> &onLine)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // With stdin on the null device, a program that reads input sees its end instead of blocking.
    // Stderr is discarded, so only stdout is split into lines.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return false;

    QByteArray pending;
    // Hands each complete line in pending to onLine and keeps the unfinished tail. With atEnd the
    // tail goes out as a last line. For example, pending "a\r\nb" delivers "a" and keeps "b".
    auto deliver = [&](bool atEnd) {
        qsizetype lf;
        while ((lf = pending.indexOf('\n')) >= 0) {
            QByteArray line = pending.left(lf);
            pending.remove(0, lf + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            if (onLine)
                onLine(QString::fromLocal8Bit(line));
        }
        if (atEnd && !pending.isEmpty()) {
            if (pending.endsWith('\r'))
                pending.chop(1);
            if (onLine)
                onLine(QString::fromLocal8Bit(pending));
            pending.clear();
        }
    };
    // Read until the output closes (waitForReadyRead fails once the program has ended and nothing is left).
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        // Blocks only when nothing is buffered. A failed wait means the output has closed.
        if (process.bytesAvailable() == 0 && !process.waitForReadyRead(-1))
            break;
        pending += process.readAllStandardOutput();
        deliver(false);
    }
    // Output that arrived after the loop's last read is collected before the final delivery.
    pending += process.readAllStandardOutput();
    deliver(true);
    // A program that closed its output but keeps running gets 5000 ms to end. After that it is
    // killed and reported as failed.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(-1);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool BSDeletePath(const QString &path, bool toRecycleBin)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // QFileInfo reports a dangling symlink as not existing, so links are checked separately and
    // still removed. A path that is really absent counts as already gone.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A path that cannot go to the trash stays: the caller asked for a way back.
    if (toRecycleBin) {
        // Without the data folder the trash cannot be made there (and would be made in the current
        // directory instead).
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (data.isEmpty() || !QDir().mkpath(data))
            return false;
        return QFile::moveToTrash(path);
    }
    // A symlink to a folder is removed as the link itself; its target is never recursed into.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool BSDeleteFiles(const QString &path, bool toRecycleBin)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Only the last component can be a pattern; wildcards in folder components are taken literally
    // by info.dir().
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return BSDeletePath(path, toRecycleBin);

    const QDir folder = info.dir();
    bool allGone = true;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() || !BSFileNameMatch(name, entry.fileName()))
            continue;
        // allGone starts true, so a pattern that matches nothing answers true.
        if (!BSDeletePath(entry.filePath(), toRecycleBin))
            allGone = false;
    }
    return allGone;
}

bool BSExplore(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

bool BSOpenDocument(const QString &file, const QString &parameters, const QString &folder)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return false;
    // An executable is started directly, with its parameters split like a shell command line.
    // Other files go to xdg-open, which is not given the parameters.
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(file, QProcess::splitCommand(parameters), folder);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {file}, folder);
}
