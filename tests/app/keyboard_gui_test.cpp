// The program from the keyboard alone (offscreen): Tab reaches every control of every window, accelerator
// letters do not repeat within a window, Escape closes every dialog, and the calculator goes from the start
// to a written PDF of the point table with key presses only.
#include "keyboardwalk.h"
#include "programwindows.h"

#include "../frame/modalhelper.h"

#include <QFileDialog>
#include <QProcess>
#include <QPushButton>

namespace {

class Keyboard : public ProgramWindowsFixture
{
};

TEST_F(Keyboard, TabReachesEveryControlOfEveryWindow)
{
    TFMain &main = openWindow();
    QStringList unreached;
    for (const QString &name : UnreachedByTab(&main))
        unreached << QStringLiteral("TFMain: ") + name;
    for (const ProgramWindow &window : programWindows()) {
        std::unique_ptr<QWidget> form = window.open(main);
        showActive(form.get());
        for (const QString &name : UnreachedByTab(form.get()))
            unreached << QString::fromLatin1(window.form) + QStringLiteral(": ") + name;
    }
    EXPECT_TRUE(unreached.isEmpty()) << unreached.join(QLatin1Char('\n')).toStdString();
}

// Accelerator letters used twice, as "form: X: first, second", in the main window and the other windows.
QStringList repeatedAcceleratorsEverywhere(TFMain &main, const std::vector<ProgramWindow> &windows)
{
    QStringList repeated;
    for (const QString &problem : RepeatedAccelerators(&main))
        repeated << QStringLiteral("TFMain: ") + problem;
    for (const ProgramWindow &window : windows) {
        std::unique_ptr<QWidget> form = window.open(main);
        form->show();
        for (const QString &problem : RepeatedAccelerators(form.get()))
            repeated << QString::fromLatin1(window.form) + QStringLiteral(": ") + problem;
    }
    return repeated;
}

TEST_F(Keyboard, AcceleratorsDoNotRepeatWithinAWindow)
{
    TFMain &main = openWindow();
    const QStringList repeated = repeatedAcceleratorsEverywhere(main, programWindows());
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Keyboard, AcceleratorsDoNotRepeatWithinAWindowInGerman)
{
    useShippedGerman();
    TFMain &main = openWindow();
    const QStringList repeated = repeatedAcceleratorsEverywhere(main, programWindows());
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Keyboard, EscapeClosesEveryDialog)
{
    // The status window only exists while a report runs; there Escape asks whether to cancel the run.
    TFMain &main = openWindow();
    for (const ProgramWindow &window : programWindows(false)) {
        SCOPED_TRACE(window.form);
        std::unique_ptr<QWidget> form = window.open(main);
        showActive(form.get());
        // From the first control that takes the focus.
        QWidget *first = form->nextInFocusChain();
        while (first != form.get() && !IsTabStop(first, form.get()))
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->window(), form.get());
        QTest::keyClick(focus, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
    }
}

QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A key pressed where the focus is.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Presses Tab (or Shift+Tab) until the control has the focus; false when it never comes.
bool tabTo(QWidget *control, bool backwards = false)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget() == control;
}

// A new window takes the keyboard, as a window manager gives it (the offscreen platform has none).
void activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr, window);
}

// Presses the button by its accelerator, or, when its caption has none, by Tab and Space.
void pressByKeys(QAbstractButton *button)
{
    const QChar key = AcceleratorOf(button->text());
    if (!key.isNull()) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
        // The press is released a moment later; the button acts then.
        QTest::qWait(300);
        return;
    }
    ASSERT_TRUE(tabTo(button)) << button->objectName().toStdString();
    QTest::keyClick(button, Qt::Key_Space);
}

TEST_F(Keyboard, FromTheStartToAPdfWithKeysAlone)
{
    TFMain &main = openWindow();
    TTrvFPCalculator &c = calc();
    // The window opens with the focus in the time field; back to the table list.
    ASSERT_EQ(QApplication::focusWidget(), c.TimeEdit());
    ASSERT_TRUE(tabTo(c.PointTables(), true));
    // FINA 2004 is the only table whose name starts with F.
    press(Qt::Key_F);
    EXPECT_EQ(c.PointTables()->SelectedKey(), 3000);
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("CBSwimStyle"));
    press(Qt::Key_Down); // 100m Freestyle
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("CBPool"));
    press(Qt::Key_Down); // 50m Pool
    press(Qt::Key_Tab);
    // The gender group is entered at Men; the arrow key chooses Women.
    ASSERT_EQ(QApplication::focusWidget(), c.Gender()->Button(0)) << focusName().toStdString();
    press(Qt::Key_Right);
    EXPECT_EQ(c.GenderCode(), bssgWomen);
    // Points mode by its accelerator, then the points field and Enter.
    const QChar pointsKey = AcceleratorOf(c.PointsMode()->text());
    ASSERT_FALSE(pointsKey.isNull());
    QTest::keyClick(QApplication::focusWidget(), pointsKey.toLatin1(), Qt::AltModifier);
    // The accelerator presses the button as a click would, the release comes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&c] { return c.PointsMode()->isChecked(); }));
    ASSERT_TRUE(tabTo(c.PointsEdit()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
    press(Qt::Key_Return);
    ASSERT_EQ(c.History()->count(), 1);
    // 1000 points: the table's base time for women in a 50 m pool.
    EXPECT_EQ(c.History()->item(0)->text(), QStringLiteral("FINA 2004;100m Freestyle;Women;99;54.01;1000 Pt."));
    EXPECT_EQ(QApplication::focusWidget(), c.PointsEdit());

    // Ctrl+P opens the printout; its PDF button asks for the file, which is typed and confirmed.
    const QString pdf = path(QStringLiteral("women.pdf"));
    bool printoutOpened = false;
    bool fileAsked = false;
    whenModal<TFPrintPointTable>([&](TFPrintPointTable *dialog) {
        printoutOpened = true;
        activate(dialog);
        whenModal<QFileDialog>([&](QFileDialog *files) {
            fileAsked = true;
            activate(files);
            QWidget *name = QApplication::focusWidget();
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->window(), files);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, pdf);
            QTest::keyClick(name, Qt::Key_Return);
        });
        pressByKeys(dialog->PdfButton());
    });
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(printoutOpened);
    EXPECT_TRUE(fileAsked);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    // The choices made by keys: the table, women in a 50 m pool; 1000 points at the base time.
    EXPECT_TRUE(text.contains(QStringLiteral("FINA Point Scoring 2004"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Women, Long Course (50m)"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("54.01"))) << text.left(400).toStdString();
    EXPECT_TRUE(main.isVisible());
}

} // namespace
