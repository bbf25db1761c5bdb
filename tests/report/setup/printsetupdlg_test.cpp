/*
 * Drives the print setup dialog through a fixture that builds a fresh document, opens the dialog
 * on it and finds its children by object name. The tests check how tenths of a millimetre become
 * shown millimetres, how fields are clamped, how groups follow the document's options, and how the
 * image and footer lists are edited. StoreToDocument writes the fields back; some tests call it
 * directly, others rely on leaving a field or pressing OK. Modal runs are driven by OnNextModal or
 * TModalSteps handlers armed before the blocking call. These cover the template editor, the
 * EditPageSetup entry with its stored settings, and printer listing on test printers.
 */
#include "report/setup/printsetupdlg.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/fileedit.h"
#include "controls/fontcombobox.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "controls/pagecontrol.h"
#include "controls/radiogroup.h"
#include "settings/textfile.h"
#include "settings/trvinifile.h"
#include "report/document.h"
#include "report/setup/imagelinedelegate.h"
#include "report/setup/noteeditdlg.h"
#include "report/setup/pagesetup.h"
#include "report/trvprinter.h"
#include "controls/combobox.h"
#include "controls/translation.h"
#include "modaldriver.h"
#include "../../modalsteps.h"
#include "../../printer/testprinters.h"
#include "textrecorder.h"
#include "../qstringprint.h"
#include "../reportfixture.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The settings section the page setup is stored under; the stored helper reads its keys from here.
const QString Section = QStringLiteral("Printer");

