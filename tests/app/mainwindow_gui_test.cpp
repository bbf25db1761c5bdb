// The main window offscreen: the start sequence, its size, menu, tool bar, footer and actions, the
// interface language, and the history list as drawn on the screen.
#include "app/explanationarea.h"
#include "app/guiprogram.h"
#include "app/historydelegate.h"
#include "config/bsconfig.h"
#include "config/bsui.h"
#include "domain/swimstyle.h"
#include "frame/bsuivisual.h"
#include "frame/configselect.h"
#include "frame/tarvoform.h"
#include "i18n/bslanguage.h"
#include "i18n/builtincatalogue.h"
#include "i18n/swimtexts.h"
#include "points/controller.h"
#include "points/pointtableclass.h"
#include "printout/pointtableprintout.h"
#include "printout/widgets/pointtabledlg.h"

#include "../config/exitguard.h"
#include "../frame/modalhelper.h"
#include "windowfixture.h"

#include <QDate>
#include <QDir>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Empty subclass that gives these tests their fixture name; openWindow(), path(), writeLines(),
// whenModal(), m_tables, m_printer and m_window all come from WindowFixture.
class MainWindow : public WindowFixture
{
};

TEST_F(MainWindow, ClientIsToolBarPanelExplanationAndFooter)
{
    // The client area is stacked from top to bottom as tool bar, 300-pixel calculator panel,
    // explanation area and 20-pixel footer, all 400 wide; with a 30-pixel tool bar and an
    // explanation of height E, the client is 350 + E high.
    TFMain &window = openWindow();
    const int toolBar = window.ToolBar()->height();
    const int explanation = TExplanationArea::DesignedHeight;
    EXPECT_GT(toolBar, 0);
    // Checks the sum rather than each height, so a tool bar whose height depends on the style
    // still passes as long as nothing else moves.
    EXPECT_EQ(window.ClientArea()->height(), toolBar + 300 + explanation + 20);
    EXPECT_EQ(window.ClientArea()->width(), 400);
    EXPECT_EQ(window.Calculator()->Panel()->parentWidget(), window.ClientArea());
    // The panel starts directly under the tool bar, at y equal to the tool bar's height, which is
    // why that height is read from the window and not fixed.
    EXPECT_EQ(window.Calculator()->Panel()->geometry(), QRect(0, toolBar, 400, 300));
    // The explanation lies under the panel, as wide as it; the footer moves down by its height.
    EXPECT_EQ(window.Explanation()->parentWidget(), window.ClientArea());
    EXPECT_EQ(window.Explanation()->geometry(), QRect(0, toolBar + 300, 400, explanation));
    EXPECT_EQ(window.Footer()->geometry(), QRect(0, toolBar + 300 + explanation, 400, 20));
    EXPECT_EQ(window.ToolBar()->geometry(), QRect(0, 0, 400, toolBar));
    // The window is the menu bar and the client area, and the user cannot resize it.
    EXPECT_EQ(window.height(), window.MainMenu()->height() + window.ClientArea()->height());
    EXPECT_EQ(window.width(), 400);
    EXPECT_FALSE(window.IsSizeable());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TARVO Mirevo 2006"));
}

