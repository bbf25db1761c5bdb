/*
 * Builds the program's application object from the version values, the command line and a project
 * configuration file, and builds the current user from that object. TBSApplication's constructor
 * picks the configuration file in this order: a "-CONFIG" argument naming an existing file, else
 * the single or user-chosen ".ini" in the configuration folder, else the program's own settings
 * file. It then reads aliases, admins and the error file from that file and hands the paths to the
 * crash hook. TBSUser reads its name through the application and opens its per-user settings only
 * on first use. BSApplication and BSUser keep one object each in file-level references, and a
 * cancelled choice records an exit code that makes later calls throw until ResetBSConfiguration
 * clears it.
 */
#include "config/bsconfig.h"

#include "base/standardfolders.h"
#include "config/bssystem.h"
#include "config/bsui.h"
#include "config/crashhook.h"
#include "i18n/bslanguage.h"
#include "settings/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Section holding the program's own keys (ProjectName, ConfigDirectory, ProjectAdmins, ErrorFile,
// UserOverride, ActiveLanguage) in the settings files read here.
const QString QuelvarSection = QStringLiteral("Quelvar");

// Process-wide objects, made on the first call of BSApplication and BSUser; ResetBSConfiguration
// empties both.
BSRef<TBSApplication> g_application;
BSRef<TBSUser> g_user;

// Splits a key path into its parent and its last part ("Software\Quelvar" -> "Software", "Quelvar").
void splitKeyPath(const QString &keyPath, QString &parent, QString &last)
{
    // Both "\" and "/" separate parts and empty parts vanish, so "Software//Quelvar\" still gives
    // "Software" and "Quelvar"; an empty path gives two empty strings.
    QStringList parts = keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    last = parts.isEmpty() ? QString() : parts.takeLast();
    // The parent is rebuilt with "\" whatever separator the input used.
    parent = parts.join(QLatin1Char('\\'));
}

// Falls back to "Name" only when "ProjectName" is missing or empty.
QString projectNameOf(const BSRef<IBSSection> &quelvar)
{
    const QString name = quelvar->ReadString(QStringLiteral("ProjectName"), QString());
    return name.isEmpty() ? quelvar->ReadString(QStringLiteral("Name"), QString()) : name;
}

// The file in the folder whose name equals name without regard to case; null when there is none.
BSRef<IBSFile> fileInAnyCase(const BSRef<IBSDirectory> &folder, const QString &name)
{
    // Lists the folder on disk so "bsconfig.INI" still matches "BSConfig.ini"; with several
    // matches differing in case, the first in the listing wins.
    const QDir dir(folder->FullName());
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder->File(entry);
    }
    return {};
}

} // namespace

// --- TBSConfigAbstract -------------------------------------------------------------------------------

BSRef<IBSSection> TBSConfigAbstract::GetSection(const QString &name)
{
    return Settings()->GetSection(name);
}

void TBSConfigAbstract::SetSection(const QString &name, const BSRef<IBSSection> &source)
{
    Settings()->SetSection(name, source);
}

BSRef<IBSStringList> TBSConfigAbstract::SectionNames() const
{
    return Settings()->SectionNames();
}

// --- project configuration files ---------------------------------------------------------------------

QList<TBSProjectConfig> FindProjectConfigs(const BSRef<IBSDirectory> &folder)
{
    QList<TBSProjectConfig> configs;
    // A null or missing folder yields an empty list rather than an error.
    if (!folder || !folder->Exists())
        return configs;
    QDir dir(folder->FullName());
    dir.setNameFilters({QStringLiteral("*.ini")});
    // Without QDir::CaseSensitive the pattern matches ".INI" as well.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::Readable);
    // Sorting the listing by name first gives files with equal project names a fixed order, which
    // stable_sort below keeps.
    dir.setSorting(QDir::Name);
    for (const QString &entry : dir.entryList()) {
        const BSRef<IBSFile> file = folder->File(entry);
        // A copy in memory: looking at a file never writes it.
        const QString name = projectNameOf(OpenIniSettings(file, true)->GetSection(QuelvarSection));
        // Files whose "Quelvar" section names no project are skipped.
        if (!name.isEmpty())
            configs << TBSProjectConfig{file, name};
    }
    // QString's operator< compares code units, so "Zeta" sorts before "beta".
    std::stable_sort(configs.begin(), configs.end(),
                     [](const TBSProjectConfig &a, const TBSProjectConfig &b) { return a.name < b.name; });
    return configs;
}

