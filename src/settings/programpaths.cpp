/*
 * Works out where the program, its settings file, its per-user folders and its crash reports live,
 * from one process-wide TProgramPaths. Each getter derives its path again from the program file on
 * every call, so a setter takes effect at once. Three overrides hold the state: program file,
 * config folder and settings file, and each is empty when unused. setProgramFile also moves the
 * file layer's program folder, so the two stay in step. reset clears all three overrides through
 * that setter.
 */
#include "settings/programpaths.h"

#include "base/standardfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

TProgramPaths &ProgramPaths()
{
    // Built on first use; tests change it through the setters and put it back with reset.
    static TProgramPaths paths;
    return paths;
}

QString ReplaceExtension(const QString &path, const QString &ext)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Comparing positions keeps a dot in a folder name from counting: in "a.b/c" the dot (1) lies
    // before the slash (3), so ext is appended. With neither character present both are -1, so ext
    // is appended too.
    if (dot > slash)
        return path.left(dot) + ext;
    return path + ext;
}

bool IsFolderWritable(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The probe file is created inside the folder itself, so permissions and read-only mounts both
    // show up in the result. QTemporaryFile removes it again when it is destroyed.
    QTemporaryFile probe(folder + QStringLiteral("/.mirevo-probe-XXXXXX"));
    return probe.open();
}

QString TProgramPaths::programFile() const
{
    // The file layer's program folder is the same folder, so both resolve names alike.
    return m_programFile.isEmpty() ? BSProgramFile() : m_programFile;
}

QString TProgramPaths::programFolder() const
{
    return QFileInfo(programFile()).absolutePath();
}

QString TProgramPaths::programName() const
{
    const QString name = QFileInfo(programFile()).fileName();
    // An empty extension strips the extension: "mirevo.exe" becomes "mirevo".
    return ReplaceExtension(name, QString());
}

QString TProgramPaths::configFolder() const
{
    if (!m_configFolder.isEmpty())
        return m_configFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool TProgramPaths::isInstalledCopy() const
{
    return QFileInfo::exists(programFolder() + QLatin1Char('/') + programName() + QStringLiteral(".installed"));
}

bool TProgramPaths::programFolderWritable() const
{
    // The installed-copy check comes first, so a folder marked as installed is never probed at
    // all.
    return !isInstalledCopy() && IsFolderWritable(programFolder());
}

QString TProgramPaths::stateFolder() const
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty())
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    // Lower case here, while userFolder keeps the program name's own case.
    return stateHome + QLatin1Char('/') + programName().toLower();
}

QString TProgramPaths::userFolder() const
{
    return configFolder() + QLatin1Char('/') + programName();
}

QString TProgramPaths::settingsFileName() const
{
    if (!m_settingsFile.isEmpty())
        return m_settingsFile;
    const QString beside = programFolder() + QLatin1Char('/') + programName() + QStringLiteral(".INI");
    const QFileInfo file(beside);
    // The file next to the program is used when the folder may be written and the file is either
    // absent (it will be created) or writable itself. A read-only file in a writable folder still
    // sends the settings to the user's folder.
    if (programFolderWritable() && (!file.exists() || file.isWritable()))
        return beside;
    return userFolder() + QLatin1Char('/') + programName() + QStringLiteral(".INI");
}

QString TProgramPaths::settingsSeedFileName() const
{
    if (!m_settingsFile.isEmpty())
        return QString();
    const QString used = settingsFileName();
    const QString beside = programFolder() + QLatin1Char('/') + programName() + QStringLiteral(".INI");
    // No seed when the settings file is the one next to the program, or when nothing is shipped
    // there.
    if (used == beside || !QFileInfo::exists(beside))
        return QString();
    return beside;
}

QString TProgramPaths::registryFolder() const
{
    return userFolder() + QStringLiteral("/registry");
}

void TProgramPaths::setProgramFile(const QString &file)
{
    m_programFile = file;
    // An empty file name passes an empty folder on to the file layer as well.
    BSSetProgramFolder(file.isEmpty() ? QString() : QFileInfo(file).absolutePath());
}

void TProgramPaths::setConfigFolder(const QString &folder)
{
    m_configFolder = folder;
}

void TProgramPaths::setSettingsFileName(const QString &file)
{
    m_settingsFile = file;
}

void TProgramPaths::reset()
{
    // Goes through setProgramFile so the file layer's folder is reset too.
    setProgramFile(QString());
    m_configFolder.clear();
    m_settingsFile.clear();
}