class SetupDialog : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // Each test gets a fresh document, so options and fields set in one test start from
        // defaults in the next.
        doc = std::make_unique<TTrvDocument>();
    }
    void TearDown() override
    {
        // The dialog was given the raw document pointer, so it is destroyed before the document.
        dialog.reset();
        doc.reset();
        ReportFixture::TearDown();
    }

    // Shows the dialog on the document.
    void open(bool htmlAllowed = true)
    {
        // Each call builds a new dialog and replaces any earlier one, which is destroyed.
        dialog = std::make_unique<TtrvPrintSetupDlg>(m_systemPrinters);
        dialog->SetDocument(doc.get(), htmlAllowed);
        dialog->show();
        // Waits until the window is exposed, so focus and visibility checks see a shown dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    template<class T>
    T *find(const char *name) const
    {
        // A missing name is reported as a failure, and null is returned to the caller.
        T *child = dialog->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TTrvEdit *edit(const char *name) const { return find<TTrvEdit>(name); }
    // Checked against the dialog rather than the screen, so the answer does not hang on the dialog
    // window's own state.
    bool shown(const char *name) const { return find<QWidget>(name)->isVisibleTo(dialog.get()); }
    bool enabled(const char *name) const { return find<QWidget>(name)->isEnabled(); }
    TTrvPageControl *pages() const { return find<TTrvPageControl>("pgcSetup"); }
    TTrvListBox *images() const { return find<TTrvListBox>("lbxImages"); }

    // The texts the image list draws for its row, by left edge.
    std::vector<TTextRecorder::Text> drawnRow(int row) const
    {
        // Paints the row through the list's delegate into a text recorder instead of a screen. The
        // row is 420 pixels wide and TImageLineDelegate::RowHeight high, and the texts come back
        // with their drawing positions.
        TTrvListBox *list = images();
        TTextRecorder recorder;
        QPainter painter(&recorder);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = QRect(0, 0, 420, TImageLineDelegate::RowHeight);
        option.widget = list;
        // Only the model index changes between rows; the option takes its palette and state from
        // the viewport.
        list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
        painter.end();
        return recorder.Texts();
    }

    // The system's printers the dialog lists.
    TTrvPrinter m_systemPrinters;
    // Declared after the printers, so they would be destroyed before them; TearDown resets them
    // explicitly, dialog first.
    std::unique_ptr<TTrvDocument> doc;
    std::unique_ptr<TtrvPrintSetupDlg> dialog;
};

TEST_F(SetupDialog, ShowsTheDocumentInMillimetres)
{
    // Stored values are tenths of a millimetre. 155 shows as 15 and 99 as 9, so the tenths are
    // dropped, not rounded.
    doc->MarginLeft = 155;
    doc->MarginTop = 99;
    doc->ColDist = 150;
    doc->ColCount = 2;
    // The HTML width and foot percent are shown as stored, without conversion.
    doc->HTMLWidth = 640;
    doc->FootFontPercent = 80;
    doc->HeadOnColumn = true;
    doc->Landscape = true;
    doc->FootCenter = {QStringLiteral("Meet"), QStringLiteral("@DATE@")};
    doc->HtmlTemplate = QStringLiteral("/tmp/page_1.htt");
    open();
    EXPECT_EQ(edit("edtLeft")->Text(), QStringLiteral("15"));
    EXPECT_EQ(edit("edtTop")->Text(), QStringLiteral("9"));
    EXPECT_EQ(edit("edtColDist")->Text(), QStringLiteral("15"));
    EXPECT_EQ(edit("edtColCount")->Text(), QStringLiteral("2"));
    EXPECT_EQ(edit("edtHtmlWidth")->Text(), QStringLiteral("640"));
    EXPECT_EQ(edit("edtFootPercent")->Text(), QStringLiteral("80"));
    EXPECT_EQ(find<TTrvFileEdit>("edtHtmlTemplate")->Text(), QStringLiteral("/tmp/page_1.htt"));
    EXPECT_TRUE(find<TTrvCheckBox>("chkHeadPerCol")->isChecked());
    // Landscape is index 1 of the orientation group.
    EXPECT_EQ(find<TTrvRadioGroup>("rgrOrientation")->ItemIndex(), 1);
    EXPECT_EQ(find<TTrvMemo>("memFootCenter")->Lines(), doc->FootCenter);
    EXPECT_EQ(find<QLabel>("lblInfo")->text(), doc->Describe());
    // The two lines in the center column give a count of 2.
    EXPECT_EQ(find<QLabel>("lblFootCount")->text(), QStringLiteral("Footer: 2 line(s)"));
    // The English texts come from the form translation.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print Settings"));
    // Ampersands mark mnemonics in tab texts and are removed before comparing.
    EXPECT_EQ(pages()->tabText(0).remove(u'&'), QStringLiteral("Margins/fonts"));
    EXPECT_EQ(find<QLabel>("lblTop")->text(), QStringLiteral("Top:"));

    // Stored back in tenths of a millimetre: whole millimetres, so 155 becomes 150.
    dialog->StoreToDocument();
    EXPECT_EQ(doc->MarginLeft, 150);
    EXPECT_EQ(doc->MarginTop, 90);
    // 150 is already whole millimetres, so it comes back unchanged.
    EXPECT_EQ(doc->ColDist, 150);
    EXPECT_EQ(doc->HTMLWidth, 640);
    EXPECT_EQ(doc->FootFontPercent, 80);
    EXPECT_TRUE(doc->Landscape);
    EXPECT_TRUE(doc->HeadOnColumn);
    EXPECT_EQ(doc->HtmlTemplate, QStringLiteral("/tmp/page_1.htt"));
}

TEST_F(SetupDialog, FieldsAreClampedWhenLeft)
{
    open();
    struct Case {
        const char *field;
        const char *typed;
        const char *shown;
    };
    // Each field shows its limit once focus leaves it: top at most 100 mm, column count at least
    // 1, foot percent from 10 to 300, and HTML width from -1 to 1000. Typing 120 for top leaves
    // 100 shown, which is 1000 in tenths.
    const Case cases[] = {
        {"edtTop", "120", "100"},         {"edtColCount", "0", "1"},      {"edtFootPercent", "5", "10"},
        {"edtFootPercent", "400", "300"}, {"edtHtmlWidth", "-5", "-1"},   {"edtHtmlWidth", "2000", "1000"},
    };
    for (const Case &c : cases) {
        TTrvEdit *field = edit(c.field);
        // A field on a disabled page is reached by switching to its page: the misc page (3) if it
        // sits on shtDivers, otherwise the footer page (1).
        if (!field->isEnabled())
            pages()->setCurrentIndex(field->parentWidget()->objectName() == QLatin1String("shtDivers") ? 3 : 1);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        // Focus moves to a different field so the edited one gets a focus-out: from foot percent
        // to HTML width, and from every other field to foot percent.
        edit("edtFootPercent") == field ? edit("edtHtmlWidth")->setFocus() : edit("edtFootPercent")->setFocus();
        // Lets the focus change and its queued work run before the text is read.
        QApplication::processEvents();
        EXPECT_EQ(field->Text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
    }
    // Leaving a margin field stores the setup at once.
    EXPECT_EQ(doc->MarginTop, 1000);
}

TEST_F(SetupDialog, AddressPositionInPlaceOfColumnsAndOrientation)
{
    // With address positioning allowed, the address group takes the place of the columns group and
    // the orientation. The column count is forced to 1 and made read-only, even though the
    // document asks for 3.
    doc->SetOptions(TDocumentOptions(doCanSetAddressPos) | doCanSetMargins | doMultiCol);
    doc->ColCount = 3;
    doc->AddressTop = 450;
    open();
    EXPECT_TRUE(shown("GrAddrPos"));
    EXPECT_FALSE(shown("GrSpalten"));
    EXPECT_FALSE(shown("rgrOrientation"));
    EXPECT_EQ(find<QGroupBox>("GrAddrPos")->geometry().topLeft(), find<QGroupBox>("GrSpalten")->geometry().topLeft());
    EXPECT_EQ(edit("edtColCount")->Text(), QStringLiteral("1"));
    EXPECT_TRUE(edit("edtColCount")->ReadOnly());
    EXPECT_FALSE(enabled("GrSpalten"));
    // AddressTop 450 shows as 45. The left field shows 120 although the test sets no left value.
    EXPECT_EQ(edit("edtAddrTop")->Text(), QStringLiteral("45"));
    EXPECT_EQ(edit("edtAddrLeft")->Text(), QStringLiteral("120"));
    dialog->StoreToDocument();
    // StoreToDocument writes the forced count back over the 3.
    EXPECT_EQ(doc->ColCount, 1);
    EXPECT_EQ(doc->AddressTop, 450);
}

TEST_F(SetupDialog, TopOffsetWithoutMargins)
{
    // Only the top offset is allowed, so the top field and label are enabled while the other three
    // margins and their labels are disabled.
    doc->SetOptions(TDocumentOptions(doCanSetTopOfs) | doMultiCol | doChgOrientation);
    doc->ColCount = 3;
    open();
    EXPECT_TRUE(enabled("edtTop"));
    EXPECT_TRUE(enabled("lblTop"));
    for (const char *name : {"edtBottom", "edtLeft", "edtRight", "lblBottom", "lblLeft", "lblRight"})
        EXPECT_FALSE(enabled(name)) << name;
    // The gap follows "Left:", even with three columns.
    EXPECT_TRUE(enabled("LblColDist"));
    EXPECT_FALSE(enabled("edtColDist"));
    // With this option set, tab 1 (footer) is hidden and tab 2 (graphics) is shown.
    EXPECT_FALSE(pages()->isTabVisible(1));
    EXPECT_TRUE(pages()->isTabVisible(2));
}

TEST_F(SetupDialog, ColumnCountSwitchesGapAndHeadPerColumn)
{
    open();
    TTrvEdit *count = edit("edtColCount");
    auto *perColumn = find<TTrvCheckBox>("chkHeadPerCol");
    EXPECT_FALSE(enabled("edtColDist"));
    EXPECT_FALSE(perColumn->Enabled());
    count->setFocus();
    count->selectAll();
    // Typing a count above 1 enables the gap and the head-per-column box at once, without leaving
    // the field.
    QTest::keyClicks(count, QStringLiteral("3"));
    EXPECT_TRUE(enabled("edtColDist"));
    EXPECT_TRUE(enabled("LblColDist"));
    EXPECT_TRUE(perColumn->Enabled());
    count->selectAll();
    // Going back to 1 disables both again.
    QTest::keyClicks(count, QStringLiteral("1"));
    EXPECT_FALSE(enabled("edtColDist"));
    EXPECT_FALSE(enabled("LblColDist"));
    EXPECT_FALSE(perColumn->Enabled());
}

TEST_F(SetupDialog, FontsAndHtmlFollowTheOptions)
{
    // doNoFontChange disables both font lists, their labels and the orientation group.
    doc->SetOptions(TDocumentOptions(doNoFontChange) | doCanSetMargins);
    open(true);
    for (const char *name : {"cbxVarFont", "cbxFixFont", "Label27", "Label28"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(find<TTrvRadioGroup>("rgrOrientation")->Enabled());
    // The template is allowed; the table width needs the orientation option as well.
    EXPECT_TRUE(enabled("edtHtmlTemplate"));
    EXPECT_FALSE(enabled("edtHtmlWidth"));
    EXPECT_FALSE(enabled("lblHtmlWidth"));

    doc->SetOptions(TDocumentOptions(doMultiCol) | doChgOrientation | doCanSetMargins);
    // SetDocument can be called again on the open dialog. With HTML not allowed, the template
    // field, Label9 and the width field are all disabled.
    dialog->SetDocument(doc.get(), false);
    EXPECT_TRUE(enabled("cbxVarFont"));
    EXPECT_FALSE(enabled("edtHtmlTemplate"));
    EXPECT_FALSE(enabled("Label9"));
    EXPECT_FALSE(enabled("edtHtmlWidth"));
    // With HTML allowed and doChgOrientation set, the width field and its label are enabled.
    dialog->SetDocument(doc.get(), true);
    EXPECT_TRUE(enabled("edtHtmlWidth"));
    EXPECT_TRUE(enabled("lblHtmlWidth"));
    // The fixed font list holds only fixed-pitch fonts.
    auto *fixed = find<TTrvFontComboBox>("cbxFixFont");
    EXPECT_TRUE(fixed->Options() & TTrvFontComboBox::tfcFixedPitch);
    EXPECT_FALSE(fixed->Options() & TTrvFontComboBox::tfcVarPitch);
}

TEST_F(SetupDialog, FontsMissingHereAreKept)
{
    // A fixed font that is not installed is expected back unchanged after storing, not replaced by
    // one the list offers.
    doc->FixFont = QStringLiteral("No Such Font Mono");
    open();
    dialog->StoreToDocument();
    EXPECT_EQ(doc->FixFont, QStringLiteral("No Such Font Mono"));
}

TEST_F(SetupDialog, GraphicsPageOffersANewEntry)
{
    doc->Images = {QStringLiteral("5;5;100;0;")};
    open();
    EXPECT_EQ(images()->count(), 0); // the line without a file is not taken over
    EXPECT_EQ(dialog->CurrentImage(), -1);
    // Opening the graphics page with an empty list adds one new entry and makes it current.
    pages()->setCurrentIndex(2);
    ASSERT_EQ(images()->count(), 1);
    EXPECT_EQ(dialog->CurrentImage(), 0);
    // The new entry draws only its placeholder text, about 2 pixels from the left.
    const auto texts = drawnRow(0);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("<New Entry>"));
    EXPECT_NEAR(texts[0].position.x(), 2, 0.5);
    // Focus goes to the file field of the new entry, and its scale starts at 100.
    EXPECT_TRUE(find<TTrvFileEdit>("edtImageFile")->hasFocus());
    EXPECT_EQ(edit("edtScale")->Text(), QStringLiteral("100"));

    // Pressing OK while the new entry still has no file stores no image lines.
    find<QPushButton>("BtnOK")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(doc->Images.isEmpty());
}

TEST_F(SetupDialog, ImageLineShownAndEdited)
{
    doc->Images = {QStringLiteral("20;30;50;2;/tmp/logo.gif")};
    open();
    // The row draws its four texts before the page is opened, at left edges 2, 80, 120 and 190.
    const auto texts = drawnRow(0);
    ASSERT_EQ(texts.size(), 4u);
    const std::pair<const char *, int> expected[] = {{"20,30 mm", 2}, {"50%", 80}, {"centered", 120}, {"logo.gif", 190}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, QString::fromLatin1(expected[i].first));
        EXPECT_NEAR(texts[i].position.x(), expected[i].second, 0.5) << expected[i].first;
    }

    pages()->setCurrentIndex(2);
    EXPECT_EQ(edit("edtImageLeft")->Text(), QStringLiteral("20"));
    EXPECT_EQ(edit("edtImageTop")->Text(), QStringLiteral("30"));
    EXPECT_EQ(edit("edtScale")->Text(), QStringLiteral("50"));
    EXPECT_EQ(find<TTrvRadioGroup>("rgrAlignment")->ItemIndex(), 2);
    EXPECT_EQ(find<TTrvFileEdit>("edtImageFile")->Text(), QStringLiteral("/tmp/logo.gif"));

    // A second picture, then the first one changed; leaving the page keeps the edits.
    dialog->NewImage();
    // NewImage appends a row and makes it current.
    EXPECT_EQ(dialog->CurrentImage(), 1);
    find<TTrvFileEdit>("edtImageFile")->SetText(QStringLiteral("/tmp/club.bmp"));
    // Changing the current row first stores the edited fields into the row being left, with the
    // new entry's defaults: "5;5;100;0;/tmp/club.bmp".
    images()->setCurrentRow(0);
    EXPECT_EQ(images()->item(1)->text(), QStringLiteral("5;5;100;0;/tmp/club.bmp"));
    edit("edtScale")->SetText(QStringLiteral("75"));
    // Leaving the page stores the edited scale into the current row.
    pages()->setCurrentIndex(3);
    EXPECT_EQ(images()->item(0)->text(), QStringLiteral("20;30;75;2;/tmp/logo.gif"));

    // Deleting the first leaves the second current.
    pages()->setCurrentIndex(2);
    images()->setCurrentRow(0);
    dialog->DeleteImage();
    ASSERT_EQ(images()->count(), 1);
    // The second row moves up to index 0 and its fields are loaded.
    EXPECT_EQ(dialog->CurrentImage(), 0);
    EXPECT_EQ(find<TTrvFileEdit>("edtImageFile")->Text(), QStringLiteral("/tmp/club.bmp"));
    // Deleting the last leaves one new entry.
    dialog->DeleteImage();
    // With no row left, a fresh entry with an empty file is put in.
    ASSERT_EQ(images()->count(), 1);
    EXPECT_EQ(find<TTrvFileEdit>("edtImageFile")->Text(), QString());

    find<TTrvFileEdit>("edtImageFile")->SetText(QStringLiteral("/tmp/a.gif"));
    find<QPushButton>("BtnOK")->click();
    EXPECT_EQ(doc->Images, QStringList{QStringLiteral("5;5;100;0;/tmp/a.gif")});
}

TEST_F(SetupDialog, DefaultMenuKeepsPortraitWithoutOrientationOption)
{
    doc->SetOptions(TDocumentOptions(doMultiCol) | doCanSetMargins);
    open();
    // Two presets are offered. Without doChgOrientation, the landscape one keeps portrait but
    // still sets the columns and margins.
    QMenu *menu = dialog->DefaultsMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text().remove(u'&'), QStringLiteral("1 Column, Portrait"));
    EXPECT_EQ(menu->actions().at(1)->text().remove(u'&'), QStringLiteral("2 Columns, Landscape"));
    menu->actions().at(1)->trigger();
    EXPECT_FALSE(doc->Landscape);
    EXPECT_EQ(doc->ColCount, 2);
    EXPECT_EQ(find<TTrvRadioGroup>("rgrOrientation")->ItemIndex(), 0);
    EXPECT_EQ(edit("edtColCount")->Text(), QStringLiteral("2"));
    // The preset shows a left margin of 13 mm and a gap of 15 mm.
    EXPECT_EQ(edit("edtLeft")->Text(), QStringLiteral("13"));
    EXPECT_EQ(edit("edtColDist")->Text(), QStringLiteral("15"));

    // The options are changed on the document while the dialog is open. The preset reads them when
    // it is triggered, so landscape now applies.
    doc->SetOptions(TDocumentOptions(doMultiCol) | doCanSetMargins | doChgOrientation);
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(doc->Landscape);
    EXPECT_EQ(find<TTrvRadioGroup>("rgrOrientation")->ItemIndex(), 1);
    menu->actions().at(0)->trigger();
    EXPECT_FALSE(doc->Landscape);
    EXPECT_EQ(edit("edtColCount")->Text(), QStringLiteral("1"));
}

// A foot list read back from a longer stored one ends in empty lines: the memo shows it as stored, the
// dialog keeps and stores the lines without that empty tail, and empty lines typed at the end are dropped
// the same way; "Standard" then shows the lines without it.
TEST_F(SetupDialog, FootLinesAreEditedWithoutTheirEmptyTails)
{
    doc->FootLeft = {QStringLiteral("Club"), QString(), QString()};
    open();
    TTrvMemo *left = find<TTrvMemo>("memFootLeft");
    // The three stored lines are joined with newlines, so the two empty ones give two trailing
    // newlines.
    EXPECT_EQ(left->toPlainText(), QStringLiteral("Club\n\n"));
    EXPECT_EQ(doc->FootLeft, QStringList{QStringLiteral("Club")});
    EXPECT_EQ(find<QLabel>("lblFootCount")->text(), QStringLiteral("Footer: 1 line(s)"));

    pages()->setCurrentIndex(1);
    find<TTrvMemo>("memFootCenter")->setFocus();
    QTest::keyClicks(find<TTrvMemo>("memFootCenter"), QStringLiteral("Meet"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(find<TTrvMemo>("memFootCenter"), Qt::Key_Return);
    find<TTrvMemo>("memFootRight")->setFocus();
    // Moving focus away stores the memo, and the three Returns after Meet leave no empty lines in
    // the list.
    EXPECT_EQ(doc->FootCenter, QStringList{QStringLiteral("Meet")});
    EXPECT_EQ(doc->FootLeft, QStringList{QStringLiteral("Club")});

    // The preset rewrites the memos from the document, which by now holds the trimmed lists.
    dialog->ApplyDefaults(0);
    EXPECT_EQ(left->toPlainText(), QStringLiteral("Club"));
    EXPECT_EQ(find<TTrvMemo>("memFootCenter")->toPlainText(), QStringLiteral("Meet"));
}

TEST_F(SetupDialog, FooterPageShowsTheLineCount)
{
    open();
    QLabel *count = find<QLabel>("lblFootCount");
    // The count label sits on the footer page and is hidden elsewhere, but its text is kept up to
    // date.
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("No footer"));
    pages()->setCurrentIndex(1);
    EXPECT_TRUE(count->isVisible());
    // The defaults button is disabled while the footer page is shown and enabled again on page 0.
    EXPECT_FALSE(enabled("BtnDefaults"));
    TTrvMemo *left = find<TTrvMemo>("memFootLeft");
    // Opening the footer page focuses the left memo.
    EXPECT_TRUE(left->hasFocus());
    QTest::keyClicks(left, QStringLiteral("Club"));
    QTest::keyClick(left, Qt::Key_Return);
    QTest::keyClicks(left, QStringLiteral("@PAGE@"));
    QTest::keyClick(left, Qt::Key_Return);
    find<TTrvMemo>("memFootRight")->setFocus();
    // The trailing Return leaves no empty last line in the stored list.
    EXPECT_EQ(doc->FootLeft, QStringList({QStringLiteral("Club"), QStringLiteral("@PAGE@")}));
    EXPECT_EQ(count->text(), QStringLiteral("Footer: 2 line(s)"));
    pages()->setCurrentIndex(0);
    EXPECT_FALSE(count->isVisible());
    EXPECT_TRUE(enabled("BtnDefaults"));
}

class TemplateEditor : public SetupDialog
{
protected:
    void editTemplate(const QString &path)
    {
        find<TTrvFileEdit>("edtHtmlTemplate")->SetText(path);
        // EditTemplate returns only after its question box, editor and any warning have been
        // closed.
        dialog->EditTemplate();
    }
};

TEST_F(TemplateEditor, NoLeavesAMissingFileMissing)
{
    open();
    const QString file = path(QStringLiteral("page.htt"));
    QString question;
    QPointer<QTimer> editorWatch;
    // The question is answered No. A second watch that skips that box catches any window opened
    // afterwards.
    OnNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        // No editor may follow.
        editorWatch = OnNextModal([](QWidget *unexpected) {
            ADD_FAILURE() << "a window opened after No";
            unexpected->close();
        }, box);
        box->button(QMessageBox::No)->click();
    });
    editTemplate(file);
    // Gives the second watch 50 ms to see a window, then deletes it so it cannot fire in a later
    // test.
    QTest::qWait(50);
    delete editorWatch.data();
    // The question text has a CR LF pair between its two parts.
    EXPECT_EQ(question, QStringLiteral("File not found ?\r\nCreate it now ?"));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(TemplateEditor, YesCreatesTheFileFromTheEditor)
{
    open();
    // The path lies under a templates subfolder, and answering Yes is expected to leave the file
    // there with the editor's text.
    const QString file = path(QStringLiteral("templates/page.htt"));
    QString shownText = QStringLiteral("unset");
    QString caption;
    OnNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        // The editor watch skips the question box, which is still the active modal when this watch
        // starts.
        OnNextModal([&](QWidget *next) {
            auto *editor = qobject_cast<TtrvNoteEditDlg *>(next);
            ASSERT_NE(editor, nullptr);
            shownText = editor->Memo()->Text();
            caption = editor->windowTitle();
            QTest::keyClicks(editor->Memo(), QStringLiteral("<p>@TABLE@</p>"));
            editor->CloseButton()->click();
        }, box);
        box->button(QMessageBox::Yes)->click();
    });
    editTemplate(file);
    // A newly created file opens in the editor empty, with its path as the caption.
    EXPECT_EQ(shownText, QString());
    EXPECT_EQ(caption, file);
    EXPECT_EQ(ReadTextFile(file), QStringLiteral("<p>@TABLE@</p>"));

    // An existing file opens at once with its text.
    OnNextModal([&](QWidget *modal) {
        auto *editor = qobject_cast<TtrvNoteEditDlg *>(modal);
        ASSERT_NE(editor, nullptr);
        shownText = editor->Memo()->Text();
        editor->Memo()->SetText(QStringLiteral("<table>"));
        editor->CloseButton()->click();
    });
    editTemplate(file);
    EXPECT_EQ(shownText, QStringLiteral("<p>@TABLE@</p>"));
    // Closing the editor writes its text back over the existing file.
    EXPECT_EQ(ReadTextFile(file), QStringLiteral("<table>"));
}

