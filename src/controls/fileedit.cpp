/*
 * Implements the file field. A browse button sits on the field's parent, against the field's right
 * edge, and opens the dialog that matches FileEditType. SetFileEditType and parent changes rebuild
 * the button, and move, resize, show, hide and state events keep it placed and in step with the
 * field. Browse brackets browseFiles or browseFolder with BeforeLookup and AfterLookup. Each
 * dialog starts in a folder taken from the text, is shown through runDialog (which emits
 * DialogAboutToShow), and writes its choice back through the filelist helpers.
 */
#include "controls/fileedit.h"

#include "controls/captionoverlay.h"
#include "controls/filedialog.h"
#include "controls/fileglyphs.h"
#include "controls/filelist.h"
#include "controls/lookup.h"
#include "controls/picturefiledialog.h"
#include "settings/trvinifile.h"
#include "i18n/language.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QToolButton>

#include <memory>

namespace {

// The lookup of a file field: it has no entries, and opening it opens the field's dialog.
class TFileLookup : public TTrvAbstractLookup
{
public:
    explicit TFileLookup(TTrvFileEdit *edit) : TTrvAbstractLookup(edit), m_fileEdit(edit) {}

    void ShowLookup() override
    {
        // A fetNormal field has no dialog, and a disabled or read-only field must not change, so
        // in those cases F2 does nothing.
        if (m_fileEdit->FileEditType() != TTrvFileEdit::fetNormal && m_fileEdit->isEnabled() && !m_fileEdit->isReadOnly())
            m_fileEdit->Browse();
    }

private:
    TTrvFileEdit *m_fileEdit;
};

} // namespace

TTrvFileEdit::TTrvFileEdit(QWidget *parent)
    : TTrvEdit(parent)
{
}

TTrvAbstractLookup *TTrvFileEdit::CreateLookup()
{
    // The lookup made here has no entries and opens the field's dialog.
    return new TFileLookup(this);
}

TTrvFileEdit::~TTrvFileEdit()
{
    // The button belongs to the field's parent, so it is not freed together with the field. The
    // QPointer is null if the parent already freed it.
    delete m_button.data();
}

void TTrvFileEdit::SetFileEditType(TFileEditType type)
{
    m_fileEditType = type;
    // A folder field no longer resolves a relative text against the folder of an earlier file
    // list.
    if (type == fetDirectory)
        m_startDir.clear();
    rebuildButton();
}

QString TTrvFileEdit::StartDir() const
{
    return WithTrailingSlash(m_startDir);
}

int TTrvFileEdit::FileCount() const
{
    return FileListCount(Text());
}

QString TTrvFileEdit::FileName(int index) const
{
    return FileListName(Text(), StartDir(), index);
}

void TTrvFileEdit::rebuildButton()
{
    // Any old button goes first. With no parent there is nowhere to put the button, and the next
    // ParentChange builds it.
    delete m_button.data();
    QWidget *parent = parentWidget();
    if (m_fileEditType == fetNormal || !parent)
        return;
    m_button = new QToolButton(parent);
    m_button->setObjectName(objectName() + QStringLiteral("BrowseButton"));
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIconSize(QSize(16, 16));
    TFileGlyph glyph = TFileGlyph::FolderWithPage;
    if (m_fileEditType == fetMultiFile)
        glyph = TFileGlyph::FolderWithPages;
    else if (m_fileEditType == fetDirectory)
        glyph = TFileGlyph::ClosedFolder;
    m_button->setIcon(FileGlyph(glyph));
    connect(m_button, &QToolButton::clicked, this, &TTrvFileEdit::Browse);
    placeButton();
    updateButtonState();
}

void TTrvFileEdit::placeButton()
{
    if (!m_button)
        return;
    const QRect field = geometry();
    // The button is square, as tall as the field and flush with its right edge, in the parent's
    // coordinates. A field at (10, 20) of 100 x 22 gets a 22 x 22 button at (110, 20).
    m_button->setGeometry(field.x() + field.width(), field.y(), field.height(), field.height());
}

void TTrvFileEdit::updateButtonState()
{
    if (!m_button)
        return;
    m_button->setVisible(IsMeantVisible(this));
    m_button->setEnabled(isEnabled() && !isReadOnly());
    // Raising it keeps it above siblings created later on the same parent.
    m_button->raise();
}

void TTrvFileEdit::Browse()
{
    bool showIt = true;
    // showIt starts true, and a handler cancels the dialog by clearing it through the pointer.
    // keyFound is passed as false.
    emit Lookup()->BeforeLookup(this, false, &showIt);
    if (!showIt)
        return;
    if (m_fileEditType == fetDirectory)
        browseFolder();
    else if (m_fileEditType != fetNormal)
        browseFiles();
    emit Lookup()->AfterLookup(this, false);
    // The text is also selected when the dialog was cancelled.
    selectAll();
}

