// The form base on real widgets (offscreen platform): placement, snapping, label buddies, stored controls
// and the message boxes.
#include "frame/trvapplication.h"
#include "frame/trvform.h"
#include "i18n/language.h"
#include "settings/inistored.h"

#include "modalhelper.h"
#include "../settings/settingsfixture.h"
#include "../config/qstringprint.h"

#include "ui_nosnapform.h"
#include "ui_testform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The centring tests below work out the expected position from a 300 x 200 form, the size this
// design gives when nothing else changes it.
class TTestForm : public TTrvForm
{
    Q_OBJECT

public:
    // setFixedSize runs before LoadDesign, so when a saved placement is applied the form is
    // already fixed at 250 x 150, and FixedSizeDialogKeepsItsDesignedSize sees it keep that size.
    explicit TTestForm(bool fixedSize = false)
    {
        if (fixedSize)
            setFixedSize(250, 150);
        // A placement saved in the Windows section under the key TTestForm is applied here
        // already: the tests check PlacementRestored and pos() right after construction, before
        // any show().
        LoadDesign(ui);
    }
    // Public so the tests can reach the designed controls Label1, EdtName and EdtOther directly.
    Ui::TTestForm ui;
};

// Records the help requests instead of opening a viewer.
class THelpForm : public TTestForm
{
    Q_OBJECT

public:
    // Each help request as a (help file, context) pair, in the order F1 was pressed; the F1 test
    // checks both the count and the order.
    QList<QPair<QString, int>> opened;

protected:
    // Records the request instead of opening a viewer. The F1 test shows that the base reaches
    // this only once a help file exists: pressing F1 before the file is written records nothing.
    bool OpenHelp(const QString &file, int context) override
    {
        opened << qMakePair(file, context);
        return true;
    }
};

// Its design turns off snapping and auto-saving, and it has no section in the loaded texts, so its
// title stays empty in the language test.
class TNoSnapForm : public TTrvForm
{
    Q_OBJECT

public:
    TNoSnapForm() { LoadDesign(ui); }
    Ui::TNoSnapForm ui;
};

// A control that keeps its text in the settings file.
class StoredEdit : public QLineEdit, public ITrvIniStored
{
    Q_OBJECT
    Q_INTERFACES(ITrvIniStored)

public:
    // SaveControls and LoadControls choose controls by this Tag: with tag 1 they write and read
    // only the controls that carry Tag 1.
    StoredEdit(const QString &name, int tag, QWidget *parent) : QLineEdit(parent)
    {
        setObjectName(name);
        setProperty("Tag", tag);
    }
    // The current text is the default, so a missing key leaves the control as it is. objectName is
    // the key, so two stored controls in one section need different names.
    void LoadFromIni(TTrvIniFile &ini, const QString &section) override
    {
        setText(ini.ReadString(section, objectName(), text()));
    }
    void SaveToIni(TTrvIniFile &ini, const QString &section) override { ini.WriteString(section, objectName(), text()); }
};

// Notes what the settings file on disk holds when its turn to save comes.
class DiskWatchingEdit : public StoredEdit
{
    Q_OBJECT

public:
    using StoredEdit::StoredEdit;
    // Reads the file before passing on to the base, so seenOnDisk holds the file as it was before
    // this control's own value went in. If the form wrote the file after each control, the second
    // and third edits would already see the earlier values.
    void SaveToIni(TTrvIniFile &ini, const QString &section) override
    {
        QFile file(ini.FileName());
        // A missing or unreadable file leaves seenOnDisk empty.
        seenOnDisk = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        StoredEdit::SaveToIni(ini, section);
    }
    QByteArray seenOnDisk;
};

// The whole screen. The tests centre and correct positions against this rectangle.
QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// The screen minus areas that the window system reserves, as Qt's availableGeometry gives it.
// Snapping and AlwaysInScreen work against this rectangle.
QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class FormTest : public SettingsFixture
{
protected:
    // An empty string when the key is missing, which FormNeverShownSavesNothing compares against.
    QString saved(const QString &key) { return SettingsFile().ReadString(QStringLiteral("Windows"), key, QString()); }
    // Called before a form is constructed, so that its constructor finds the value.
    void save(const QString &key, const QString &value)
    {
        SettingsFile().WriteString(QStringLiteral("Windows"), key, value);
    }
};

