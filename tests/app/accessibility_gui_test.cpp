// The program as a screen reader sees it (offscreen): every focusable control of every window has a name,
// in English and in German; the main window is a frame, the dialogs are dialogs.
#include "accessibilitywalk.h"
#include "windowfixture.h"

#include "frame/configselect.h"
#include "frame/tarvoscreen.h"
#include "printout/widgets/pointtabledlg.h"
#include "report/document.h"
#include "report/setup/noteeditdlg.h"
#include "report/setup/printsetupdlg.h"
#include "report/widgets/previewdlg.h"
#include "report/widgets/statusdlg.h"

#include <functional>

namespace {

// A window of the program, opened over the main window as the program opens it (but not modal).
struct ProgramWindow {
    const char *form;
    std::function<std::unique_ptr<QWidget>(TFMain &main)> open;
};

class Accessibility : public WindowFixture
{
protected:
    void useShippedGerman()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
        SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Germany));
    }

    // The page setup needs its document for as long as it is open.
    TTrvDocument m_document;

    std::vector<ProgramWindow> programWindows()
    {
        return {
            {"TFPrintPointTable",
             [](TFMain &main) -> std::unique_ptr<QWidget> {
                 return std::make_unique<TFPrintPointTable>(main.Calculator()->TableID(), 99, bsscLC, bssgMen, &main);
             }},
            {"TtrvPrintSetupDlg",
             [this](TFMain &main) -> std::unique_ptr<QWidget> {
                 auto setup = std::make_unique<TtrvPrintSetupDlg>(&main);
                 setup->SetDocument(&m_document, true);
                 return setup;
             }},
            {"TtrvNoteEditDlg", [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TtrvNoteEditDlg>(&main); }},
            {"TtrvPreviewDlg", [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TtrvPreviewDlg>(&main); }},
            {"TTrvStatusDlg",
             [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TTrvStatusDlg>(&main, 3, true, true); }},
            {"TTrvFTarvoScreen (about box)",
             [](TFMain &main) -> std::unique_ptr<QWidget> { return std::make_unique<TTrvFTarvoScreen>(&main); }},
            {"TFBSConfigSelect",
             [](TFMain &main) -> std::unique_ptr<QWidget> {
                 return std::make_unique<TFBSConfigSelect>(QStringLiteral("Mirevo"),
                                                           QStringList{QStringLiteral("Club"), QStringLiteral("School")},
                                                           QStringLiteral("Club"), &main);
             }},
        };
    }

    // Every focusable control without a name, as "form: path", in every window of the program.
    QStringList unnamedEverywhere()
    {
        TFMain &main = openWindow();
        QStringList unnamed;
        for (const QString &path : UnnamedFocusableControls(&main))
            unnamed << QStringLiteral("TFMain: ") + path;
        for (const ProgramWindow &window : programWindows()) {
            std::unique_ptr<QWidget> form = window.open(main);
            form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get())) << window.form;
            for (const QString &path : UnnamedFocusableControls(form.get()))
                unnamed << QString::fromLatin1(window.form) + QStringLiteral(": ") + path;
        }
        return unnamed;
    }
};

TEST_F(Accessibility, EveryFocusableControlHasANameInEnglish)
{
    const QStringList unnamed = unnamedEverywhere();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Accessibility, EveryFocusableControlHasANameInGerman)
{
    useShippedGerman();
    const QStringList unnamed = unnamedEverywhere();
    EXPECT_EQ(Language().CurrentLanguage(), 1);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Accessibility, TheMainWindowIsAFrameTheOthersAreDialogs)
{
    TFMain &main = openWindow();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main)->text(QAccessible::Name), QStringLiteral("TARVO Mirevo 2006"));
    for (const ProgramWindow &window : programWindows()) {
        std::unique_ptr<QWidget> form = window.open(main);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Dialog) << window.form;
    }
}

} // namespace