TEST_F(TemplateEditor, UnwritableTemplateWarns)
{
    open();
    // A folder of that name cannot be made where a file stands.
    const QString blocker = path(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString file = blocker + QStringLiteral("/page.htt");
    QString warning;
    // Three nested watches: answer Yes, close the editor untouched, then record and acknowledge
    // the warning. Each watch skips the window that opened it.
    OnNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        OnNextModal([&](QWidget *editor) {
            OnNextModal([&](QWidget *message) {
                auto *warningBox = qobject_cast<QMessageBox *>(message);
                ASSERT_NE(warningBox, nullptr);
                warning = warningBox->text();
                EXPECT_EQ(warningBox->icon(), QMessageBox::Warning);
                warningBox->button(QMessageBox::Ok)->click();
            }, editor);
            static_cast<TtrvNoteEditDlg *>(editor)->CloseButton()->click();
        }, box);
        box->button(QMessageBox::Yes)->click();
    });
    editTemplate(file);
    EXPECT_EQ(warning, QStringLiteral("Incorrect creation of files !"));
    // The setup dialog stays open after the failed write.
    EXPECT_TRUE(dialog->isVisible());
}

// The entry point of the print dialog's options button.
class PageSetupEntry : public SetupDialog
{
protected:
    QString stored(const QString &suffix) const
    {
        return SettingsFile().ReadString(Section, DocumentKey(doc->Name, suffix), QStringLiteral("<none>"));
    }
};