// Right after the start the calculator shows table 1005, age 99, the 25 m pool and men.
TEST_F(MainWindow, CtrlPOpensThePrintoutWithTheCalculatorsChoices)
{
    // Table 1005, age 99, the short course and men are the calculator's choices right after the
    // start; the dialog must show these and not its own defaults.
    TFMain &window = openWindow();
    bool opened = false;
    // The handler is registered before the key press because the dialog's modal loop blocks
    // keyClick until the dialog closes; rejecting it is what lets keyClick return.
    whenModal<TFPrintPointTable>([&opened](TFPrintPointTable *dialog) {
        opened = true;
        EXPECT_EQ(dialog->TableCaption()->text(), PointTableCaption(*Controller().GetPointTable(1005)));
        EXPECT_EQ(dialog->Table().GetCourse(), bsscSC);
        EXPECT_EQ(dialog->Gender(), bssgMen);
        EXPECT_EQ(dialog->Age(), 99);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print point table"));
        dialog->reject();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    // Without this flag, a shortcut that opened nothing would pass every check inside the handler.
    EXPECT_TRUE(opened);
}

// The printout takes the calculator's table from the window's repository, also a table only it knows.
TEST_F(MainWindow, PrintoutTakesItsTableFromTheWindowsRepository)
{
    // Registers table 7702 in the fixture's own repository before the window opens; the assertion
    // below shows the global Controller() has never heard of it, so a dialog that finds it can
    // only have used the window's repository.
    m_tables.Register(std::make_shared<TBSSwTextPointTableClass>(
        7702, QStringLiteral("[Header]\nName=Club Table\nVersion=2026\n[LC Men]\n100_FR=50.00\n"), QStringLiteral("memory")));
    ASSERT_EQ(Controller().FindClass(7702), nullptr);
    TFMain &window = openWindow();
    window.Calculator()->PointTables()->SelectKey(7702);
    // Pool index 1 switches the course to LC, the only section the table text defines.
    window.Calculator()->Pools()->SetSelectedIndex(1);
    bool opened = false;
    whenModal<TFPrintPointTable>([&opened](TFPrintPointTable *dialog) {
        opened = true;
        EXPECT_EQ(dialog->TableCaption()->text(), QStringLiteral("Club Table 2026"));
        EXPECT_EQ(dialog->Table().GetCourse(), bsscLC);
        // A 100 m freestyle time equal to the section's single base time of 50.00 scores exactly
        // 1000 points.
        EXPECT_EQ(dialog->Table().PointsForTime(*NewSwimStyle(100, bssFR, 1), bssgMen, 99, 50000), 1000);
        dialog->reject();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(opened);
}

// The start reads the user's table files into the program's repository; the calculator lists them and
// follows that repository afterwards.
TEST_F(MainWindow, StartListsTheUsersTableFilesAndLaterTables)
{
    // Same user table folder that the program's start scans for table files under the fixture's
    // directory.
    const QString folder = path(QStringLiteral("data/Mirevo/tables"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeLines(folder + QStringLiteral("/club.txt"),
               {QStringLiteral("[Header]"), QStringLiteral("ID=7703"), QStringLiteral("Name=Club Start Table"),
                QStringLiteral("Version=2026")});
    QStringList warnings;
    // Calls the real start sequence instead of openWindow(), with a callback that collects every
    // warning so a file that fails to load shows up in the message below.
    m_window = StartCalculatorWindow(m_tables, m_printer, [&warnings](const QString &w) { warnings << w; });
    ASSERT_TRUE(m_window);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    TTrvComboBox *list = m_window->Calculator()->PointTables();
    EXPECT_TRUE(list->Items().contains(QStringLiteral("Club Start Table 2026")));
    // Registered after the start without reopening anything; the combo box must pick it up because
    // it follows the repository.
    m_tables.Register(std::make_shared<TBSSwTextPointTableClass>(
        7704, QStringLiteral("[Header]\nName=Club Later Table\n"), QStringLiteral("memory")));
    EXPECT_TRUE(list->Items().contains(QStringLiteral("Club Later Table")));
    // Removing 7703 must take its entry out of the open list as well.
    m_tables.Remove(7703);
    EXPECT_FALSE(list->Items().contains(QStringLiteral("Club Start Table 2026")));
    // The start screen closes on a timer; waiting up to 3000 ms keeps it from outliving the test.
    EXPECT_TRUE(QTest::qWaitFor([] { return SystemX().StartScreen() == nullptr; }, 3000));
    // The start sets the main form to m_window; clearing it keeps later code from finding this
    // test's window through MainForm().
    TTrvForm::SetMainForm(nullptr);
}

TEST_F(MainWindow, FooterNamesTheCurrentYear)
{
    TFMain &window = openWindow();
    const int year = QDate::currentDate().year();
    EXPECT_EQ(window.Footer()->text(), MainFooterText(year));
    EXPECT_TRUE(window.Footer()->text().contains(QString::number(year)));
    // Two neighbouring years give different footers, so the text cannot be a fixed year that
    // merely matches today.
    EXPECT_NE(MainFooterText(2031), MainFooterText(2032));
}

TEST_F(MainWindow, MenuAndToolBarHoldPrintScoreAboutAndQuit)
{
    TFMain &window = openWindow();
    const QList<QAction *> menus = window.MainMenu()->actions();
    // Exactly one top-level menu, File, so a stray extra menu fails here.
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(plain(menus.at(0)->text()), QStringLiteral("File"));
    const QList<QAction *> file = menus.at(0)->menu()->actions();
    // Seven entries: three actions, a separator, About, a separator and Quit, in that order.
    ASSERT_EQ(file.size(), 7);
    EXPECT_EQ(file.at(0), window.PrintPointTableAction());
    EXPECT_EQ(file.at(1), window.ScoreResultsAction());
    EXPECT_EQ(file.at(2), window.PointTablesAction());
    EXPECT_TRUE(file.at(3)->isSeparator());
    EXPECT_EQ(file.at(4), window.AboutAction());
    EXPECT_TRUE(file.at(5)->isSeparator());
    EXPECT_EQ(file.at(6), window.TerminateAction());
    EXPECT_EQ(plain(window.ScoreResultsAction()->text()), QStringLiteral("Score result file…"));

    const QList<QAction *> tools = window.ToolBar()->actions();
    // The tool bar shares the action objects with the menu: Quit, separator, Print points,
    // separator, About.
    ASSERT_EQ(tools.size(), 5);
    EXPECT_EQ(tools.at(0), window.TerminateAction());
    EXPECT_TRUE(tools.at(1)->isSeparator());
    EXPECT_EQ(tools.at(2), window.PrintPointTableAction());
    EXPECT_TRUE(tools.at(3)->isSeparator());
    EXPECT_EQ(tools.at(4), window.AboutAction());

    EXPECT_EQ(plain(window.PrintPointTableAction()->text()), QStringLiteral("Print points"));
    EXPECT_EQ(window.PrintPointTableAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(plain(window.PointTablesAction()->text()), QStringLiteral("Point tables…"));
    EXPECT_EQ(plain(window.TerminateAction()->text()), QStringLiteral("Quit"));
    EXPECT_EQ(window.TerminateAction()->toolTip(), QStringLiteral("Quit TARVO Mirevo"));
    EXPECT_EQ(plain(window.AboutAction()->text()), QStringLiteral("About Mirevo"));
    EXPECT_EQ(window.AboutAction()->toolTip(), QStringLiteral("About Mirevo"));
    for (QAction *action : {window.TerminateAction(), window.AboutAction(), window.PrintPointTableAction()}) {
        EXPECT_FALSE(action->icon().isNull());
        // Each icon is rendered at 16 by 16 pixels; a missing or blank resource would give an
        // image that is null or fully transparent.
        const QImage image = action->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16));
        // Drawn: some pixels are not transparent.
        int opaque = 0;
        // Counts pixels whose alpha is above 128; more than 40 of the 256 must be opaque, which an
        // empty icon cannot reach.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 40) << action->objectName().toStdString();
    }
    // Buttons that carry an action must be enabled; the separator widgets have no default action
    // and are skipped.
    for (QToolButton *button : window.ToolBar()->findChildren<QToolButton *>()) {
        if (button->defaultAction())
            EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(MainWindow, QuitClosesTheWindow)
{
    TFMain &window = openWindow();
    // Triggering Quit hides the window; the test only checks visibility, not that the program
    // ends.
    window.TerminateAction()->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindow, AboutShowsTheAboutBoxModally)
{
    TFMain &window = openWindow();
    QString shown;
    // Catches any QDialog and records its class name, so the check below shows which dialog type
    // the About action really uses.
    whenModal<QDialog>([&shown](QDialog *about) {
        shown = QString::fromLatin1(about->metaObject()->className());
        about->close();
    });
    window.AboutAction()->trigger();
    EXPECT_EQ(shown, QStringLiteral("TTrvFTarvoScreen"));
    // The About box is modal over the window and must not close it.
    EXPECT_TRUE(window.isVisible());
}

// Cancelling the project chooser while the start screen is being made ends the start by unwinding: the
// half-made forms are freed and the program returns from main, instead of ending inside the start.
TEST_F(MainWindow, CancelledProjectChoiceUnwindsTheStart)
{
    // Writes two project files, alpha and beta, beside the program; with them the start shows the
    // project chooser.
    for (const char *name : {"alpha", "beta"})
        writeLines(path(QString::fromLatin1(name) + QStringLiteral(".ini")),
                   {QStringLiteral("[Quelvar]"), QStringLiteral("ProjectName=") + QString::fromLatin1(name)});
    // Configuration and language are cleared so the start reads them anew and takes the path that
    // asks for a project.
    ResetBSConfiguration();
    FreeBSLanguage();
    // The UI class is registered only once per process; a later test would find it already set.
    if (RegisteredUIClassName().isEmpty())
        RegisterUIClass<TBSUIVisual>();
    const ExitGuard guard;
    bool asked = false;
    whenModal<TFBSConfigSelect>([&asked](TFBSConfigSelect *chooser) {
        asked = true;
        chooser->reject();
    });
    // A cancelled chooser must end the start by throwing EBSProgramEnd; reaching the next line
    // means the start carried on after the cancel.
    try {
        m_window = StartCalculatorWindow(m_tables, m_printer, [](const QString &) {});
        ADD_FAILURE() << "the start went on";
    } catch (const EBSProgramEnd &end) {
        // Cancelling is a normal end, so the exit code is 0.
        EXPECT_EQ(end.ExitCode(), 0);
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(m_window, nullptr);
    EXPECT_EQ(SystemX().StartScreen(), nullptr);
    // Every half-made form must be hidden or gone; the class name in the message shows which one
    // survived.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    // Cleared again so the next test does not inherit this test's project choice.
    ResetBSConfiguration();
    FreeBSLanguage();
}

TEST_F(MainWindow, StartSequenceShowsTheStartScreenForASecond)
{
    QStringList warnings;
    QElapsedTimer clock;
    clock.start();
    // The clock starts before the start sequence, so all timings below count from the program's
    // start.
    m_window = StartCalculatorWindow(m_tables, m_printer, [&warnings](const QString &w) { warnings << w; });
    ASSERT_TRUE(m_window);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(TTrvForm::MainForm(), m_window.get());
    EXPECT_TRUE(warnings.isEmpty());
    ASSERT_NE(SystemX().StartScreen(), nullptr);
    EXPECT_TRUE(SystemX().StartScreen()->isVisible());
    // The main window has been shown (startup done), yet the screen stays for the first second.
    QTest::qWait(qMax<qint64>(0, 800 - clock.elapsed()));
    // The screen is only required to still be there when less than 950 ms have gone by, so a slow
    // machine does not fail on the timing of its own wait.
    if (clock.elapsed() < 950)
        EXPECT_NE(SystemX().StartScreen(), nullptr);
    // The screen must go within 3000 ms, but not before a whole second since the start, as the
    // next check states.
    EXPECT_TRUE(QTest::qWaitFor([] { return SystemX().StartScreen() == nullptr; }, 3000));
    EXPECT_GE(clock.elapsed(), 1000);
    // After the start the calculator shows the DSV Masters 1998 table, the first in its list.
    EXPECT_EQ(m_window->Calculator()->PointTables()->currentText(), QStringLiteral("DSV Master Performance Table 1998"));
    TTrvForm::SetMainForm(nullptr);
}

TEST_F(MainWindow, EscapeDoesNotCloseIt)
{
    TFMain &window = openWindow();
    // The window is given the focus so that Escape goes to it and not to a child control.
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

// A language file next to the program with the calculator's and a few swimming texts changed.
QStringList germanCatalogue()
{
    // Starts from the built-in catalogue so every other text stays English and only the replaced
    // lines change.
    QStringList lines = BuiltInCatalogueLines();
    const auto replace = [&lines](const QString &from, const QString &to) {
        // indexOf matches whole lines exactly and replaces only the first match; a missing line
        // fails here, so a change to the built-in catalogue is noticed.
        const qsizetype i = lines.indexOf(from);
        EXPECT_GE(i, 0) << from.toStdString();
        if (i >= 0)
            lines[i] = to;
    };
    // The first line becomes the German marker comment.
    lines[0] = QStringLiteral("; DEUTSCH");
    replace(QStringLiteral("Calculate points"), QStringLiteral("Punkte rechnen"));
    replace(QStringLiteral("Calculate"), QStringLiteral("Rechnen"));
    replace(QStringLiteral("Age:"), QStringLiteral("Jahrgang:"));
    replace(QStringLiteral("Enter time:"), QStringLiteral("Zeit:"));
    replace(QStringLiteral("Men"), QStringLiteral("Herren"));
    // Numbered lines keep their number and only the text after "=" changes, so "21=" still names
    // the 25 m pool entry.
    replace(QStringLiteral("21=25m Pool"), QStringLiteral("21=Kurzbahn"));
    replace(QStringLiteral("3=Men;Women;Mixed"), QStringLiteral("3=Herren;Damen;Mixed"));
    return lines;
}

TEST_F(MainWindow, ChosenLanguageFileReplacesTheBuiltInTexts)
{
    writeLines(path(QStringLiteral("mirevo.xde")), germanCatalogue());
    // Language index 1 in the Config section selects the .xde file; the check below reads that
    // index back.
    SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 1);
    TFMain &window = openWindow();
    TTrvFPCalculator &c = *window.Calculator();
    EXPECT_EQ(Language().CurrentLanguage(), 1);
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Punkte rechnen"));
    EXPECT_EQ(c.CalculateButton()->text(), QStringLiteral("Rechnen"));
    EXPECT_EQ(plain(c.AgeLabel()->text()), QStringLiteral("Jahrgang:"));
    EXPECT_EQ(plain(c.TimeMode()->text()), QStringLiteral("Zeit:"));
    EXPECT_EQ(plain(c.Gender()->Items().at(0)), QStringLiteral("Herren"));
    // The swimming texts come from the same file.
    EXPECT_EQ(c.Pools()->ItemText(0), QStringLiteral("Kurzbahn"));
    // FINA 2004, 100 m freestyle and a time of 50.00 in the time field's form with blank minutes
    // produce a history line scored at 820 points; the gender in that line must come from the file
    // as well.
    c.PointTables()->SelectKey(3000);
    c.SwimStyles()->SetSelectedIndex(1);
    c.TimeEdit()->SetText(QStringLiteral("  :50.00"));
    c.CalculateClick();
    EXPECT_EQ(c.History()->item(0)->text(), QStringLiteral("FINA 2004;100m Freestyle;Herren;99;50.00;820 Pt."));
}

TEST_F(MainWindow, UserLanguageChoosesTheFileWhenNoneIsSet)
{
    writeLines(path(QStringLiteral("mirevo.xde")), germanCatalogue());
    // No language is stored in the settings, so the user's German locale picks mirevo.xde.
    SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Germany));
    TFMain &window = openWindow();
    EXPECT_EQ(window.Calculator()->CalculateButton()->text(), QStringLiteral("Rechnen"));
}

TEST_F(MainWindow, WithoutTheChosenFileTheTextsStayEnglish)
{
    // Another language's file does not stand in for the chosen one.
    writeLines(path(QStringLiteral("mirevo.xch")), germanCatalogue());
    SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 1);
    TFMain &window = openWindow();
    EXPECT_EQ(window.Calculator()->CalculateButton()->text(), QStringLiteral("Calculate"));
    EXPECT_EQ(window.Calculator()->Pools()->ItemText(0), QStringLiteral("25m Pool"));
    // Section S, key 3 still gives the built-in genders.
    EXPECT_EQ(Language().GetText(QStringLiteral("S"), 3), QStringLiteral("Men;Women;Mixed"));
}

TEST_F(MainWindow, ShippedGermanFileGivesAGermanWindow)
{
    // MIREVO_LANGUAGE_DIR is supplied by the build and points at the shipped language files.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    // An Austrian German locale still selects the German file.
    SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Austria));
    TFMain &window = openWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TARVO Mirevo 2006"));
    EXPECT_EQ(plain(window.MainMenu()->actions().at(0)->text()), QStringLiteral("Datei"));
    EXPECT_EQ(plain(window.TerminateAction()->text()), QStringLiteral("Beenden"));
    EXPECT_EQ(window.TerminateAction()->toolTip(), QStringLiteral("TARVO Mirevo beenden"));
    EXPECT_EQ(plain(window.AboutAction()->text()), QStringLiteral("Über Mirevo"));
    EXPECT_EQ(plain(window.PointTablesAction()->text()), QStringLiteral("Punktetabellen…"));

    TTrvFPCalculator &c = *window.Calculator();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Punkte berechnen"));
    EXPECT_EQ(c.CalculateButton()->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(plain(c.TimeMode()->text()), QStringLiteral("Zeit:"));
    EXPECT_EQ(plain(c.PointsMode()->text()), QStringLiteral("Punkte:"));
    EXPECT_EQ(plain(c.AgeLabel()->text()), QStringLiteral("Alter:"));
    EXPECT_EQ(c.Gender()->title(), QStringLiteral("Geschlecht"));
    EXPECT_EQ(plain(c.Gender()->Items().at(0)), QStringLiteral("Männer"));
    EXPECT_EQ(c.Pools()->ItemText(1), QStringLiteral("50m-Bahn"));
    EXPECT_EQ(c.SwimStyles()->ItemText(0), QStringLiteral("50m Freistil"));
    // Index 33 is the last style, the medley relay.
    EXPECT_EQ(c.SwimStyles()->ItemText(33), QStringLiteral("4 x 100m Lagenstaffel"));
    // The German captions fit the places the panel's design gives them.
    for (QWidget *control : std::initializer_list<QWidget *>{c.TimeMode(), c.PointsMode(), c.AgeLabel(), c.CalculateButton()})
        EXPECT_LE(control->sizeHint().width(), control->width()) << control->objectName().toStdString();

    c.PointTables()->SelectKey(3000);
    c.SwimStyles()->SetSelectedIndex(1);
    c.TimeEdit()->SetText(QStringLiteral("  :50.00"));
    c.CalculateClick();
    EXPECT_EQ(c.History()->item(0)->text(), QStringLiteral("FINA 2004;100m Freistil;Männer;99;50.00;820 Pt."));
}

// The toolkit's own texts (key names in the menu, the buttons of questions, the file dialogs) follow the
// language of the interface's file, and go back to English with a window without one.
TEST_F(MainWindow, ToolkitTextsFollowTheInterfaceLanguage)
{
    // Each case pairs a user locale with whether the German file exists and the three toolkit
    // texts expected then.
    const struct {
        QLocale user;
        bool germanFile;
        const char *printKeys;
        const char *cancel;
        const char *fileName;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), true, "Strg+P", "Abbrechen", "Datei&name:"},
        {QLocale(QLocale::German, QLocale::Switzerland), true, "Strg+P", "Abbrechen", "Datei&name:"},
        {QLocale(QLocale::English, QLocale::UnitedStates), true, "Ctrl+P", "Cancel", "File &name:"},
        // German asked for, but no German file: the window is English, and so are the toolkit's texts.
        {QLocale(QLocale::German, QLocale::Germany), false, "Ctrl+P", "Cancel", "File &name:"},
    };
    const QString german = path(QStringLiteral("mirevo.xde"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user.name().toStdString() + (c.germanFile ? " with" : " without") + " the German file");
        // The file is removed every round, so a copy made for an earlier case cannot leak into the
        // case without it.
        QFile::remove(german);
        if (c.germanFile)
            ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), german));
        // The loaded language is freed so each round loads its language from scratch.
        FreeLanguage();
        SetUserLanguageLocale(c.user);
        TFMain &window = openWindow();
        EXPECT_EQ(window.PrintPointTableAction()->shortcut().toString(QKeySequence::NativeText), QLatin1String(c.printKeys));
        // Built on the stack after the language is chosen, so its Cancel text shows the toolkit
        // translation that is installed at that moment.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QLatin1String(c.cancel));
        QFileDialog files(&window);
        // The non-native dialog is made of QLabel widgets that can be searched; a native one would
        // have none.
        files.setOption(QFileDialog::DontUseNativeDialog);
        QStringList labels;
        for (const QLabel *label : files.findChildren<QLabel *>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QLatin1String(c.fileName))) << labels.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(MainWindow, CalculatorTextsAreGermanUntilTranslated)
{
    // A catalogue without a section for the calculator leaves its design texts.
    Language().LoadFromStrings({QStringLiteral("[S]"), QStringLiteral("1=Indiv.")});
    LoadSwimTexts();
    {
        // Kept in its own block so the form is destroyed before the fixture tears down.
        TTrvFPCalculator form(m_tables);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Punkte berechnen"));
        EXPECT_EQ(form.CalculateButton()->text(), QStringLiteral("Berechnen"));
        EXPECT_EQ(plain(form.AgeLabel()->text()), QStringLiteral("Alter:"));
        EXPECT_EQ(form.Gender()->title(), QStringLiteral("Geschlecht"));
        EXPECT_EQ(plain(form.Gender()->Items().at(1)), QStringLiteral("Frauen"));
    }
}

