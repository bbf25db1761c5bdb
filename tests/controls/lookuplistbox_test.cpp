/*
 * Exercises TTrvLookupListbox, the popup list that offers the entries of a lookup, both on its own
 * and behind an edit field's lookup. ShownPopup fills a popup, selects a starting value and shows
 * it with a callback that counts how often it closes. Enter, Escape, double clicks and outside
 * clicks all hide the popup at once, but the callback runs later from the event loop, so tests
 * call settle or processEvents before they check the count. The LookupForm fixture installs the
 * popup factory and drives a TTrvEdit through F2. Its tests check the written text, the
 * AfterLookup signal and the case where a second lookup frees an earlier popup.
 */
#include "controls/edit.h"
#include "controls/lookup.h"
#include "controls/lookuplayout.h"
#include "controls/lookuplistbox.h"
#include "qstringprint.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Entries are written as key=text; the list shows the text and Result and Keys give the keys.
QStringList genders()
{
    return {QStringLiteral("M=Men"), QStringLiteral("W=Women")};
}

QStringList letters()
{
    return {QStringLiteral("A=Alpha"), QStringLiteral("B=Bravo"), QStringLiteral("C=Charlie")};
}

// A shown popup and the number of times its close callback ran.
struct ShownPopup {
    // The steps run in this order because Select looks for the key among the entries that Fill has
    // just added.
    explicit ShownPopup(bool multiSel, const QStringList &entries, const QString &start, const QString &title = {})
        : popup(multiSel)
    {
        popup.Fill(entries, title);
        popup.Select(start);
        // The lambda captures this, so a ShownPopup has to stay where it is while its popup can
        // still call back.
        popup.ShowAt(QPoint(10, 10), [this] { ++closed; });
    }
    // Keys go to the inner list widget, because that widget's key handling decides between
    // accepting and cancelling.
    void key(Qt::Key k) { QTest::keyClick(popup.List(), k); }
    // The callback runs from the event loop.
    void settle() { QApplication::processEvents(); }

    TTrvLookupListbox popup;
    int closed = 0;
};

TEST(LookupListbox, SingleChoiceEnterAndEscape)
{
    ShownPopup shown(false, genders(), QStringLiteral("W"));
    EXPECT_TRUE(shown.popup.isVisible());
    EXPECT_TRUE(shown.popup.Shown());
    // The starting key W selects the entry whose text is Women.
    EXPECT_EQ(shown.popup.List()->currentItem()->text(), QStringLiteral("Women"));
    EXPECT_EQ(shown.popup.Keys(), QStringList({QStringLiteral("M"), QStringLiteral("W")}));
    // Result follows the current selection while the popup is open, not only after it closes.
    EXPECT_EQ(shown.popup.Result(), QStringLiteral("W"));
    shown.key(Qt::Key_Return);
    EXPECT_FALSE(shown.popup.isVisible());
    EXPECT_EQ(shown.closed, 0); // not from inside the popup's key handler
    shown.settle();
    EXPECT_EQ(shown.closed, 1);
    EXPECT_EQ(shown.popup.Result(), QStringLiteral("W"));

    // Escape after moving to Men gives the starting choice back.
    ShownPopup escaped(false, genders(), QStringLiteral("W"));
    // Key_Up moves from Women to Men, and Result shows M even before anything is accepted.
    escaped.key(Qt::Key_Up);
    EXPECT_EQ(escaped.popup.Result(), QStringLiteral("M"));
    escaped.key(Qt::Key_Escape);
    escaped.settle();
    EXPECT_EQ(escaped.closed, 1);
    // Escape puts back the selection that Select made at the start, so Result is W again after the
    // move to Men.
    EXPECT_EQ(escaped.popup.Result(), QStringLiteral("W"));

    // Enter after moving accepts the new choice.
    ShownPopup moved(false, genders(), QStringLiteral("W"));
    moved.key(Qt::Key_Up);
    moved.key(Qt::Key_Enter);
    moved.settle();
    EXPECT_EQ(moved.closed, 1);
    EXPECT_EQ(moved.popup.Result(), QStringLiteral("M"));
}