TEST_F(PageSetupEntry, OkKeepsAPagePicture)
{
    const QString picture = path(QStringLiteral("club_logo.bmp"));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    // Puts a picture on the graphics page at scale 50 and presses OK inside the modal run of
    // EditPageSetup.
    OnNextModal([&](QWidget *modal) {
        auto *setup = qobject_cast<TtrvPrintSetupDlg *>(modal);
        ASSERT_NE(setup, nullptr);
        setup->findChild<QTabWidget *>(QStringLiteral("pgcSetup"))->setCurrentIndex(2);
        setup->findChild<TTrvFileEdit *>(QStringLiteral("edtImageFile"))->SetText(picture);
        setup->findChild<TTrvEdit *>(QStringLiteral("edtScale"))->SetText(QStringLiteral("50"));
        setup->findChild<QPushButton *>(QStringLiteral("BtnOK"))->click();
    });
    // OK makes EditPageSetup return true.
    EXPECT_TRUE(EditPageSetup(*doc, m_systemPrinters, true));
    const QString line = QStringLiteral("5;5;50;0;") + picture;
    EXPECT_EQ(doc->Images, QStringList{line});
    // The first image line is stored under the document's iFoot0 key.
    EXPECT_EQ(stored(QStringLiteral("iFoot0")), line);
    // The margins and related values are stored together as one semicolon-separated line.
    EXPECT_EQ(stored(QStringLiteral("Margin")), QStringLiteral("150;150;100;100;1;0;0;0;1200;500"));

    // The next document of that name reads the picture back.
    CloseSettingsFile();
    // The new document also has no name set, so it reads the same keys the first one stored.
    TTrvDocument again;
    again.LoadSettings();
    EXPECT_EQ(again.Images, QStringList{line});
}