TEST_F(MainWindow, StandaloneCalculatorClosesOnEscape)
{
    // The main window is opened first so the check at the end can show that Escape closes only the
    // standalone calculator.
    openWindow();
    TTrvFPCalculator form(m_tables);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.TimeEdit()->setFocus();
    QTest::keyClick(form.TimeEdit(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(m_window->isVisible());
}

// Columns of the image where some pixel of rows top..bottom differs clearly from the background.
std::vector<bool> inkColumns(const QImage &image, int top, int bottom, QRgb background)
{
    // One flag per column; a column gets ink as soon as any pixel in rows top to bottom, both
    // included, is clearly off the background.
    std::vector<bool> ink(size_t(image.width()), false);
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Compares gray levels with a threshold of 60, so anti-aliased edges that are close to
            // the background do not count as ink.
            if (qAbs(qGray(p) - qGray(background)) > 60)
                ink[size_t(x)] = true;
        }
    }
    return ink;
}

bool anyInk(const std::vector<bool> &ink, int from, int to)
{
    // Both ends are inclusive, from is clamped to 0 and to is clamped to the vector's end, so
    // ranges that reach past the image are safe to pass.
    for (int x = qMax(0, from); x <= to && x < int(ink.size()); ++x)
        if (ink[size_t(x)])
            return true;
    return false;
}

