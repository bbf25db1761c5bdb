/*
 * Tests drive a file field on a shown form. Its type decides whether a browse button sits beside
 * it and which file dialog opens, and each test reads the outcome back through Text, FileName,
 * FileCount and StartDir. The fixture hooks DialogAboutToShow, so every dialog is answered from a
 * zero-delay timer that fires once events are processed after the dialog appears. BeforeLookup can
 * stop the dialog, while AfterLookup still follows a cancelled one. Further tests cover the F2
 * key, translated hint and filter lines, read-only meta-properties and the keeping of paths in an
 * INI file.
 */
#include "controls/fileedit.h"
#include "controls/lookup.h"
#include "controls/picturefiledialog.h"
#include "settings/trvinifile.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "qstringprint.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMetaProperty>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Creates an empty file at path, or truncates an existing one. A failed ASSERT here returns only
// from this helper, so the calling test goes on with the file missing.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Each test gets a fresh temporary folder and a 400 by 100 form holding one file edit at (10, 10),
// 200 wide and 22 high, through which the button geometry below is checked.
class FileEditForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An invalid temporary folder would leave dir pointing nowhere, so the test stops here.
        ASSERT_TRUE(folder.isValid());
        dir = folder.path();
        form.resize(400, 100);
        edit = new TTrvFileEdit(&form);
        edit->setObjectName(QStringLiteral("edtFile"));
        edit->setGeometry(10, 10, 200, 22);
        // The form must be exposed on screen before isVisible on the browse button can report
        // true.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The next file dialog of the field: answer() looks at it and chooses, then it is accepted, unless
    // answer returns false, which cancels it.
    void answerDialog(std::function<bool(QFileDialog *)> answer)
    {
        // Drops the previous answer so only the latest one handles the next dialog. Otherwise
        // every earlier lambda would also post a timer for the same dialog.
        QObject::disconnect(answerConnection);
        answerConnection = QObject::connect(edit, &TTrvFileEdit::DialogAboutToShow, edit, [answer](QFileDialog *dialog) {
            // With the dialog as context object, the timer call is dropped if the dialog is
            // destroyed before it fires.
            QTimer::singleShot(0, dialog, [dialog, answer] {
                bool accept = answer(dialog);
                // A missing file would make the dialog ask about it instead of closing.
                if (accept && dialog->acceptMode() == QFileDialog::AcceptOpen) {
                    // Only open mode checks that each selected file exists; save mode may name a
                    // new file.
                    for (const QString &file : dialog->selectedFiles()) {
                        if (!QFileInfo::exists(file)) {
                            ADD_FAILURE() << "the dialog offers no file " << file;
                            accept = false;
                        }
                    }
                }
                if (accept)
                    static_cast<QDialog *>(dialog)->accept();
                else
                    dialog->reject();
            });
        });
    }

    // Removed together with its files when the fixture ends. Its path has no trailing slash, so
    // the tests append "/name".
    QTemporaryDir folder;
    QString dir;
    QWidget form;
    // Owned by form. A test that deletes it itself must reset this pointer.
    TTrvFileEdit *edit = nullptr;
    // Holds the current answer hook, so answerDialog can replace it.
    QMetaObject::Connection answerConnection;
};

// The button sits right of the field, square with the field's height. At x 10, width 200 and
// height 22 it lands at (210, 10, 22, 22); after the field moves to (20, 30, 150, 24) it lands at
// (170, 30, 24, 24).
TEST_F(FileEditForm, BrowseButtonFollowsTypeAndField)
{
    EXPECT_EQ(edit->FileEditType(), TTrvFileEdit::fetNormal);
    EXPECT_EQ(edit->BrowseButton(), nullptr);

    edit->SetFileEditType(TTrvFileEdit::fetFile);
    QToolButton *button = edit->BrowseButton();
    ASSERT_NE(button, nullptr);
    // The button is a sibling of the field on the form, not a child of the edit.
    EXPECT_EQ(button->parentWidget(), &form);
    EXPECT_EQ(button->geometry(), QRect(210, 10, 22, 22));
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->icon().isNull());

    edit->setGeometry(20, 30, 150, 24);
    EXPECT_EQ(button->geometry(), QRect(170, 30, 24, 24));
    // Both read-only and disabled fields disable the button.
    edit->SetReadOnly(true);
    EXPECT_FALSE(button->isEnabled());
    edit->SetReadOnly(false);
    edit->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    edit->hide();
    EXPECT_FALSE(button->isVisible());
    edit->show();
    EXPECT_TRUE(button->isVisible());

    // Another type makes a new button; fetNormal frees it; fetDirectory forgets the start folder.
    edit->SetStartDir(QStringLiteral("/data"));
    // The start folder gains a trailing slash: "/data" becomes "/data/".
    edit->SetFileEditType(TTrvFileEdit::fetMultiFile);
    EXPECT_NE(edit->BrowseButton(), nullptr);
    EXPECT_EQ(edit->StartDir(), QStringLiteral("/data/"));
    edit->SetFileEditType(TTrvFileEdit::fetDirectory);
    EXPECT_EQ(edit->StartDir(), QString());
    edit->SetFileEditType(TTrvFileEdit::fetNormal);
    EXPECT_EQ(edit->BrowseButton(), nullptr);

    // The button goes with the field to another parent.
    edit->SetFileEditType(TTrvFileEdit::fetFile);
    // After the move the old form holds no tool button, and deleting the field removes its button
    // from the new parent too.
    QWidget other;
    edit->setParent(&other);
    ASSERT_NE(edit->BrowseButton(), nullptr);
    EXPECT_EQ(edit->BrowseButton()->parentWidget(), &other);
    EXPECT_EQ(form.findChildren<QToolButton *>().size(), 0);
    delete edit;
    EXPECT_EQ(other.findChildren<QToolButton *>().size(), 0);
    // Keeps the fixture from holding a pointer to the deleted field.
    edit = nullptr;
}