// --- program end ------------------------------------------------------------------------------------

namespace {

// Set by the default exitProgram just before it throws; read by RequestedProgramEnd and
// BSApplication.
std::optional<int> g_requestedEnd;

} // namespace

std::optional<int> RequestedProgramEnd()
{
    return g_requestedEnd;
}

// --- TBSApplication ----------------------------------------------------------------------------------

TBSApplication::TBSApplication(TBSApplicationSetup setup)
    : m_setup(std::move(setup))
{
    // Falls back to the running program's arguments only when a QCoreApplication exists; otherwise
    // the list stays empty and CommandLineValue finds nothing.
    if (m_setup.arguments.isEmpty() && QCoreApplication::instance())
        m_setup.arguments = QCoreApplication::arguments();
    if (!m_setup.exitProgram)
        m_setup.exitProgram = [](int code) {
            // Recording the code before throwing makes BSApplication throw again on later calls,
            // even if this exception is caught somewhere.
            g_requestedEnd = code;
            throw EBSProgramEnd(code);
        };
    // Must run before the prefix is built, because ProjectName reads m_configuration.
    loadProjectConfiguration();
    // For example, title "Foo 1" and project "My/Proj" give "$$$qvr_Foo 1_My/Proj", which becomes
    // "$$$qvr_foo1_myproj" after blanks and slashes are removed and the text is lower-cased.
    QString prefix = QStringLiteral("$$$qvr_%1_%2").arg(ProductTitle(), ProjectName());
    // A "/" of the project name would lead the temporary files out of the temp folder.
    prefix.remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
    SetTempFilePrefix(prefix.toLower());
}

TBSApplication::~TBSApplication() = default;

QString TBSApplication::ProductTitle() const
{
    return m_setup.version.ProductTitle();
}

QString TBSApplication::BuildText() const
{
    return m_setup.version.BuildText();
}

bool TBSApplication::IsDebugBuild() const
{
    return m_setup.version.IsDebugBuild;
}

QString TBSApplication::CompanyName() const
{
    return m_setup.version.CompanyName;
}

QString TBSApplication::ProductGroup() const
{
    return m_setup.version.EffectiveProductGroup();
}

QString TBSApplication::RegistryRoot() const
{
    // ShowErrorAndExit ends the process through the UI's ExitProcess, so a missing company or
    // group normally stops here before any path is built.
    if (CompanyName().isEmpty())
        BSUI().ShowErrorAndExit(QStringLiteral("Versionsinfo: CompanyName fehlt!"), 1);
    else if (ProductGroup().isEmpty())
        BSUI().ShowErrorAndExit(QStringLiteral("Versionsinfo: ProductGroup/ProductName fehlt!"), 1);
    // For example, company "Acme" and group "Tools" give "Software\Acme\Tools".
    return QStringLiteral("Software\\") + CompanyName() + QLatin1Char('\\') + ProductGroup();
}

QString TBSApplication::UserRegistryPath() const
{
    // Read from the project configuration, so every user of one project shares the same subkey.
    const QString sub = m_configuration->GetSection(QuelvarSection)->ReadString(QStringLiteral("UserProjectRegistryPath"),
                                                                                QString());
    return sub.isEmpty() ? RegistryRoot() : RegistryRoot() + QLatin1Char('\\') + sub;
}

QString TBSApplication::CommandLineValue(const QString &switchName, const QString &defaultValue) const
{
    const QStringList &args = m_setup.arguments;
    // Starts at 1 to skip the program and stops one short of the end, since a switch needs a
    // following value. With {"prog","/config","a.ini"} and "CONFIG" it returns "a.ini"; a trailing
    // "-config" with no value gives the default.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        const QString &arg = args.at(i);
        if ((arg.startsWith(QLatin1Char('-')) || arg.startsWith(QLatin1Char('/')))
            && arg.mid(1).compare(switchName, Qt::CaseInsensitive) == 0)
            return args.at(i + 1);
    }
    return defaultValue;
}