int firstInk(const std::vector<bool> &ink, int from, int to)
{
    for (int x = qMax(0, from); x <= to && x < int(ink.size()); ++x)
        if (ink[size_t(x)])
            return x;
    return -1;
}

int lastInk(const std::vector<bool> &ink, int from, int to)
{
    // Scans from the right to find the last ink column in the range; -1 means none.
    for (int x = qMin(to, int(ink.size()) - 1); x >= from; --x)
        if (ink[size_t(x)])
            return x;
    return -1;
}

TEST_F(MainWindow, HistoryIsDrawnInColumns)
{
    TFMain &window = openWindow();
    TTrvFPCalculator &c = *window.Calculator();
    TTrvListBox *history = c.History();
    // Three rows: a long table name with age 12, a time with minutes scored at 1100 points, and an
    // empty time scored at 0.
    history->addItem(QStringLiteral("Rudolph Table 2005;4 x 100m Freestyle Relay;Women;12;30.00;146 Pt."));
    history->addItem(QStringLiteral("FINA 2004;100m Freestyle;Men;99;1:02.37;1100 Pt."));
    history->addItem(QStringLiteral("FINA 2004;100m Freestyle;Men;99;;0 Pt."));
    // With no current row and no selection, every row is drawn on the base colour that the ink
    // test compares against.
    history->setCurrentRow(-1);
    history->clearSelection();
    QApplication::processEvents();

    // Rows have the delegate's fixed height, so row 1 starts exactly one item height down.
    EXPECT_EQ(history->visualItemRect(history->item(0)).height(), THistoryDelegate::ItemHeight);
    EXPECT_EQ(history->visualItemRect(history->item(1)).top(), THistoryDelegate::ItemHeight);

    QWidget *viewport = history->viewport();
    const QImage image = viewport->grab().toImage();
    const int right = viewport->width(); // the first pixel past a row
    const QRgb background = history->palette().color(QPalette::Base).rgb();
    // Base and Button are the same colour, so the list looks like the panel around it.
    EXPECT_EQ(history->palette().color(QPalette::Base), history->palette().color(QPalette::Button));
    // Below the three rows nothing is drawn, so the background there is exactly the Base colour.
    EXPECT_EQ(image.pixel(right - 2, 3 * THistoryDelegate::ItemHeight + 5), background); // below the lines

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QRect r = history->visualItemRect(history->item(row));
        const auto ink = inkColumns(image, r.top(), r.bottom(), background);
        // Table name from the left edge, event from x 100, gender from x 210.
        EXPECT_LE(firstInk(ink, 0, 99), 2);
        EXPECT_FALSE(anyInk(ink, 96, 99)); // a long name is cut short before the event
        const int event = firstInk(ink, 100, 140);
        EXPECT_GE(event, 100);
        EXPECT_LE(event, 102);
        EXPECT_FALSE(anyInk(ink, 206, 209));
        const int gender = firstInk(ink, 210, 240);
        EXPECT_GE(gender, 210);
        EXPECT_LE(gender, 212);
        // Points end at the right edge.
        const int points = lastInk(ink, right - 40, right - 1);
        EXPECT_GE(points, right - 3);
        // The time ends at right - 55 when there is one.
        const int time = lastInk(ink, right - 100, right - 55 + 5);
        // Row 2 has no time, so the band where the time would be must be free of ink.
        if (row == 2) {
            EXPECT_FALSE(anyInk(ink, right - 100, right - 50));
        } else {
            EXPECT_GE(time, right - 58);
            EXPECT_LE(time, right - 55);
        }
        // The age ends at right - 110; 99 is not drawn.
        if (row == 0) {
            const int age = lastInk(ink, right - 130, right - 105);
            EXPECT_GE(age, right - 113);
            EXPECT_LE(age, right - 110);
        } else {
            EXPECT_FALSE(anyInk(ink, right - 140, right - 108));
        }
    }

    // A selected line is drawn in the highlight colours.
    history->setCurrentRow(1);
    QApplication::processEvents();
    const QImage selected = viewport->grab().toImage();
    const QRect r = history->visualItemRect(history->item(1));
    EXPECT_EQ(selected.pixel(180, r.top() + 1), history->palette().color(QPalette::Highlight).rgb());
    // One item height lower, in row 2, the same column is background again, so the highlight
    // covers only the selected row.
    EXPECT_EQ(selected.pixel(180, r.top() + THistoryDelegate::ItemHeight + 1), background);
}

} // namespace