// With several files the dialog runs in ExistingFiles mode, starts in the folder of the old text
// and converts the filter. The ";" between patterns becomes a space and "*.*" becomes "*".
// Choosing two names turns the text into "a.gif; b.gif", with the folder kept in StartDir.
TEST_F(FileEditForm, MultipleFilesRelativeToStartDir)
{
    touch(dir + QStringLiteral("/a.gif"));
    touch(dir + QStringLiteral("/b.gif"));
    edit->SetFileEditType(TTrvFileEdit::fetMultiFile);
    edit->SetFilter(QStringLiteral("Graphic files (*.gif;*.bmp)|*.gif;*.bmp|All files (*.*)|*.*"));
    edit->SetText(dir + QStringLiteral("/old.gif"));
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QStringList filters;
    QString startFolder;
    answerDialog([&](QFileDialog *dialog) {
        mode = dialog->fileMode();
        filters = dialog->nameFilters();
        startFolder = dialog->directory().absolutePath();
        // The quoted, space-separated form names two files at once in the dialog's name field.
        dialog->selectFile(QStringLiteral("\"a.gif\" \"b.gif\""));
        return true;
    });
    // The spy must exist before the click to count the AfterLookup it sends.
    QSignalSpy after(edit->Lookup(), &TTrvAbstractLookup::AfterLookup);
    edit->BrowseButton()->click();
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    EXPECT_EQ(filters, QStringList({QStringLiteral("Graphic files (*.gif *.bmp)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(startFolder, QDir(dir).absolutePath());
    EXPECT_EQ(edit->Text(), QStringLiteral("a.gif; b.gif"));
    EXPECT_EQ(edit->StartDir(), dir + u'/');
    EXPECT_EQ(edit->FileCount(), 2);
    EXPECT_EQ(edit->FileName(0), dir + QStringLiteral("/a.gif"));
    EXPECT_EQ(edit->FileName(1), dir + QStringLiteral("/b.gif"));
    EXPECT_EQ(after.count(), 1);
    // After the lookup the whole text is selected.
    EXPECT_EQ(edit->selectedText(), edit->text());

    // One chosen file gives its full path. The dialog starts in the start folder of the names.
    answerDialog([&](QFileDialog *dialog) {
        startFolder = dialog->directory().absolutePath();
        dialog->selectFile(QStringLiteral("\"b.gif\""));
        return true;
    });
    edit->Browse();
    EXPECT_EQ(startFolder, QDir(dir).absolutePath());
    // A single chosen file is written as its full path rather than as a name under StartDir.
    EXPECT_EQ(edit->Text(), dir + QStringLiteral("/b.gif"));
    EXPECT_EQ(edit->FileCount(), 1);
    EXPECT_EQ(edit->FileName(0), dir + QStringLiteral("/b.gif"));
}

// A single-file field opens for reading with its current file preselected. Accepting that
// unchanged keeps the text and sets StartDir to the file's folder plus '/'.
TEST_F(FileEditForm, OneFileStartsAtTheFieldsFile)
{
    const QString file = dir + QStringLiteral("/template.htt");
    touch(file);
    edit->SetFileEditType(TTrvFileEdit::fetFile);
    edit->SetText(file);
    QStringList preselected;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
    answerDialog([&](QFileDialog *dialog) {
        preselected = dialog->selectedFiles();
        acceptMode = dialog->acceptMode();
        return true;
    });
    edit->Browse();
    EXPECT_EQ(preselected, QStringList({file}));
    EXPECT_EQ(acceptMode, QFileDialog::AcceptOpen);
    EXPECT_EQ(edit->Text(), file);
    EXPECT_EQ(edit->StartDir(), dir + u'/');

    // Cancelled: the text stays, AfterLookup still comes and the text is selected.
    QSignalSpy after(edit->Lookup(), &TTrvAbstractLookup::AfterLookup);
    // A cancelled dialog leaves the text as it is but still sends AfterLookup.
    answerDialog([](QFileDialog *) { return false; });
    edit->Browse();
    EXPECT_EQ(edit->Text(), file);
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(edit->selectedText(), file);
}

// The dialog's list tells a file's type by its name and never reads the file: reading some files never ends
// (/proc/kmsg), which froze the dialog and the program. A file without extension that starts like a PDF
// is no PDF document to the list, though Qt's own guess from its contents would make it one.
TEST_F(FileEditForm, DialogTellsTypesByNameWithoutReadingFiles)
{
    // The name has no extension, so only the contents could make it look like a PDF.
    const QString file = dir + QStringLiteral("/report");
    {
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    }
    // Types are compared by their description text, the same kind of string the icon provider
    // gives.
    const QString pdfType = QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf")).comment();
    // Unless Qt's contents guess does see a PDF here, the inequality check below would prove
    // nothing.
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(file).comment(), pdfType) << "the contents must look like a PDF";

    edit->SetFileEditType(TTrvFileEdit::fetFile);
    edit->SetText(file);
    QString listed;
    answerDialog([&](QFileDialog *dialog) {
        // The type text that the dialog's icon provider gives for the file.
        listed = dialog->iconProvider()->type(QFileInfo(file));
        return false;
    });
    edit->Browse();
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_NE(listed, pdfType);
    // MatchExtension guesses from the name alone, without reading the file.
    EXPECT_EQ(listed, QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).comment());
}

// Save mode names a file that does not exist yet; answerDialog skips its existence check outside
// open mode.
TEST_F(FileEditForm, WriteFileMayNameANewFile)
{
    edit->SetFileEditType(TTrvFileEdit::fetWriteFile);
    answerDialog([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(dir + QStringLiteral("/new.pdf"));
        return true;
    });
    edit->Browse();
    EXPECT_EQ(edit->Text(), dir + QStringLiteral("/new.pdf"));
}

TEST_F(FileEditForm, PictureDialogShowsAPreview)
{
    const QString picture = dir + QStringLiteral("/logo.bmp");
    // QImage::save picks the BMP format from the suffix.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    touch(dir + QStringLiteral("/notes.txt"));
    edit->SetFileEditType(TTrvFileEdit::fetImgFile);
    bool isPictureDialog = false;
    QSize previewSize;
    bool emptyForText = false;
    // The text file must give an empty preview, and the picture one at its own size of 40 by 20.
    answerDialog([&](QFileDialog *dialog) {
        auto *pictures = qobject_cast<TTrvPictureFileDialog *>(dialog);
        isPictureDialog = pictures != nullptr;
        if (!pictures)
            return false;
        pictures->ShowPreview(dir + QStringLiteral("/notes.txt"));
        emptyForText = pictures->Preview()->pixmap().isNull();
        dialog->selectFile(picture);
        pictures->ShowPreview(picture);
        previewSize = pictures->Preview()->pixmap().size();
        return true;
    });
    edit->Browse();
    EXPECT_TRUE(isPictureDialog);
    EXPECT_TRUE(emptyForText);
    EXPECT_EQ(previewSize, QSize(40, 20));
    EXPECT_EQ(edit->Text(), picture);
}

TEST_F(FileEditForm, FolderDialogWithItsPrompt)
{
    // Loads the built-in catalogue, from which the dialog title "Choose directory:" is expected to
    // come.
    Language().LoadFromStrings(BuiltInCatalogueLines());
    QDir(dir).mkdir(QStringLiteral("sub"));
    edit->SetFileEditType(TTrvFileEdit::fetDirectory);
    // A folder field starts its dialog in the folder named by its text.
    edit->SetText(dir);
    QString title;
    QString start;
    answerDialog([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        start = dialog->directory().absolutePath();
        dialog->selectFile(dir + QStringLiteral("/sub"));
        return true;
    });
    edit->Browse();
    EXPECT_EQ(title, QStringLiteral("Choose directory:"));
    EXPECT_EQ(start, QDir(dir).absolutePath());
    EXPECT_EQ(edit->Text(), dir + QStringLiteral("/sub"));
}

// A BeforeLookup handler that clears *showIt stops everything: no dialog and no AfterLookup. A
// cancelled dialog, by contrast, still sends AfterLookup.
TEST_F(FileEditForm, BeforeLookupMayStopTheDialog)
{
    edit->SetFileEditType(TTrvFileEdit::fetFile);
    QObject::connect(edit->Lookup(), &TTrvAbstractLookup::BeforeLookup, edit,
                     [](TTrvEdit *, bool, bool *showIt) { *showIt = false; });
    QSignalSpy dialogs(edit, &TTrvFileEdit::DialogAboutToShow);
    QSignalSpy after(edit->Lookup(), &TTrvAbstractLookup::AfterLookup);
    edit->BrowseButton()->click();
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(after.count(), 0);
}

TEST_F(FileEditForm, F2OpensTheDialogAsTheButtonDoes)
{
    struct Case {
        TTrvFileEdit::TFileEditType type;
        bool readOnly;
        int dialogs;
    };
    // Every file type opens exactly one dialog on F2; fetNormal and a read-only field open none.
    const Case cases[] = {
        {TTrvFileEdit::fetFile, false, 1},      {TTrvFileEdit::fetImgFile, false, 1},
        {TTrvFileEdit::fetMultiFile, false, 1}, {TTrvFileEdit::fetDirectory, false, 1},
        {TTrvFileEdit::fetWriteFile, false, 1},
        // Nothing to open, or nothing that may change.
        {TTrvFileEdit::fetNormal, false, 0},    {TTrvFileEdit::fetFile, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        edit->SetFileEditType(c.type);
        edit->setReadOnly(c.readOnly);
        QSignalSpy dialogs(edit, &TTrvFileEdit::DialogAboutToShow);
        QSignalSpy after(edit->Lookup(), &TTrvAbstractLookup::AfterLookup);
        // Each dialog is cancelled, so the field's text never changes between cases.
        answerDialog([](QFileDialog *) { return false; });
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F2);
        EXPECT_EQ(dialogs.count(), c.dialogs);
        EXPECT_EQ(after.count(), c.dialogs);
    }
}

// An unset field gives the single line ".". SetTexts reads from index 1 with a count of 2, taking
// the hint and then the filter.
TEST_F(FileEditForm, TranslatedHintAndFilter)
{
    EXPECT_EQ(edit->GetTexts(), QStringList({QStringLiteral(".")}));
    const QStringList lines{QStringLiteral(".@edtFile"), QStringLiteral("Choose a picture"),
                            QStringLiteral("Pictures|*.gif"), QStringLiteral(".")};
    edit->SetTexts(lines, 1, 2);
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Choose a picture"));
    EXPECT_EQ(edit->Filter(), QStringLiteral("Pictures|*.gif"));
    EXPECT_EQ(edit->GetTexts(), QStringList({QStringLiteral("Choose a picture"), QStringLiteral("Pictures|*.gif")}));
    // "." keeps the hint; one line keeps the filter.
    edit->SetTexts(lines, 3, 1);
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Choose a picture"));
    EXPECT_EQ(edit->Filter(), QStringLiteral("Pictures|*.gif"));
}

// The typed-edit properties are exposed as not writable. setProperty on them returns false and
// leaves EditType at etString, while FileEditType stays writable.
TEST(FileEdit, TypedFieldPropertiesAreReadOnly)
{
    TTrvFileEdit edit;
    const QMetaObject *meta = edit.metaObject();
    for (const char *name : {"EditType", "Options", "EditMask", "MinValue", "MaxValue", "Precision"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        ASSERT_TRUE(property.isValid()) << name;
        EXPECT_FALSE(property.isWritable()) << name;
    }
    EXPECT_FALSE(edit.setProperty("EditType", int(etInteger)));
    EXPECT_EQ(edit.EditType(), etString);
    EXPECT_TRUE(edit.setProperty("FileEditType", int(TTrvFileEdit::fetImgFile)));
    EXPECT_EQ(edit.FileEditType(), TTrvFileEdit::fetImgFile);
}

} // namespace

namespace {

// Underscores stay part of the path through Text, FileName(0) and a save to and load from an INI
// file.
TEST(FileEdit, UnderscoresBelongToFileNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TTrvFileEdit edit;
    edit.setObjectName(QStringLiteral("edtTemplate"));
    const QString path = QStringLiteral("/tmp/my_report/page_1.htt");
    edit.SetText(path);
    EXPECT_EQ(edit.Text(), path);
    EXPECT_EQ(edit.FileName(0), path);
    {
        TTrvIniFile ini(dir.path() + QStringLiteral("/mirevo.INI"));
        edit.SaveToIni(ini, QStringLiteral("Printer"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Printer"), QStringLiteral("edtTemplate"), QString()), path);
        edit.SetText(QString());
        // Restores the path that was cleared just before.
        edit.LoadFromIni(ini, QStringLiteral("Printer"));
    }
    EXPECT_EQ(edit.Text(), path);
}

} // namespace