// On a 1920 x 1080 screen the 300 x 200 form opens at (810, 440).
TEST_F(FormTest, WithoutPlacementTheFormOpensCentred)
{
    TTestForm form;
    EXPECT_FALSE(form.PlacementRestored());
    form.show();
    EXPECT_EQ(form.pos(), QPoint((screenRect().width() - 300) / 2, (screenRect().height() - 200) / 2));
}

TEST_F(FormTest, AFormItsLayoutSizesOpensCentredAtItsShownSize)
{
    // The design is 300 x 200; the layout makes the form as large as its content, 300 x 500.
    TTestForm form;
    auto *layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(&form);
    content->setFixedSize(300, 500);
    layout->addWidget(content);
    // SetFixedSize makes the layout hold the form at its content's size. Centring must therefore
    // use the size the form has when shown, not the designed one: on a 1080-high screen the top is
    // (1080 - 500) / 2 = 290.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    form.show();
    EXPECT_EQ(form.size(), QSize(300, 500));
    EXPECT_EQ(form.pos(), QPoint((screenRect().width() - 300) / 2, (screenRect().height() - 500) / 2));
}

TEST_F(FormTest, SavedPlacementIsRestored)
{
    // A saved value is left,top,width,height and a last number: 0 here, and 2 for the maximised
    // form in a test below.
    save(QStringLiteral("TTestForm"), QStringLiteral("100,50,320,240,0"));
    TTestForm form;
    EXPECT_TRUE(form.PlacementRestored());
    form.show();
    EXPECT_EQ(form.pos(), QPoint(100, 50));
    EXPECT_EQ(form.size(), QSize(320, 240));
}

TEST_F(FormTest, OffScreenPlacementIsCorrected)
{
    // The correction happens in the constructor, because the loop checks pos() without showing the
    // form. On a 1920-wide screen the first case ends at left 1910. In the last case, on a
    // 1080-high screen, top 1060 lies in the lowest 30 pixels, so the form goes to (800, 420).
    const QRect screen = screenRect();
    struct Case
    {
        QString value;
        QPoint expected;
    } cases[] = {
        // 10 pixels of the form stay on the screen.
        {QStringLiteral("3000,40,320,240,0"), QPoint(screen.width() - 10, 40)},
        {QStringLiteral("60,-500,320,240,0"), QPoint(60, 0)},
        {QStringLiteral("-900,40,320,240,0"), QPoint(0, 40)},
        // A top in the lowest 30 pixels: centred.
        {QStringLiteral("60,%1,320,240,0").arg(screen.height() - 20),
         QPoint((screen.width() - 320) / 2, (screen.height() - 240) / 2)},
    };
    // Each case saves first and then builds a new form, because the placement is read when a form
    // is constructed.
    for (const Case &c : cases) {
        save(QStringLiteral("TTestForm"), c.value);
        TTestForm form;
        EXPECT_EQ(form.pos(), c.expected) << c.value.toStdString();
    }
}

// Three numbers instead of five: the value is not taken as a placement, and the form opens as if
// none were saved.
TEST_F(FormTest, MalformedPlacementOpensCentred)
{
    save(QStringLiteral("TTestForm"), QStringLiteral("100,50,320"));
    TTestForm form;
    EXPECT_FALSE(form.PlacementRestored());
    form.show();
    EXPECT_EQ(form.pos(), QPoint((screenRect().width() - 300) / 2, (screenRect().height() - 200) / 2));
}

// The saved position is used, but the saved 640 x 480 is not: the form keeps the fixed size set in
// its constructor.
TEST_F(FormTest, FixedSizeDialogKeepsItsDesignedSize)
{
    save(QStringLiteral("TTestForm"), QStringLiteral("30,40,640,480,0"));
    TTestForm form(true);
    EXPECT_FALSE(form.IsSizeable());
    EXPECT_TRUE(form.PlacementRestored());
    EXPECT_EQ(form.pos(), QPoint(30, 40));
    EXPECT_EQ(form.size(), QSize(250, 150));
}