TEST_F(PageSetupEntry, CancelRestoresTheStoredSetup)
{
    doc->MarginLeft = 200;
    doc->Images = {QStringLiteral("1;2;100;0;/tmp/kept.gif")};
    // Saves first, so Cancel has a stored setup to restore.
    ASSERT_TRUE(doc->SaveSettings());
    const QString storedMargins = stored(QStringLiteral("Margin"));
    OnNextModal([&](QWidget *modal) {
        auto *setup = qobject_cast<TtrvPrintSetupDlg *>(modal);
        ASSERT_NE(setup, nullptr);
        setup->findChild<TTrvEdit *>(QStringLiteral("edtLeft"))->SetText(QStringLiteral("40"));
        // StoreToDocument changes the document while the dialog is still open: 40 mm becomes 400
        // tenths.
        setup->StoreToDocument();
        setup->NewImage();
        setup->findChild<TTrvFileEdit *>(QStringLiteral("edtImageFile"))->SetText(QStringLiteral("/tmp/new.gif"));
        setup->StoreToDocument();
        EXPECT_EQ(setup->Document()->MarginLeft, 400);
        EXPECT_EQ(setup->Document()->Images.size(), 2);
        setup->findChild<QPushButton *>(QStringLiteral("BtnCancel"))->click();
    });
    // Cancel returns false and puts back the document fields and stored keys, and no second image
    // line is written.
    EXPECT_FALSE(EditPageSetup(*doc, m_systemPrinters, true));
    EXPECT_EQ(doc->MarginLeft, 200);
    EXPECT_EQ(doc->Images, QStringList{QStringLiteral("1;2;100;0;/tmp/kept.gif")});
    EXPECT_EQ(stored(QStringLiteral("Margin")), storedMargins);
    EXPECT_EQ(stored(QStringLiteral("iFoot1")), QStringLiteral("<none>"));
}

} // namespace

