/*
 * Tests the note editor dialog: its size for a count of characters and lines at a given dpi, and a
 * full edit through the static EditText entry. A handler armed with OnNextModal runs on the editor
 * once it is modal. It records what the dialog showed, types into the memo and closes with Escape.
 * The test then checks what came back through the text and fixed-font arguments passed by
 * reference.
 */
#include "report/setup/noteeditdlg.h"

#include "controls/memo.h"
#include "controls/radiobutton.h"
#include "modaldriver.h"
#include "../qstringprint.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(NoteEditor, SizeForCharactersAndLines)
{
    // At 144 dpi the size is the 96 dpi one scaled by 1.5: 584 becomes 876, and 261 × 1.5 = 391.5
    // is shown as 392.
    EXPECT_EQ(TtrvNoteEditDlg::ClientSizeFor(80, 15, 96), QSize(584, 261));
    EXPECT_EQ(TtrvNoteEditDlg::ClientSizeFor(80, 15, 144), QSize(876, 392));
    EXPECT_EQ(TtrvNoteEditDlg::ClientSizeFor(10, 1, 96), QSize(87, 57));
}

TEST(NoteEditor, EditsTextAndFontChoice)
{
    bool fixed = true;
    QString text = QStringLiteral("<html>\n@TABLE@\n");
    QString shownText;
    QString caption;
    QString fontWhenFixed;
    bool fixedChecked = false;
    QSize size;
    int barGap = -1;
    // The handler must be armed before EditText, which does not return until the handler closes
    // the dialog.
    OnNextModal([&](QWidget *modal) {
        auto *editor = qobject_cast<TtrvNoteEditDlg *>(modal);
        ASSERT_NE(editor, nullptr);
        caption = editor->windowTitle();
        size = editor->size();
        shownText = editor->Memo()->Text();
        fixedChecked = editor->FixedButton()->isChecked();
        fontWhenFixed = editor->Memo()->font().family();
        // The gap between the caret label's right edge and the dialog's right edge; the label
        // itself starts right after the close button.
        barGap = editor->width() - editor->CaretLabel()->geometry().right() - 1;
        EXPECT_EQ(editor->CloseButton()->geometry().right() + 1, editor->CaretLabel()->x());
        // The variable font is the form's.
        editor->VariableButton()->click();
        EXPECT_EQ(editor->Memo()->font(), editor->font());
        editor->Memo()->moveCursor(QTextCursor::End);
        QTest::keyClick(editor->Memo(), Qt::Key_Return);
        QTest::keyClicks(editor->Memo(), QStringLiteral("</html>"));
        QTest::keyClick(editor->Memo(), Qt::Key_Return);
        QTest::keyClick(editor->Memo(), Qt::Key_Return);
        QTest::keyClick(editor->Memo(), Qt::Key_Escape);
    });
    TtrvNoteEditDlg::EditText(80, 15, fixed, text, QStringLiteral("/tmp/page.htt"));
    EXPECT_EQ(caption, QStringLiteral("/tmp/page.htt"));
    EXPECT_EQ(size, QSize(584, 261));
    // The trailing newline of the text passed in does not show in the memo.
    EXPECT_EQ(shownText, QStringLiteral("<html>\n@TABLE@"));
    EXPECT_TRUE(fixedChecked);
    EXPECT_EQ(fontWhenFixed, QStringLiteral("Courier New"));
    EXPECT_EQ(barGap, 5);
    // Escape closes as "Close" does; the text without trailing blank lines and the choice come back.
    EXPECT_EQ(text, QStringLiteral("<html>\n@TABLE@\n</html>"));
    // The click on the variable-font button in the handler comes back as fixed set to false.
    EXPECT_FALSE(fixed);
}

TEST(NoteEditor, ProcessWideFontChoiceStartsFixed)
{
    // NoteEditorFixedFont takes no argument, so the choice it reports belongs to the whole
    // process, and here it is expected to read fixed.
    EXPECT_TRUE(NoteEditorFixedFont());
}

} // namespace
