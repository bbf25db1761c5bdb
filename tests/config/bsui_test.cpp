/*
 * Tests how the single UI object behind BSUI() is registered and lazily created, and how
 * ShowErrorAndExit shows a text before handing the code to ExitProcess, translating a catalogue
 * key when a language is registered. A recording subclass stands in for the real UI, and the
 * fixture clears the registration before and after each test so no instance carries over.
 */
#include "base/assertion.h"
#include "config/bsui.h"
#include "i18n/bslanguage.h"
#include "i18n/bslanguageen.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A UI service that records what it is asked instead of showing windows or ending the process.
class RecordingUI : public TBSUI
{
    Q_OBJECT

public:
    void ShowError(const QString &text) override { shown << text; }
    int ChooseConfiguration(const QString &, const QString &, const QStringList &) override { return -1; }

    QStringList shown;
    int exitCode = -1;
    // Counts constructions so a test can see when BSUI() creates the instance.
    static int instances;

    RecordingUI() { ++instances; }

protected:
    // Records the code instead of ending the process, so ShowErrorAndExit returns to the test.
    void ExitProcess(int code) override { exitCode = code; }
};

int RecordingUI::instances = 0;

// A second, distinct class whose name the duplicate-registration message must report beside the
// first one.
class OtherUI : public RecordingUI
{
    Q_OBJECT
};

class BSUITest : public ::testing::Test
{
protected:
    void SetUp() override { ResetUIRegistration(); }
    void TearDown() override { ResetUIRegistration(); }
};

TEST_F(BSUITest, WithoutRegisteredClassBSUIFails)
{
    try {
        BSUI();
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Keine BSUI - Klasse definiert !");
    }
}

TEST_F(BSUITest, SecondRegistrationIsAnAssertionNamingBothClasses)
{
    RegisterUIClass<RecordingUI>();
    try {
        RegisterUIClass<OtherUI>();
        FAIL() << "no assertion";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pro Projekt darf nur eine UI Implementation eingebunden werden! "
                                              "(RecordingUI / OtherUI)"));
    }
    // The rejected second registration leaves the first one in place.
    EXPECT_EQ(RegisteredUIClassName(), QStringLiteral("RecordingUI"));
}

TEST_F(BSUITest, InstanceIsCreatedOnceOnFirstUse)
{
    RecordingUI::instances = 0;
    RegisterUIClass<RecordingUI>();
    // Registering alone constructs nothing; the first BSUI() call does, and the later call returns
    // the same object.
    EXPECT_EQ(RecordingUI::instances, 0);
    TBSUI *first = &BSUI();
    EXPECT_EQ(&BSUI(), first);
    EXPECT_EQ(RecordingUI::instances, 1);
}

TEST_F(BSUITest, ShowErrorAndExitShowsThenEndsWithTheCode)
{
    RegisterUIClass<RecordingUI>();
    auto &ui = static_cast<RecordingUI &>(BSUI());
    ui.ShowErrorAndExit(QStringLiteral("Versionsinfo: CompanyName fehlt!"), 1);
    EXPECT_EQ(ui.shown, QStringList{QStringLiteral("Versionsinfo: CompanyName fehlt!")});
    EXPECT_EQ(ui.exitCode, 1);
}

TEST_F(BSUITest, ShowErrorAndExitShowsTheTextOfACatalogueKey)
{
    // Clearing any earlier catalogue makes the English one registered next the one used to resolve
    // the key.
    FreeBSLanguage(true);
    RegisterLanguageClass<TBSLanguageEN>();
    RegisterUIClass<RecordingUI>();
    auto &ui = static_cast<RecordingUI &>(BSUI());
    ui.ShowErrorAndExit(QStringLiteral("#BS.CloseProgram"), 3);
    // The shown text was captured before the catalogue is freed, so freeing it here does not
    // change the checks.
    FreeBSLanguage(true);
    EXPECT_EQ(ui.shown, QStringList{QStringLiteral("Close the program?")});
    EXPECT_EQ(ui.exitCode, 3);
}

TEST_F(BSUITest, ShowErrorAndExitWithoutCatalogueShowsTheKey)
{
    // With no catalogue registered, the key itself is shown unchanged.
    FreeBSLanguage(true);
    RegisterUIClass<RecordingUI>();
    auto &ui = static_cast<RecordingUI &>(BSUI());
    ui.ShowErrorAndExit(QStringLiteral("#BS.CloseProgram"), 1);
    EXPECT_EQ(ui.shown, QStringList{QStringLiteral("#BS.CloseProgram")});
}

} // namespace

#include "bsui_test.moc"