namespace {

TEST_F(SetupDialog, PropertiesStoresFirstAndReturnsToThePrinter)
{
    open();
    edit("edtLeft")->SetText(QStringLiteral("25"));
    QString opened;
    // The platform's dialog comes only for an installed printer.
    QPointer<QTimer> watch = OnNextModal([&](QWidget *modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        static_cast<QDialog *>(modal)->reject();
    }, dialog.get());
    // Pressing Setup stores the fields first, so the typed 25 mm reaches the document as 250.
    find<QPushButton>("BtnSetup")->click();
    // Deleting the watch stops it if no platform dialog appeared.
    delete watch.data();
    EXPECT_EQ(opened, m_systemPrinters.DeviceName().isEmpty() ? QString() : QStringLiteral("QPageSetupDialog"));
    EXPECT_EQ(doc->MarginLeft, 250);
    // Focus returns to the printer list afterwards.
    EXPECT_EQ(dialog->focusWidget(), find<QWidget>("cbxPrinters"));
}

TEST_F(SetupDialog, DefaultButtonOpensItsMenuBelowIt)
{
    open();
    auto *button = find<QPushButton>("BtnDefaults");
    button->click();
    QMenu *menu = dialog->DefaultsMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // The menu opens at the button's left edge, 25 pixels below its top.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, 25)));
    menu->close();
}

TEST_F(SetupDialog, PagesFocusTheirFirstField)
{
    open();
    // hasFocus is true only in the active window, so the dialog is made active first.
    QApplication::setActiveWindow(dialog.get());
    // Switching away and back makes page 0 focus its first field again.
    pages()->setCurrentIndex(3);
    pages()->setCurrentIndex(0);
    EXPECT_TRUE(edit("edtTop")->hasFocus());

    // Without any margin the var font is next.
    doc->SetOptions(TDocumentOptions(doMultiCol));
    dialog->SetDocument(doc.get(), true);
    pages()->setCurrentIndex(3);
    pages()->setCurrentIndex(0);
    EXPECT_TRUE(find<QWidget>("cbxVarFont")->hasFocus());
}

TEST_F(SetupDialog, FileFieldsChooseTheirFiles)
{
    open();
    auto *picture = find<TTrvFileEdit>("edtImageFile");
    EXPECT_EQ(picture->FileEditType(), TTrvFileEdit::fetImgFile);
    // The filter holds description and pattern pairs separated by pipes.
    EXPECT_EQ(picture->Filter(), QStringLiteral("Graphic files (*.gif;*.bmp)|*.gif;*.bmp|All files (*.*)|*.*"));
    auto *htmlTemplate = find<TTrvFileEdit>("edtHtmlTemplate");
    EXPECT_EQ(htmlTemplate->FileEditType(), TTrvFileEdit::fetFile);
    EXPECT_EQ(htmlTemplate->Filter(), QStringLiteral("HTML template file (*.htt)|*.htt|All files (*.*)|*.*"));
    EXPECT_EQ(find<QToolButton>("BEditHtt")->toolTip(), QStringLiteral("Edit .htt template file."));
}

} // namespace

