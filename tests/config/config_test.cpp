// Application and user configuration: project files, the CONFIG switch, aliases, administrators, the
// error file, the user's settings and the per-user key store.
#include "base/standardfolders.h"
#include "config/bsconfig.h"
#include "config/bssystem.h"
#include "config/bsui.h"
#include "config/crashhook.h"
#include "i18n/bslanguage.h"
#include "i18n/bslanguageen.h"

#include "qstringprint.h"
#include "../settings/settingsfixture.h"
#include "exitguard.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The chooser's stand-in: records what it was asked and answers a fixed index.
class ChooserUI : public TBSUI
{
    Q_OBJECT

public:
    void ShowError(const QString &text) override { errors << text; }
    int ChooseConfiguration(const QString &group, const QString &last, const QStringList &names) override
    {
        // Counting calls lets tests prove that a single project, a settings file or the CONFIG
        // switch skips the chooser.
        ++calls;
        askedGroup = group;
        askedLast = last;
        askedNames = names;
        return answer;
    }

    // Static members outlive each application object, so one test can inspect what several
    // applications asked; SetUp resets them.
    static inline int answer = 0;
    static inline int calls = 0;
    static inline QString askedGroup, askedLast;
    static inline QStringList askedNames, errors;
    static inline QList<int> exitCodes;

protected:
    // Records the code and returns, so a failing version check does not end the test run and later
    // steps still execute.
    void ExitProcess(int code) override { exitCodes << code; }
};

// Thrown by the setup's exit hook so a cancelled choice unwinds into the test instead of ending
// the process.
struct CancelledChoice
{
    int code;
};

class ConfigTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Registration is cleared before ChooserUI is registered, since a second registration
        // while one exists is rejected.
        ResetUIRegistration();
        RegisterUIClass<ChooserUI>();
        ChooserUI::answer = 0;
        ChooserUI::calls = 0;
        ChooserUI::askedNames.clear();
        ChooserUI::askedLast.clear();
        ChooserUI::errors.clear();
        ChooserUI::exitCodes.clear();
        TBSCrashHook::Clear();
        // The crash hook and temp prefix are global, so they are cleared on both sides of each
        // test to keep one test's values from leaking into the next.
        SetTempFilePrefix(QString());
    }
    void TearDown() override
    {
        // The configuration is reset before the UI registration, while the UI class it was built
        // with is still registered.
        ResetBSConfiguration();
        ResetUIRegistration();
        TBSCrashHook::Clear();
        SetTempFilePrefix(QString());
        SettingsFixture::TearDown();
    }

    void writeIni(const QString &name, const QString &text) { writeBytes(path(name), text.toUtf8()); }
    void project(const QString &file, const QString &name, const QString &more = QString())
    {
        // Extra text goes after ProjectName inside the same [Quelvar] section unless it opens a
        // new section itself.
        writeIni(file, QStringLiteral("[Quelvar]\nProjectName=%1\n%2").arg(name, more));
    }

    BSRef<TBSApplication> makeApplication(const QStringList &args = {})
    {
        TBSApplicationSetup setup;
        // The first argument is the program path inside the test folder, so that folder is where
        // the project and settings files are looked for.
        setup.arguments = QStringList{path(QStringLiteral("mirevo"))} + args;
        setup.exitProgram = [](int code) { throw CancelledChoice{code}; };
        return BSNew<TBSApplication>(setup);
    }

    static QString fileOf(const BSRef<TBSApplication> &app)
    {
        // Null-safe: an application with no configuration file yields an empty string.
        return app->ConfigFile() ? app->ConfigFile()->FullName() : QString();
    }
};