QString TTrvFileEdit::startFolder(bool textIsFolder) const
{
    const QString text = Text().trimmed();
    if (!text.isEmpty()) {
        // For a file text the folder is its path part: "docs/a.txt" gives "docs", and a bare
        // "a.txt" gives ".", which with a start folder "/home/u/" becomes "/home/u/." and is
        // cleaned to "/home/u".
        QString folder = textIsFolder ? text : QFileInfo(text).path();
        // Names of several files are relative to the start folder.
        if (QDir::isRelativePath(folder) && !m_startDir.isEmpty())
            folder = QDir(m_startDir).filePath(folder);
        // Only an existing folder is used. Otherwise, or with an empty text, the dialog starts in
        // the home folder.
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return QDir::homePath();
}

bool TTrvFileEdit::runDialog(QFileDialog &dialog)
{
    emit DialogAboutToShow(&dialog);
    // The dialog is modal and returns only once it closes; the result is true only for Accepted.
    return dialog.exec() == QDialog::Accepted;
}

void TTrvFileEdit::browseFiles()
{
    // The picture dialog is used for fetImgFile and the plain one for every other type. Either is
    // freed when this method returns.
    std::unique_ptr<QFileDialog> dialog;
    if (m_fileEditType == fetImgFile)
        dialog = std::make_unique<TTrvPictureFileDialog>(this);
    else
        dialog = std::make_unique<TTrvFileDialog>(this);
    dialog->setObjectName(QStringLiteral("FileDialog"));
    dialog->setNameFilters(FileDialogNameFilters(m_filter));
    dialog->setDirectory(startFolder(false));
    switch (m_fileEditType) {
    case fetWriteFile:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // A file to write may already exist, and the dialog asks no overwrite question.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        break;
    case fetMultiFile:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    default:
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (!Text().trimmed().isEmpty())
            dialog->selectFile(QFileInfo(Text().trimmed()).fileName());
        break;
    }
    if (!runDialog(*dialog))
        return;
    const TChosenFiles chosen = ChosenFilesText(dialog->selectedFiles());
    // The text is emptied before m_startDir changes, so the old names are never paired with the
    // new start folder.
    SetText(QString());
    m_startDir = chosen.startDir;
    SetText(chosen.text);
}

void TTrvFileEdit::browseFolder()
{
    TTrvFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setWindowTitle(Language().GetText(QStringLiteral("G"), 91));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(startFolder(true));
    // Cancelling, or a dialog that returns nothing, leaves the text as it was. A chosen folder is
    // written as its full path, and m_startDir is left unchanged.
    if (runDialog(dialog) && !dialog.selectedFiles().isEmpty())
        SetText(dialog.selectedFiles().first());
}

void TTrvFileEdit::LoadFromIni(TTrvIniFile &ini, const QString &section)
{
    // The current text is the default when the settings have no entry.
    SetText(ini.ReadString(section, objectName(), Text()));
}

void TTrvFileEdit::SaveToIni(TTrvIniFile &ini, const QString &section)
{
    ini.WriteString(section, objectName(), Text());
}

QStringList TTrvFileEdit::GetTexts() const
{
    // "." stands for an empty hint so the first line always exists, and SetTexts reads "." back as
    // no change to the tooltip.
    QStringList texts{toolTip().isEmpty() ? QStringLiteral(".") : toolTip()};
    if (!m_filter.isEmpty())
        texts.append(m_filter);
    return texts;
}

void TTrvFileEdit::SetTexts(const QStringList &lines, int first, int count)
{
    const QString hint = TranslationLine(lines, first);
    if (hint != QLatin1String("."))
        setToolTip(hint);
    // The filter line is read only when the caller passes more than one line.
    if (count > 1)
        m_filter = TranslationLine(lines, first + 1);
}

bool TTrvFileEdit::event(QEvent *event)
{
    // The button lives on the field's parent and moves with the field.
    if (event->type() == QEvent::ParentAboutToChange)
        delete m_button.data();
    // ParentChange arrives after the base class has moved the field, so parentWidget() already
    // gives the new parent when the button is rebuilt.
    const bool result = TTrvEdit::event(event);
    if (event->type() == QEvent::ParentChange)
        rebuildButton();
    return result;
}

void TTrvFileEdit::changeEvent(QEvent *event)
{
    TTrvEdit::changeEvent(event);
    // The button's enabled state follows the field's enabled and read-only state.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        updateButtonState();
}

void TTrvFileEdit::moveEvent(QMoveEvent *event)
{
    TTrvEdit::moveEvent(event);
    // The button sits on the parent, so each move or resize of the field must move it as well.
    placeButton();
}

void TTrvFileEdit::resizeEvent(QResizeEvent *event)
{
    TTrvEdit::resizeEvent(event);
    placeButton();
}

void TTrvFileEdit::showEvent(QShowEvent *event)
{
    TTrvEdit::showEvent(event);
    updateButtonState();
}

void TTrvFileEdit::hideEvent(QHideEvent *event)
{
    TTrvEdit::hideEvent(event);
    updateButtonState();
}