namespace {

TEST_F(SetupDialog, LeavingTheAlignmentKeepsTheEntry)
{
    doc->Images = {QStringLiteral("20;30;50;2;/tmp/logo.gif")};
    open();
    QApplication::setActiveWindow(dialog.get());
    pages()->setCurrentIndex(2);
    auto *alignment = find<TTrvRadioGroup>("rgrAlignment");
    // Focus goes to a radio button first, so moving it to the scale field leaves the group and
    // stores the line with alignment 0.
    alignment->Button(0)->setFocus();
    alignment->SetItemIndex(0);
    edit("edtScale")->setFocus();
    EXPECT_EQ(images()->item(0)->text(), QStringLiteral("20;30;50;0;/tmp/logo.gif"));
}

} // namespace

namespace {

// The printers of the test's private CUPS server (tests/printer).
class SetupDialogPrinters : public ReportFixture
{
protected:
    // Its own printer list, without the document and dialog of the SetupDialog fixture.
    TTrvPrinter m_systemPrinters;
};

TEST_F(SetupDialogPrinters, ListsSurviveATranslation)
{
    QString reason;
    // Installs two test printers. If that fails, the test fails where test printers are available
    // and is skipped elsewhere.
    if (!TestPrinters::Install({QStringLiteral("Office_PDF"), QStringLiteral("Pool_PDF")}, &reason)) {
        if (TestPrinters::Available())
            FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // Index 1 selects Pool_PDF, which the list must show as current both before and after the
    // translation.
    m_systemPrinters.SetPrinterIndex(1);
    TTrvDocument document;
    document.VarFont = QStringLiteral("DejaVu Sans");
    const auto listsThePrinters = [](TtrvPrintSetupDlg *setup, const char *when) {
        auto *printers = setup->findChild<TTrvComboBox *>(QStringLiteral("cbxPrinters"));
        EXPECT_EQ(printers->Items(), QStringList({QStringLiteral("Office_PDF"), QStringLiteral("Pool_PDF")})) << when;
        EXPECT_EQ(printers->currentText(), QStringLiteral("Pool_PDF")) << when;
        EXPECT_GT(setup->findChild<TTrvFontComboBox *>(QStringLiteral("cbxVarFont"))->ItemCount(), 0) << when;
    };
    TModalSteps steps;
    steps.Then<TtrvPrintSetupDlg>(QStringLiteral("the page setup"), [&](TtrvPrintSetupDlg *setup) {
        listsThePrinters(setup, "opening");
        // A language loaded while the dialog is open translates it again.
        TranslateAllForms();
        listsThePrinters(setup, "a new translation");
        setup->reject();
    });
    steps.Start();
    // EditPageSetup returns once the step rejects the dialog, so it gives false.
    EXPECT_FALSE(EditPageSetup(document, m_systemPrinters, false));
    EXPECT_TRUE(steps.Done()) << steps.Pending().toStdString();
    // Removes the test printers and resets the printer index for later tests.
    ASSERT_TRUE(TestPrinters::Install({}));
    m_systemPrinters.SetPrinterIndex(-1);
}

} // namespace

namespace {

TEST_F(PageSetupEntry, F2ChoosesTheFilesOfTheFileFields)
{
    const QString picture = path(QStringLiteral("club_logo.bmp"));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    const QString htmlTemplate = path(QStringLiteral("page.htt"));
    writeBytes(htmlTemplate, "<html></html>");
    struct Case {
        int page;
        const char *field;
        QString file;
    };
    // The graphics page (2) with the picture, and the misc page (3) with the template.
    const Case cases[] = {{2, "edtImageFile", picture}, {3, "edtHtmlTemplate", htmlTemplate}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        QString chosen;
        TModalSteps steps;
        steps.Then<TtrvPrintSetupDlg>(QStringLiteral("the page setup"), [&c](TtrvPrintSetupDlg *setup) {
            setup->findChild<QTabWidget *>(QStringLiteral("pgcSetup"))->setCurrentIndex(c.page);
            auto *field = setup->findChild<TTrvFileEdit *>(QString::fromLatin1(c.field));
            field->setFocus();
            // F2 in a file field opens its file dialog, which the next step answers.
            QTest::keyClick(field, Qt::Key_F2);
        });
        steps.Then<QFileDialog>(QStringLiteral("the file dialog"), [&c](QFileDialog *dialog) {
            EXPECT_TRUE(ChooseInFileDialog(dialog, c.file));
        });
        steps.Then<TtrvPrintSetupDlg>(QStringLiteral("the page setup again"), [&c, &chosen](TtrvPrintSetupDlg *setup) {
            chosen = setup->findChild<TTrvFileEdit *>(QString::fromLatin1(c.field))->Text();
            setup->reject();
        });
        steps.Start();
        EXPECT_FALSE(EditPageSetup(*doc, m_systemPrinters, true));
        steps.Stop();
        EXPECT_TRUE(steps.Done()) << steps.Pending().toStdString();
        // The file chosen in the dialog appears in the field once the dialog closes.
        EXPECT_EQ(chosen, c.file);
    }
}

} // namespace