BSRef<IBSDirectory> TBSApplication::ConfigDirectory() const
{
    // Computed once and cached in the mutable member, so later changes to BSConfig.ini are not
    // seen.
    if (!m_configDirectory) {
        const BSRef<IBSDirectory> programFolder = SpecialDirectory(sdProgram);
        m_configDirectory = programFolder;
        const BSRef<IBSFile> bsConfig = fileInAnyCase(programFolder, QStringLiteral("BSConfig.ini"));
        if (bsConfig) {
            // Opened as an in-memory copy, as in FindProjectConfigs, so reading it never writes
            // the file.
            const QString folder = OpenIniSettings(bsConfig, true)
                                       ->GetSection(QuelvarSection)
                                       ->ReadString(QStringLiteral("ConfigDirectory"), QString());
            // A relative folder lies below the program's folder.
            if (!folder.isEmpty())
                m_configDirectory = NewDirectory(folder, programFolder);
        }
    }
    return m_configDirectory;
}

QString TBSApplication::ProjectName() const
{
    return projectNameOf(m_configuration->GetSection(QuelvarSection));
}

QString TBSApplication::UserAlias(const QString &userName) const
{
    // Returns the name unchanged when it has no alias entry.
    return m_userAliases->ContainsName(userName) ? m_userAliases->ValueOf(userName) : userName;
}

BSRef<IBSSection> TBSApplication::registryRootValues() const
{
    // Used to remember the last chosen project under the registry root.
    return RegistryKeyValues(RegistryRoot());
}

BSRef<IBSFile> TBSApplication::chooseConfigFile()
{
    const BSRef<IBSDirectory> folder = ConfigDirectory();
    const QList<TBSProjectConfig> configs = FindProjectConfigs(folder);
    // Exactly one project file is taken without asking the user.
    if (configs.size() == 1)
        return configs.first().file;
    if (configs.isEmpty()) {
        // The usual installation: the program's own settings file serves as the project configuration.
        const QString ownName = ProgramPaths().programName() + QStringLiteral(".ini");
        // Fallback order: "<program>.ini" in the configuration folder (any case), then the
        // settings file of ProgramPaths, but the latter only when the configuration folder is the
        // program's own folder.
        if (const BSRef<IBSFile> own = fileInAnyCase(folder, ownName))
            return own;
        const QString settingsFile = ProgramPaths().settingsFileName();
        if (folder->FullName() == SpecialDirectory(sdProgram)->FullName() && QFileInfo::exists(settingsFile))
            return NewFile(settingsFile);
        return {};
    }

    QStringList names;
    for (const TBSProjectConfig &config : configs)
        names << config.name;
    const BSRef<IBSSection> lastChoice = registryRootValues();
    // The last stored project is passed so the dialog can offer it first.
    const int chosen = BSUI().ChooseConfiguration(ProductGroup(),
                                                  lastChoice->ReadString(QStringLiteral("ProjectName"), QString()), names);
    // A cancel (-1) or any out-of-range answer ends the program; with the default exitProgram this
    // throws, so the return is not reached.
    if (chosen < 0 || chosen >= configs.size()) {
        m_setup.exitProgram(0);
        return {};
    }
    // Written only after a valid choice, so a cancel keeps the previous project.
    lastChoice->WriteString(QStringLiteral("ProjectName"), configs.at(chosen).name);
    return configs.at(chosen).file;
}