// The inner block destroys the form before the read, because the placement is written when the
// form goes.
TEST_F(FormTest, PlacementIsSavedWhenTheFormGoes)
{
    {
        TTestForm form;
        form.show();
        form.move(140, 90);
        form.resize(330, 210);
    }
    EXPECT_EQ(saved(QStringLiteral("TTestForm")), QStringLiteral("140,90,330,210,0"));
}

// A form that was only constructed leaves any stored placement alone. Here the key stays absent.
TEST_F(FormTest, FormNeverShownSavesNothing)
{
    {
        TTestForm form;
    }
    EXPECT_EQ(saved(QStringLiteral("TTestForm")), QString());
}

// The stored bounds are the normal ones from before maximising, with last number 2. The waits give
// the window system time to apply each state change before the checks.
TEST_F(FormTest, MaximisedWindowSavesItsNormalBoundsAndComesBackMaximised)
{
    {
        TTestForm form;
        form.show();
        form.move(140, 90);
        form.resize(330, 210);
        form.showMaximized();
        QTest::qWait(20);
        ASSERT_TRUE(form.isMaximized());
    }
    EXPECT_EQ(saved(QStringLiteral("TTestForm")), QStringLiteral("140,90,330,210,2"));

    // The restored form comes back maximised, and showNormal returns it to the saved normal
    // bounds.
    TTestForm again;
    again.show();
    QTest::qWait(20);
    EXPECT_TRUE(again.isMaximized());
    again.showNormal();
    QTest::qWait(20);
    EXPECT_EQ(again.pos(), QPoint(140, 90));
    EXPECT_EQ(again.size(), QSize(330, 210));
}

// Moved 5 pixels from the work area's left edge, this form stays there. A TTestForm snaps at 15
// pixels, as the next test shows.
TEST_F(FormTest, DesignCanTurnSnappingAndSavingOff)
{
    TNoSnapForm form;
    EXPECT_FALSE(form.SnapAtScreenBorder());
    EXPECT_FALSE(form.AutoSave());
    form.show();
    form.move(workArea().left() + 5, 300);
    EXPECT_EQ(form.pos().x(), workArea().left() + 5);
}

TEST_F(FormTest, MovedFormSnapsToTheWorkAreaEdges)
{
    const QRect area = workArea();
    TTestForm form;
    form.show();
    // Edges are those of the window's frame.
    const QSize frame = form.frameGeometry().size();
    struct Case
    {
        QPoint moveTo;
        QPoint expected;
    } cases[] = {
        {QPoint(area.left() + 15, 200), QPoint(area.left(), 200)},
        {QPoint(area.left() + 25, 200), QPoint(area.left() + 25, 200)},
        {QPoint(200, area.top() + 19), QPoint(200, area.top())},
        // Right and bottom edges within 20 pixels of the work area's edges.
        {QPoint(area.right() + 1 - frame.width() - 12, 150), QPoint(area.right() + 1 - frame.width(), 150)},
        {QPoint(150, area.bottom() + 1 - frame.height() - 19), QPoint(150, area.bottom() + 1 - frame.height())},
        {QPoint(150, area.bottom() + 1 - frame.height() - 25), QPoint(150, area.bottom() + 1 - frame.height() - 25)},
    };
    // All cases move the same shown form one after another. The frame size is used because the
    // form's right and bottom edges are those of its frame. For example, with a 1920-wide area and
    // a 300-wide frame, a move to x 1608 is 12 pixels short of 1620 and snaps there.
    for (const Case &c : cases) {
        form.move(c.moveTo);
        EXPECT_EQ(form.pos(), c.expected) << c.moveTo.x() << "," << c.moveTo.y();
    }
}

// Snapping is off, so only the pull-back moves the form. A frame that reaches past the right edge
// ends flush with it, and a negative position goes to the work area's top-left.
TEST_F(FormTest, AlwaysInScreenPullsTheFormBack)
{
    const QRect area = workArea();
    TTestForm form;
    form.SetAlwaysInScreen(true);
    form.SetSnapAtScreenBorder(false);
    form.show();
    form.move(area.right() - 100, 100);
    EXPECT_EQ(form.pos(), QPoint(area.right() + 1 - form.frameGeometry().width(), 100));
    form.move(-50, -60);
    EXPECT_EQ(form.pos(), area.topLeft());
}