TEST(LookupListbox, SingleChoiceWithoutStartingEntry)
{
    ShownPopup shown(false, genders(), QStringLiteral("X"));
    // A starting key that matches no entry leaves nothing selected, and accepting then yields an
    // empty result.
    EXPECT_TRUE(shown.popup.List()->selectedItems().isEmpty());
    EXPECT_EQ(shown.popup.Result(), QString());
    shown.key(Qt::Key_Return);
    shown.settle();
    EXPECT_EQ(shown.closed, 1);
    EXPECT_EQ(shown.popup.Result(), QString());
}

TEST(LookupListbox, DoubleClickAcceptsInSingleMode)
{
    ShownPopup shown(false, genders(), QStringLiteral("W"));
    QListWidget *list = shown.popup.List();
    const QRect men = list->visualItemRect(list->item(0));
    // The single click makes Men current first; the double click that follows accepts it and hides
    // the popup at once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, men.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, men.center());
    EXPECT_FALSE(shown.popup.isVisible());
    shown.settle();
    EXPECT_EQ(shown.closed, 1);
    EXPECT_EQ(shown.popup.Result(), QStringLiteral("M"));
}

TEST(LookupListbox, MultipleChoice)
{
    // In multiple choice the starting text is split into keys and each matching entry gets a check
    // mark.
    ShownPopup shown(true, letters(), QStringLiteral("A, C"));
    QListWidget *list = shown.popup.List();
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    shown.key(Qt::Key_Return);
    shown.settle();
    EXPECT_EQ(shown.closed, 1);
    // The result lists the checked keys joined by a comma with no blank, whatever separators the
    // starting text used.
    EXPECT_EQ(shown.popup.Result(), QStringLiteral("A,C"));

    // Words may be separated by ",", ";" or blanks; unknown words are ignored.
    ShownPopup separated(true, letters(), QStringLiteral("C;B Z"));
    // The order follows the entries, B before C, not the order of the words, and the unknown key Z
    // is dropped.
    EXPECT_EQ(separated.popup.Result(), QStringLiteral("B,C"));

    ShownPopup empty(true, letters(), QString());
    EXPECT_EQ(empty.popup.Result(), QString());

    // Escape restores the starting checks after a change.
    ShownPopup changed(true, letters(), QStringLiteral("A"));
    // Setting a check state directly updates Result at once, as the next line shows.
    changed.popup.List()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(changed.popup.Result(), QStringLiteral("A,B"));
    changed.key(Qt::Key_Escape);
    changed.settle();
    EXPECT_EQ(changed.popup.Result(), QStringLiteral("A"));
}