void TBSApplication::loadProjectConfiguration()
{
    BSRef<IBSFile> file;
    // A relative path resolves against the current working folder, not the configuration folder; a
    // path that does not exist is ignored and the usual choice runs.
    const QString given = CommandLineValue(QStringLiteral("CONFIG"), QString());
    if (!given.isEmpty()) {
        file = NewFile(given, NewDirectory(QDir::currentPath()));
        if (!file->Exists())
            file.reset();
    }
    if (!file)
        file = chooseConfigFile();

    m_configFile = file;
    m_configuration = file ? OpenIniSettings(file) : OpenIniSettings(BSRef<IBSFile>());
    m_userAliases = m_configuration->GetSection(QStringLiteral("UserAliases"))->Values();
    m_projectAdmins = NewStringList();
    const QString admins = m_configuration->GetSection(QuelvarSection)->ReadString(QStringLiteral("ProjectAdmins"), QString());
    // Lower-cased so it matches TBSUser's lower-cased name; " Alpha, BETA ,," gives "alpha" and
    // "beta".
    for (const QString &admin : admins.toLower().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = admin.trimmed();
        if (!name.isEmpty())
            m_projectAdmins->Add(name);
    }

    const BSRef<IBSDirectory> folder = ConfigDirectory();
    const QString errorFile = m_configuration->GetSection(QuelvarSection)->ReadString(QStringLiteral("ErrorFile"), QString());
    const QString errorName = ProgramPaths().programName() + QStringLiteral(".err");
    // Order: an explicit ErrorFile, relative to the configuration folder; then, for an installed
    // copy whose configuration folder is the program folder, the state folder; else
    // "<program>.err" in the configuration folder.
    if (!errorFile.isEmpty())
        m_errorFile = NewFile(errorFile, folder);
    else if (ProgramPaths().isInstalledCopy() && folder->FullName() == SpecialDirectory(sdProgram)->FullName())
        m_errorFile = NewFile(ProgramPaths().stateFolder() + QLatin1Char('/') + errorName); // never into an installed copy
    else
        m_errorFile = folder->File(errorName);
    // Tells the crash hook where reports go and which configuration file to name in them.
    TBSCrashHook::SetErrorFile(m_errorFile);
    TBSCrashHook::SetConfigFile(m_configFile);
}

// --- TBSUser -----------------------------------------------------------------------------------------

TBSUser::TBSUser(BSRef<TBSApplication> application)
    : m_application(std::move(application))
{
    // GetSection here goes to the application's settings, so the override comes from the project
    // configuration.
    QString name = m_application->GetSection(QuelvarSection)->ReadString(QStringLiteral("UserOverride"), QString());
    if (name.isEmpty())
        name = TBSSystem::UserName();
    // The alias is looked up with the name as found; only the result is lowered, to compare with
    // the lowered ProjectAdmins.
    m_userName = m_application->UserAlias(name).toLower();
    m_isWindowsAdmin = TBSSystem::IsAdmin();
    m_isProjectAdmin = m_application->ProjectAdmins()->Contains(m_userName);
    TBSCrashHook::SetUserName(m_userName);
}

BSRef<IBSSettings> TBSUser::UserSettings() const
{
    // Opened on the first call, with the application passed along for its values.
    if (!m_userSettings)
        m_userSettings = OpenRegistrySettings(m_application->UserRegistryPath(), m_application);
    return m_userSettings;
}

// --- process-wide objects ----------------------------------------------------------------------------

BSRef<TBSApplication> BSApplication()
{
    // Once an end was requested, every later call throws again, so no new application is built
    // after a cancelled start.
    if (g_requestedEnd)
        throw EBSProgramEnd(*g_requestedEnd);
    if (!g_application)
        g_application = BSNew<TBSApplication>();
    return g_application;
}

BSRef<TBSUser> BSUser()
{
    // Making the user also makes the application when needed, so a cancelled start surfaces here
    // too.
    if (!g_user)
        g_user = BSNew<TBSUser>(BSApplication());
    return g_user;
}

void ResetBSConfiguration()
{
    // The user goes first because it holds a reference to the application.
    g_user.reset();
    g_application.reset();
    g_requestedEnd.reset();
}

BSRef<IBSSection> RegistryKeyValues(const QString &keyPath)
{
    QString parent;
    QString last;
    splitKeyPath(keyPath, parent, last);
    // For example, "Software\Quelvar" opens the store at "Software" and reads its section
    // "Quelvar".
    return OpenRegistrySettings(parent)->GetSection(last);
}

void InstallUserLanguageReader()
{
    // The lambda calls BSUser() each time the language is read, so the user is made, or
    // EBSProgramEnd is thrown, at that moment rather than at installation.
    SetActiveLanguageReader([](int defaultValue) {
        return BSUser()->GetSection(QuelvarSection)->ReadInteger(QStringLiteral("ActiveLanguage"), defaultValue);
    });
}