// Focus only moves inside an active window, so the test waits for activation. EdtOther gets focus
// first, so focus on EdtName afterwards shows that the click on Label1 moved it there.
TEST_F(FormTest, ClickOnALabelFocusesItsControl)
{
    TTestForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.ui.EdtOther->setFocus();
    ASSERT_TRUE(form.ui.EdtOther->hasFocus());
    QTest::mouseClick(form.ui.Label1, Qt::LeftButton);
    EXPECT_TRUE(form.ui.EdtName->hasFocus());
}

// Saving with tag 1 writes EdtFirst only. Loading with tag 1 restores EdtFirst but leaves
// EdtSecond at "kept", even though the file holds "stored" for it, so the tag filters loading too.
TEST_F(FormTest, SaveAndLoadControlsByTag)
{
    TTestForm form;
    auto *first = new StoredEdit(QStringLiteral("EdtFirst"), 1, &form);
    auto *second = new StoredEdit(QStringLiteral("EdtSecond"), 2, &form);
    first->setText(QStringLiteral("one"));
    second->setText(QStringLiteral("two"));
    EXPECT_TRUE(form.SaveControls(SettingsFile(), QStringLiteral("Dialog"), 1));
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("Dialog"), QStringLiteral("EdtFirst"), QString()),
              QStringLiteral("one"));
    EXPECT_FALSE(SettingsFile().ValueExists(QStringLiteral("Dialog"), QStringLiteral("EdtSecond")));

    first->setText(QStringLiteral("changed"));
    second->setText(QStringLiteral("kept"));
    SettingsFile().WriteString(QStringLiteral("Dialog"), QStringLiteral("EdtSecond"), QStringLiteral("stored"));
    form.LoadControls(SettingsFile(), QStringLiteral("Dialog"), 1);
    EXPECT_EQ(first->text(), QStringLiteral("one"));
    EXPECT_EQ(second->text(), QStringLiteral("kept"));
}

// The controls of one form are saved with one write of the settings file.
TEST_F(FormTest, SavingControlsWritesTheFileOnce)
{
    // Another section is written first, so the file exists on disk with known bytes. That is the
    // state each edit should still see while the form saves.
    SettingsFile().WriteString(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("v"));
    const QByteArray before = readBytes(SettingsFile().FileName());
    TTestForm form;
    std::vector<DiskWatchingEdit *> edits;
    for (const char *name : {"EdtA", "EdtB", "EdtC"}) {
        edits.push_back(new DiskWatchingEdit(QString::fromLatin1(name), 1, &form));
        edits.back()->setText(QString::fromLatin1(name).toLower());
    }
    EXPECT_TRUE(form.SaveControls(SettingsFile(), QStringLiteral("Dialog"), 1));
    for (const DiskWatchingEdit *edit : edits)
        EXPECT_EQ(edit->seenOnDisk, before) << edit->objectName().toStdString();
    // The new section is added after the old one, with the keys in the order the controls were
    // created.
    EXPECT_EQ(readBytes(SettingsFile().FileName()), before + "[Dialog]\nEdtA=edta\nEdtB=edtb\nEdtC=edtc\n");
}

// The loaded texts give TTestForm a title and Label1 a caption. The caption comes back with an '&'
// in a place the test does not fix, so the test removes it before comparing. FreeLanguage runs
// before and after, so no other form or test sees these texts.
TEST_F(FormTest, LoadedFormIsTranslatedAndGetsAccelerators)
{
    FreeLanguage();
    Language().LoadFromStrings({QStringLiteral("[G]"), QStringLiteral("[TTestForm]"), QStringLiteral("Test form"),
                                QStringLiteral(".@Label1"), QStringLiteral("Name (EN):")});
    TTestForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Test form"));
    QString label = form.ui.Label1->text();
    EXPECT_TRUE(label.contains(QLatin1Char('&'))) << label.toStdString();
    EXPECT_EQ(label.remove(QLatin1Char('&')), QStringLiteral("Name (EN):"));
    FreeLanguage();

    TNoSnapForm untranslated;
    EXPECT_EQ(untranslated.windowTitle(), QString());
}