TEST(LookupListbox, SizeFollowsTextsTitleAndScreen)
{
    TTrvLookupListbox untitled(false);
    untitled.Fill(genders(), QString());
    EXPECT_TRUE(untitled.TitlePanel()->isHidden());
    const int widest = untitled.List()->fontMetrics().horizontalAdvance(QStringLiteral("Women"));
    // With no title and no scroll bar, the width is the widest entry text plus the 8 pixel margin.
    EXPECT_EQ(untitled.width(), widest + 8);
    // Two rows of 13 pixels plus 2 pixels of frame give 28.
    EXPECT_EQ(untitled.height(), 2 * 13 + 2);
    EXPECT_EQ(untitled.List()->height(), 26);

    TTrvLookupListbox titled(true);
    const QString title = QStringLiteral("A rather long title for two entries");
    titled.Fill(genders(), title);
    EXPECT_FALSE(titled.TitlePanel()->isHidden());
    EXPECT_EQ(titled.TitlePanel()->height(), 17);
    EXPECT_EQ(titled.height(), 26 + 2 + 17);
    // The title is wider than both entries, so its text sets the width, with 20 and 8 pixels added
    // as the test expects.
    EXPECT_EQ(titled.width(), titled.TitlePanel()->fontMetrics().horizontalAdvance(title) + 20 + 8);

    // 100 entries are cut to whole rows within 80 % of this screen, with room for a scroll bar.
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(QStringLiteral("%1=W").arg(i));
    TTrvLookupListbox many(false);
    many.Fill(hundred, QString());
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    // Integer division gives whole rows within 80 % of the screen. For a 768-pixel screen, 768 * 8
    // / 130 is 6144 / 130, which truncates to 47 rows.
    const int rows = screenHeight * 8 / 130;
    ASSERT_LT(rows, 100) << "the screen is too high for this case";
    EXPECT_EQ(many.List()->height(), rows * 13);
    EXPECT_EQ(many.height(), rows * 13 + 2);
    EXPECT_EQ(many.width(), many.List()->fontMetrics().horizontalAdvance(QStringLiteral("W")) + 20 + 8);
    // The scroll bar is forced on whenever the rows are cut, and its 20 pixels are part of the
    // width above.
    EXPECT_EQ(many.List()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Run by its own CTest entry with a screen 768 pixels high (see CMakeLists.txt).
TEST(LookupListboxScreen768, HundredEntriesGive611Pixels)
{
    if (QGuiApplication::primaryScreen()->geometry().height() != 768)
        GTEST_SKIP() << "needs the 768-pixel screen of its own test entry";
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(QStringLiteral("%1=Entry %1").arg(i));
    TTrvLookupListbox many(false);
    many.Fill(hundred, QString());
    const int widest = many.List()->fontMetrics().horizontalAdvance(QStringLiteral("Entry 99"));
    EXPECT_EQ(many.List()->height(), 611);
    EXPECT_EQ(many.height(), 613);
    // Other entry texts may be wider than Entry 99 in the font, so only a lower bound on the width
    // is checked.
    EXPECT_GE(many.width(), widest + 20 + 8);
}

TEST(LookupListbox, KeptInsideTheScreen)
{
    TTrvLookupListbox popup(false);
    popup.Fill(genders(), QString());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Shown at the very corner of the available area, the popup is moved back so that its right
    // and bottom edges match the area's.
    popup.ShowAt(area.bottomRight(), [] {});
    EXPECT_EQ(popup.geometry().right(), area.right());
    EXPECT_EQ(popup.geometry().bottom(), area.bottom());
    popup.CloseLookup(false);
}

TEST(LookupListbox, FreedWhileShownOrClosingRunsNoCallback)
{
    int closed = 0;
    {
        // The popup is destroyed at the end of this block while it is still shown.
        TTrvLookupListbox popup(false);
        popup.Fill(genders(), QString());
        popup.ShowAt(QPoint(10, 10), [&closed] { ++closed; });
    }
    {
        TTrvLookupListbox popup(false);
        popup.Fill(genders(), QString());
        popup.ShowAt(QPoint(10, 10), [&closed] { ++closed; });
        // The popup is then destroyed with its close callback still queued; the processEvents
        // below proves that no queued callback runs.
        popup.CloseLookup(false); // the callback is on its way
    }
    QApplication::processEvents();
    EXPECT_EQ(closed, 0);
}

// The lookup of an edit field with the popup list.
class LookupForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory decides which popup class the edit field's lookup builds, so openPopup can
        // cast the active popup to TTrvLookupListbox.
        SetLookupPopupFactory(&TTrvLookupListbox::Create);
        auto *layout = new QVBoxLayout(&form);
        edit = new TTrvEdit(&form);
        other = new TTrvEdit(&form);
        layout->addWidget(edit);
        layout->addWidget(other);
        form.resize(300, 200);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        edit->Lookup()->SetEntries(genders());
        edit->setFocus();
    }
    // The same factory is installed again, so tests that change it leave a known state behind.
    void TearDown() override { SetLookupPopupFactory(&TTrvLookupListbox::Create); }

    TTrvLookupListbox *openPopup()
    {
        QTest::keyClick(edit, Qt::Key_F2);
        // qobject_cast gives null when no popup is active or it is of another class, which the
        // callers check with ASSERT_NE.
        auto *popup = qobject_cast<TTrvLookupListbox *>(QApplication::activePopupWidget());
        return popup;
    }

    QWidget form;
    TTrvEdit *edit = nullptr;
    TTrvEdit *other = nullptr;
};