TEST_F(ConfigTest, OneProjectFileIsTakenWithoutAsking)
{
    project(QStringLiteral("club.ini"), QStringLiteral("Swim Club"));
    // A file without a project name is not a candidate, so one candidate remains and no choice is
    // offered.
    writeIni(QStringLiteral("other.ini"), QStringLiteral("[Printer]\nCurrent=x\n")); // no project name
    const auto app = makeApplication();
    EXPECT_EQ(fileOf(app), path(QStringLiteral("club.ini")));
    EXPECT_EQ(app->ProjectName(), QStringLiteral("Swim Club"));
    EXPECT_EQ(ChooserUI::calls, 0);
}

TEST_F(ConfigTest, NameStandsInForProjectName)
{
    // Without ProjectName the Name key is taken as the project name.
    writeIni(QStringLiteral("club.ini"), QStringLiteral("[Quelvar]\nName=Old Club\n"));
    const auto app = makeApplication();
    EXPECT_EQ(fileOf(app), path(QStringLiteral("club.ini")));
    EXPECT_EQ(app->ProjectName(), QStringLiteral("Old Club"));
}

TEST_F(ConfigTest, NoProjectFileAndNoSettingsFileGivesAnEmptyConfiguration)
{
    const auto app = makeApplication();
    EXPECT_EQ(app->ConfigFile(), nullptr);
    EXPECT_EQ(app->ProjectName(), QString());
    // With no file, reads fall back to the caller's default instead of failing.
    EXPECT_EQ(app->GetSection(QStringLiteral("Quelvar"))->ReadString(QStringLiteral("ErrorFile"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(app->ProjectAdmins()->Count(), 0);
    // An unknown alias maps to the name it was given.
    EXPECT_EQ(app->UserAlias(QStringLiteral("anna")), QStringLiteral("anna"));
    EXPECT_EQ(TBSCrashHook::ConfigFile(), QString());
}

TEST_F(ConfigTest, NoProjectFileTakesTheProgramsOwnSettingsFile)
{
    // The settings file named after the program is used when no project file exists, and the alias
    // lookup ignores case: "ANNA" finds the key anna.
    writeIni(QStringLiteral("mirevo.INI"), QStringLiteral("[Windows]\nTFMain=1,2,3,4,0\n[UserAliases]\nanna=Anna B\n"));
    const auto app = makeApplication();
    EXPECT_EQ(fileOf(app), path(QStringLiteral("mirevo.INI")));
    EXPECT_EQ(app->UserAlias(QStringLiteral("ANNA")), QStringLiteral("Anna B"));
    EXPECT_EQ(ChooserUI::calls, 0);
}

TEST_F(ConfigTest, TwoProjectFilesAreOfferedSortedWithTheLastChoicePreselected)
{
    project(QStringLiteral("b.ini"), QStringLiteral("B"));
    project(QStringLiteral("a.ini"), QStringLiteral("A"));
    {
        // Names are offered sorted, so ["A", "B"]; index 1 picks B, whose file is b.ini even
        // though it was written first.
        ChooserUI::answer = 1;
        const auto app = makeApplication();
        EXPECT_EQ(ChooserUI::askedNames, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(ChooserUI::askedGroup, QStringLiteral("Mirevo"));
        EXPECT_EQ(ChooserUI::askedLast, QString());
        EXPECT_EQ(fileOf(app), path(QStringLiteral("b.ini")));
    }
    // The choice is remembered in the user's key store and offered next time.
    EXPECT_EQ(RegistryKeyValues(QStringLiteral("Software\\Tarvo Software\\Mirevo"))
                  ->ReadString(QStringLiteral("ProjectName"), QString()),
              QStringLiteral("B"));
    // On the second run the stored "B" is passed as the preselection, and index 0 now picks a.ini.
    ChooserUI::answer = 0;
    const auto again = makeApplication();
    EXPECT_EQ(ChooserUI::askedLast, QStringLiteral("B"));
    EXPECT_EQ(fileOf(again), path(QStringLiteral("a.ini")));
    EXPECT_EQ(ChooserUI::calls, 2);
}

TEST_F(ConfigTest, EqualNamesKeepTheirOrderAndUpperCaseSortsFirst)
{
    project(QStringLiteral("x1.ini"), QStringLiteral("same"));
    project(QStringLiteral("x2.ini"), QStringLiteral("same"));
    project(QStringLiteral("x3.ini"), QStringLiteral("Zebra"));
    // Sorting compares case-sensitively, so "Zebra" (upper-case Z) precedes "same"; the sort is
    // stable, so the two equal names keep the order x1.ini, x2.ini.
    const QList<TBSProjectConfig> configs = FindProjectConfigs(NewDirectory(m_dir.path()));
    ASSERT_EQ(configs.size(), 3);
    EXPECT_EQ(configs.at(0).name, QStringLiteral("Zebra"));
    EXPECT_EQ(configs.at(1).file->Name(), QStringLiteral("x1.ini"));
    EXPECT_EQ(configs.at(2).file->Name(), QStringLiteral("x2.ini"));
}

TEST_F(ConfigTest, CancelledChoiceEndsTheProgramWithCodeZero)
{
    project(QStringLiteral("a.ini"), QStringLiteral("A"));
    project(QStringLiteral("b.ini"), QStringLiteral("B"));
    // An answer of -1 means the user cancelled; the program ends with code 0 through the setup's
    // exit hook.
    ChooserUI::answer = -1;
    try {
        makeApplication();
        FAIL() << "the program went on";
    } catch (const CancelledChoice &c) {
        EXPECT_EQ(c.code, 0);
    }
}

// Without a test's own way out, a cancelled choice unwinds to the program's main instead of ending the
// process at once; later requests for the configuration end the same way without asking again.
TEST_F(ConfigTest, CancelledChoiceUnwindsToMain)
{
    project(QStringLiteral("a.ini"), QStringLiteral("A"));
    project(QStringLiteral("b.ini"), QStringLiteral("B"));
    ChooserUI::answer = -1;
    const ExitGuard guard;
    // Before any cancellation no program end is requested.
    EXPECT_FALSE(RequestedProgramEnd());
    try {
        BSApplication();
        FAIL() << "the program went on";
    } catch (const EBSProgramEnd &end) {
        EXPECT_EQ(end.ExitCode(), 0);
    }
    // The request is recorded with code 0, which is distinct from the no-request state checked
    // just before.
    EXPECT_EQ(RequestedProgramEnd(), 0);
    EXPECT_THROW(BSUser(), EBSProgramEnd);
    // One chooser call: BSUser re-raises the recorded end without showing the chooser again.
    EXPECT_EQ(ChooserUI::calls, 1);
    ResetBSConfiguration();
    // Resetting the configuration also clears the recorded end.
    EXPECT_FALSE(RequestedProgramEnd());
}

TEST_F(ConfigTest, ConfigSwitchInAnyCaseNamesTheFile)
{
    project(QStringLiteral("a.ini"), QStringLiteral("A"));
    project(QStringLiteral("b.ini"), QStringLiteral("B"));
    project(QStringLiteral("elsewhere.cfg"), QStringLiteral("Elsewhere"));
    // The switch is matched with either prefix and in any case, and the next argument names the
    // file; the unrelated "-x" before it does not disturb the match.
    for (const QString &option : {QStringLiteral("-CONFIG"), QStringLiteral("/config"), QStringLiteral("-Config")}) {
        const auto app = makeApplication({QStringLiteral("-x"), option, path(QStringLiteral("elsewhere.cfg"))});
        EXPECT_EQ(fileOf(app), path(QStringLiteral("elsewhere.cfg"))) << option.toStdString();
        EXPECT_EQ(app->ProjectName(), QStringLiteral("Elsewhere"));
    }
    EXPECT_EQ(ChooserUI::calls, 0);
}

TEST_F(ConfigTest, ConfigSwitchWithoutAnExistingFileIsIgnored)
{
    project(QStringLiteral("a.ini"), QStringLiteral("A"));
    // The switch as the last argument has no file.
    EXPECT_EQ(fileOf(makeApplication({QStringLiteral("-CONFIG")})), path(QStringLiteral("a.ini")));
    // A file that does not exist: the folder is searched.
    EXPECT_EQ(fileOf(makeApplication({QStringLiteral("-CONFIG"), path(QStringLiteral("missing.ini"))})),
              path(QStringLiteral("a.ini")));
}

// A switch's value is the argument after it; "-last" is the final argument and so yields the
// default, and the program path is not read as a switch.
TEST_F(ConfigTest, CommandLineValue)
{
    const auto app = makeApplication({QStringLiteral("/Lang"), QStringLiteral("de"), QStringLiteral("-last")});
    EXPECT_EQ(app->CommandLineValue(QStringLiteral("LANG"), QStringLiteral("x")), QStringLiteral("de"));
    EXPECT_EQ(app->CommandLineValue(QStringLiteral("last"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(app->CommandLineValue(QStringLiteral("mirevo"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST_F(ConfigTest, BSConfigNamesTheConfigurationFolder)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("projects"));
    // BSConfig.ini beside the program points to a configuration folder given relative to the
    // program folder, so here.ini in the program folder is no longer a candidate.
    writeIni(QStringLiteral("BSConfig.ini"), QStringLiteral("[Quelvar]\nConfigDirectory=projects\n"));
    project(QStringLiteral("here.ini"), QStringLiteral("Here"));
    project(QStringLiteral("projects/there.ini"), QStringLiteral("There"));
    const auto app = makeApplication();
    EXPECT_EQ(app->ConfigDirectory()->FullName(), path(QStringLiteral("projects")));
    EXPECT_EQ(fileOf(app), path(QStringLiteral("projects/there.ini")));
    // The default error file lies in the configuration folder.
    EXPECT_EQ(app->ErrorFile()->FullName(), path(QStringLiteral("projects/mirevo.err")));
}

TEST_F(ConfigTest, ErrorFileAndConfigurationGoToTheCrashReports)
{
    // A relative ErrorFile is taken relative to the configuration folder, so logs/club.err becomes
    // a path inside the test folder.
    project(QStringLiteral("club.ini"), QStringLiteral("Club"), QStringLiteral("ErrorFile=logs/club.err\n"));
    const auto app = makeApplication();
    // Building the application hands both the configuration file and the error file to the crash
    // hook.
    EXPECT_EQ(TBSCrashHook::ConfigFile(), path(QStringLiteral("club.ini")));
    EXPECT_EQ(TBSCrashHook::ErrorFile(), path(QStringLiteral("logs/club.err")));
}

TEST_F(ConfigTest, DefaultErrorFileIsTheProgramsNameInTheConfigurationFolder)
{
    const auto app = makeApplication();
    EXPECT_EQ(TBSCrashHook::ErrorFile(), path(QStringLiteral("mirevo.err")));
}

TEST_F(ConfigTest, AnInstalledCopyReportsCrashesInTheUsersStateFolder)
{
    // A marker file named after the program with the .installed extension moves the error file to
    // $XDG_STATE_HOME/<program>/.
    writeIni(QStringLiteral("mirevo.installed"), QString());
    qputenv("XDG_STATE_HOME", path(QStringLiteral("state")).toUtf8());
    const auto app = makeApplication();
    // The variable is removed right after construction so later tests see the normal location.
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(TBSCrashHook::ErrorFile(), path(QStringLiteral("state/mirevo/mirevo.err")));
}

TEST_F(ConfigTest, TempFilePrefixFromProductAndProject)
{
    project(QStringLiteral("club.ini"), QStringLiteral("Swim Club Nord"));
    makeApplication();
    // The project part is the name in lower case with its blanks removed: "Swim Club Nord" becomes
    // "swimclubnord".
    EXPECT_EQ(TempFilePrefix(), QStringLiteral("$$$qvr_mirevo2006_swimclubnord"));
}

// A project name is no path: temporary files stay in the temp folder whatever the name holds.
TEST_F(ConfigTest, TempFilePrefixOfAProjectNameWithSlashes)
{
    project(QStringLiteral("club.ini"), QStringLiteral("Club/../../home"));
    makeApplication();
    // Slashes are dropped but dots kept: "Club/../../home" becomes "club....home", a single
    // file-name part.
    EXPECT_EQ(TempFilePrefix(), QStringLiteral("$$$qvr_mirevo2006_club....home"));
    // A temp file name can then be built from the prefix without an exception.
    EXPECT_NO_THROW(SpecialFile(sfTempFile, QStringLiteral(".htm")));
}

TEST_F(ConfigTest, VersionValues)
{
    const auto app = makeApplication();
    EXPECT_EQ(app->ProductTitle(), QStringLiteral("Mirevo 2006"));
    EXPECT_EQ(app->CompanyName(), QStringLiteral("Tarvo Software"));
    EXPECT_EQ(app->RegistryRoot(), QStringLiteral("Software\\Tarvo Software\\Mirevo"));
    EXPECT_EQ(app->UserRegistryPath(), QStringLiteral("Software\\Tarvo Software\\Mirevo"));
    // The build text depends on whether this is a debug build, so both outcomes are accepted.
    EXPECT_EQ(app->BuildText(), app->IsDebugBuild() ? QStringLiteral("DEBUG Build") : QStringLiteral("Build 16"));
}

TEST_F(ConfigTest, ProductGroupDecidesTheRegistryRoot)
{
    TBSApplicationSetup setup;
    setup.arguments = {path(QStringLiteral("mirevo"))};
    // A product group, when set, replaces the product name as the last part of the registry root.
    setup.version.ProductGroup = QStringLiteral("Swim Tools");
    EXPECT_EQ(BSNew<TBSApplication>(setup)->RegistryRoot(), QStringLiteral("Software\\Tarvo Software\\Swim Tools"));
}

TEST_F(ConfigTest, MissingVersionValuesEndTheProgram)
{
    TBSApplicationSetup setup;
    setup.arguments = {path(QStringLiteral("mirevo"))};
    setup.version.CompanyName.clear();
    // With ExitProcess only recording, each construction and registry-root request runs on after
    // the error, so both checks report in order with code 1.
    BSNew<TBSApplication>(setup)->RegistryRoot();
    setup.version.CompanyName = QStringLiteral("Tarvo Software");
    setup.version.ProductName.clear();
    BSNew<TBSApplication>(setup)->RegistryRoot();
    EXPECT_EQ(ChooserUI::errors, (QStringList{QStringLiteral("Versionsinfo: CompanyName fehlt!"),
                                              QStringLiteral("Versionsinfo: ProductGroup/ProductName fehlt!")}));
    EXPECT_EQ(ChooserUI::exitCodes, (QList<int>{1, 1}));
}

TEST_F(ConfigTest, AliasOfTheLoginNameBecomesTheUserNameInLowerCase)
{
    const QString login = TBSSystem::UserName();
    project(QStringLiteral("club.ini"), QStringLiteral("Club"),
            QStringLiteral("ProjectAdmins=Other, Coach Smith\n[UserAliases]\n%1=Coach Smith\n").arg(login.toUpper()));
    const auto user = BSNew<TBSUser>(makeApplication());
    EXPECT_EQ(user->UserName(), QStringLiteral("coach smith"));
    EXPECT_TRUE(user->IsProjectAdmin());
    EXPECT_EQ(TBSCrashHook::UserName(), QStringLiteral("coach smith"));
    // The system administrator flag mirrors TBSSystem::IsAdmin rather than the project's admin
    // list.
    EXPECT_EQ(user->IsWindowsAdmin(), TBSSystem::IsAdmin());
}

TEST_F(ConfigTest, UserOverrideReplacesTheLoginName)
{
    project(QStringLiteral("club.ini"), QStringLiteral("Club"),
            QStringLiteral("UserOverride=Timekeeper\nProjectAdmins=coach\n[UserAliases]\ntimekeeper=Judge\n"));
    const auto user = BSNew<TBSUser>(makeApplication());
    EXPECT_EQ(user->UserName(), QStringLiteral("judge"));
    EXPECT_FALSE(user->IsProjectAdmin());
}

TEST_F(ConfigTest, UserSettingsOverrideTheProjectsValues)
{
    project(QStringLiteral("club.ini"), QStringLiteral("Club"),
            QStringLiteral("UserProjectRegistryPath=Club\n[Print]\nCopies=2\nFont=Arial\n"));
    const auto app = makeApplication();
    // UserProjectRegistryPath is appended to the registry root to form the user's key.
    EXPECT_EQ(app->UserRegistryPath(), QStringLiteral("Software\\Tarvo Software\\Mirevo\\Club"));
    const auto user = BSNew<TBSUser>(app);
    const BSRef<IBSSection> print = user->GetSection(QStringLiteral("Print"));
    // The user section reads through to the project's values until the user writes its own.
    EXPECT_EQ(print->ReadInteger(QStringLiteral("Copies"), 0), 2);
    print->WriteInteger(QStringLiteral("Copies"), 5);
    EXPECT_EQ(print->ReadInteger(QStringLiteral("Copies"), 0), 5);
    EXPECT_EQ(print->ReadString(QStringLiteral("Font"), QString()), QStringLiteral("Arial"));
    // The user's value went to the user's key, not into the project file.
    EXPECT_EQ(app->GetSection(QStringLiteral("Print"))->ReadInteger(QStringLiteral("Copies"), 0), 2);
    EXPECT_EQ(OpenRegistrySettings(QStringLiteral("Software\\Tarvo Software\\Mirevo\\Club"))
                  ->GetSection(QStringLiteral("Print"))
                  ->ReadInteger(QStringLiteral("Copies"), 0),
              5);
}

TEST_F(ConfigTest, DeveloperFlagFromTheUsersKey)
{
    EXPECT_FALSE(TBSSystem::IsDebugMode());
    // A true boolean under the DEBUG value turns debug mode on.
    RegistryKeyValues(QStringLiteral("Software\\Quelvar"))->WriteBool(QStringLiteral("DEBUG"), true);
    EXPECT_TRUE(TBSSystem::IsDebugMode());
    // The string "0" reads as false and turns it off again.
    RegistryKeyValues(QStringLiteral("Software\\Quelvar"))->WriteString(QStringLiteral("DEBUG"), QStringLiteral("0"));
    EXPECT_FALSE(TBSSystem::IsDebugMode());
}

TEST_F(ConfigTest, CatalogueReadsTheActiveLanguageFromTheUsersSettings)
{
    project(QStringLiteral("club.ini"), QStringLiteral("Club"), QStringLiteral("ActiveLanguage=5\n"));
    ResetBSConfiguration();
    FreeBSLanguage(true);
    RegisterLanguageClass<TBSLanguageEN>();
    // The reader makes the catalogue ask the user's settings for the active language, falling back
    // to the project file's ActiveLanguage=5.
    InstallUserLanguageReader();
    // Making the catalogue makes the program's configuration objects (the folder holds one project, so
    // nothing is asked) and reads the user's value, which falls back to the project's.
    EXPECT_EQ(BSLanguageInstance().ActiveLanguage(), 5);
    EXPECT_EQ(fileOf(BSApplication()), path(QStringLiteral("club.ini")));
    // The reader is removed and the catalogue freed so later tests get the default language
    // handling.
    SetActiveLanguageReader(nullptr);
    FreeBSLanguage(true);
}

} // namespace

#include "config_test.moc"