// The form has topic 7 and EdtName has topic 120. EdtOther has no HelpContext of its own.
TEST_F(FormTest, F1OpensTheHelpFileAtTheFocusedControlsTopic)
{
    THelpForm form;
    form.SetHelpContext(7);
    form.ui.EdtName->setProperty("HelpContext", 120);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // No help file: nothing opens.
    FreeLanguage();
    form.ui.EdtName->setFocus();
    QTest::keyClick(form.ui.EdtName, Qt::Key_F1);
    EXPECT_TRUE(form.opened.isEmpty());

    // Writing the help file for the default language and setting that language is what makes
    // ApplicationHelpFile return it.
    const QString helpFile = Language().HelpFileName(DefaultLanguage);
    writeBytes(helpFile, "help");
    Language().SetHelpLanguage(DefaultLanguage);
    ASSERT_EQ(ApplicationHelpFile(), helpFile);
    QTest::keyClick(form.ui.EdtName, Qt::Key_F1);
    form.ui.EdtOther->setFocus();
    QTest::keyClick(form.ui.EdtOther, Qt::Key_F1);
    // The texts are freed before the assertions, so a failing ASSERT, which ends the test early,
    // does not leave a help language set.
    FreeLanguage();
    ASSERT_EQ(form.opened.size(), 2);
    EXPECT_EQ(form.opened.at(0), qMakePair(helpFile, 120));
    // A control without a topic of its own asks for the form's.
    EXPECT_EQ(form.opened.at(1), qMakePair(helpFile, 7));
}

// Answers the next message box with the given button and records what it showed.
struct BoxAnswer
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// The watch is started before open(), because the box runs its own event loop inside open and the
// watch's timer fires from that loop. The box is answered from there, and open() then returns.
BoxAnswer answerNextBox(QMessageBox::StandardButton answer, const std::function<void()> &open)
{
    BoxAnswer seen;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        box->button(answer)->click();
    });
    open();
    return seen;
}

// The box carries the application title set above and asks with Yes and No: Yes gives true, No
// gives false.
TEST_F(FormTest, AskYesNo)
{
    TTrvApplication::SetTitle(QStringLiteral("Mirevo 2006"));
    bool result = false;
    BoxAnswer seen = answerNextBox(QMessageBox::Yes, [&] { result = AskYesNo(QStringLiteral("Delete?")); });
    EXPECT_TRUE(result);
    EXPECT_EQ(seen.title, QStringLiteral("Mirevo 2006"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    answerNextBox(QMessageBox::No, [&] { result = AskYesNo(QStringLiteral("Delete?")); });
    EXPECT_FALSE(result);
}

// With false, false the box has no icon and only Ok. With true, true it has a warning icon plus Ok
// and Cancel, where Cancel gives false and Ok gives true.
TEST_F(FormTest, ShowMessageBox)
{
    TTrvApplication::SetTitle(QStringLiteral("Mirevo 2006"));
    bool result = false;
    BoxAnswer seen = answerNextBox(QMessageBox::Ok, [&] { result = ShowMessageBox(QStringLiteral("Done."), false, false); });
    EXPECT_TRUE(result);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    seen = answerNextBox(QMessageBox::Cancel, [&] { result = ShowMessageBox(QStringLiteral("Careful!"), true, true); });
    EXPECT_FALSE(result);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(seen.title, QStringLiteral("Mirevo 2006"));

    answerNextBox(QMessageBox::Ok, [&] { result = ShowMessageBox(QStringLiteral("Careful!"), true, true); });
    EXPECT_TRUE(result);
}

// A message that quotes a file's name or text shows it as written: tags and entities are never read as
// markup.
TEST_F(FormTest, MessagesShowMarkupAsWritten)
{
    // The text holds a tag, an entity and an image. Read as rich text, all three would be rendered
    // and the markup would vanish from what is shown.
    const QString text = QStringLiteral("Cannot read '<b>Club</b> &amp; <img src=\"x.png\">.lef'");
    const std::function<void()> boxes[] = {
        [&] { AskYesNo(text); },
        [&] { ShowMessageBox(text, true, false); },
    };
    for (const auto &open : boxes) {
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        // The label is found by Qt's internal object name. If it is not found, format stays
        // RichText and the test fails, so a missing label cannot pass unnoticed.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                format = label->textFormat();
                shown = label->text();
            }
            // Closes the box without choosing a button. Only what was shown matters here.
            box->reject();
        });
        open();
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, text);
    }
}

} // namespace

#include "form_test.moc"