TEST_F(LookupForm, ShowLookupOffersTheEntriesAndWritesTheChoice)
{
    QSignalSpy after(edit->Lookup(), &TTrvAbstractLookup::AfterLookup);
    edit->SetText(QStringLiteral("W"));
    TTrvLookupListbox *popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->MultiSel());
    EXPECT_TRUE(popup->TitlePanel()->isHidden());
    // The popup opens with its top-left corner at the global position of the lookup's popup
    // button.
    EXPECT_EQ(popup->pos(), edit->Lookup()->PopupButton()->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(popup->Result(), QStringLiteral("W"));
    QTest::keyClick(popup->List(), Qt::Key_Up);
    QTest::keyClick(popup->List(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(edit->Text(), QStringLiteral("M"));
    EXPECT_EQ(after.count(), 1);

    // Escape leaves the field as it was.
    popup = openPopup();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->List(), Qt::Key_Down);
    QTest::keyClick(popup->List(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(edit->Text(), QStringLiteral("M"));
    // AfterLookup fires on Escape too, so the count goes from 1 to 2 although the text stays M.
    EXPECT_EQ(after.count(), 2);
}

TEST_F(LookupForm, ClickingElsewhereAcceptsTheChoice)
{
    edit->SetText(QStringLiteral("M"));
    TTrvLookupListbox *popup = openPopup();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->List(), Qt::Key_Down);
    // While a popup window is open, a click anywhere reaches the popup, which closes when it lies
    // outside.
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->Text(), QStringLiteral("W"));
}

TEST_F(LookupForm, MultipleSelectionLookup)
{
    // The cast fails if the edit's lookup is not a TLookup, and SetMultiSel is only reached after
    // the assertion.
    auto *lookup = qobject_cast<TLookup *>(edit->Lookup());
    ASSERT_NE(lookup, nullptr);
    lookup->SetMultiSel(true);
    lookup->SetEntries(letters());
    edit->SetText(QStringLiteral("A,C"));
    TTrvLookupListbox *popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MultiSel());
    popup->List()->item(1)->setCheckState(Qt::Checked);
    QTest::keyClick(popup->List(), Qt::Key_Return);
    QApplication::processEvents();
    // The checked keys are written in entry order: A, B, C.
    EXPECT_EQ(edit->Text(), QStringLiteral("A,B,C"));
}

TEST_F(LookupForm, SecondShowLookupReplacesTheFirstSafely)
{
    edit->SetText(QStringLiteral("M"));
    TTrvLookupListbox *first = openPopup();
    ASSERT_NE(first, nullptr);
    QTest::keyClick(first->List(), Qt::Key_Down);
    QTest::keyClick(first->List(), Qt::Key_Return); // its callback waits in the event loop
    // A second lookup frees the first popup before that callback runs.
    edit->ShowLookup();
    auto *second = qobject_cast<TTrvLookupListbox *>(QApplication::activePopupWidget());
    ASSERT_NE(second, nullptr);
    QApplication::processEvents();
    // The first popup accepted W, but it was freed before its callback ran, so the field keeps M.
    EXPECT_EQ(edit->Text(), QStringLiteral("M")); // the freed popup's choice never arrives
    QTest::keyClick(second->List(), Qt::Key_Down);
    QTest::keyClick(second->List(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(edit->Text(), QStringLiteral("W"));

    // Replacing a popup that is still open.
    TTrvLookupListbox *third = openPopup();
    ASSERT_NE(third, nullptr);
    // ShowLookup while the third popup is still open replaces it without accepting anything, so
    // the text stays W.
    edit->ShowLookup();
    QApplication::processEvents();
    EXPECT_EQ(edit->Text(), QStringLiteral("W"));
}

} // namespace
