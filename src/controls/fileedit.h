#pragma once

#include "controls/edit.h"
#include "controls/translatable.h"

#include <QPointer>
#include <QToolButton> // BrowseButton() converts the QPointer inline

class QFileDialog;

// An edit field for file and folder names with a browse button beside it (on the field's parent) that
// opens the matching dialog: open one file, one picture (with a preview), several files, a folder, or a
// file to write. Several files are written as names relative to StartDir, separated by "; ". The field is
// always a plain string field: the typed-field properties are read-only here.
class TTrvFileEdit : public TTrvEdit, public ITrvTranslatable
{
    Q_OBJECT
    Q_INTERFACES(ITrvTranslatable)
    Q_PROPERTY(TFileEditType FileEditType READ FileEditType WRITE SetFileEditType)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(QString StartDir READ StartDir WRITE SetStartDir)
    Q_PROPERTY(int EditType READ hiddenEditType)
    Q_PROPERTY(int Options READ hiddenOptions)
    Q_PROPERTY(QString EditMask READ hiddenEditMask)
    Q_PROPERTY(int MinValue READ hiddenMinValue)
    Q_PROPERTY(int MaxValue READ hiddenMaxValue)
    Q_PROPERTY(int Precision READ hiddenPrecision)

public:
    enum TFileEditType { fetNormal, fetFile, fetImgFile, fetMultiFile, fetDirectory, fetWriteFile };
    Q_ENUM(TFileEditType)

    explicit TTrvFileEdit(QWidget *parent = nullptr);
    ~TTrvFileEdit() override;

    TFileEditType FileEditType() const { return m_fileEditType; }
    // Rebuilds the browse button; fetDirectory clears StartDir.
    void SetFileEditType(TFileEditType type);
    // "description|pattern|description|pattern".
    QString Filter() const { return m_filter; }
    void SetFilter(const QString &filter) { m_filter = filter; }
    // The folder of the last chosen files, ending in "/" (empty stays empty).
    QString StartDir() const;
    void SetStartDir(const QString &folder) { m_startDir = folder; }

    // The text as typed. Unlike other edit fields, underscores stay underscores: they belong to file names.
    QString Text() const { return QLineEdit::text(); }

    // The number of non-empty parts of the text separated by ";".
    int FileCount() const;
    // File i (from 0): the whole path for a single file, else StartDir and the i-th name.
    QString FileName(int index) const;

    // The browse button; null for fetNormal.
    QToolButton *BrowseButton() const { return m_button; }
    // What a click on the browse button does: BeforeLookup (which may stop it), the dialog of the type,
    // AfterLookup and the whole text selected.
    void Browse();

    // The text as it is under the object name.
    void LoadFromIni(TTrvIniFile &ini, const QString &section) override;
    void SaveToIni(TTrvIniFile &ini, const QString &section) override;

    // Hint (or "."), then the filter when one is set.
    QStringList GetTexts() const override;
    void SetTexts(const QStringList &lines, int first, int count) override;

signals:
    // Raised with each file dialog just before it is shown (also for tests and callers that adjust it).
    void DialogAboutToShow(QFileDialog *dialog);

protected:
    // F2, the lookup key of every edit field, opens the field's dialog as its button does.
    TTrvAbstractLookup *CreateLookup() override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Typed-field settings make no sense for file names.
    using TTrvEdit::SetEditType;
    using TTrvEdit::SetOptions;
    using TTrvEdit::SetEditMask;
    using TTrvEdit::SetMinValue;
    using TTrvEdit::SetMaxValue;
    using TTrvEdit::SetPrecision;
    int hiddenEditType() const { return int(EditType()); }
    int hiddenOptions() const { return int(Options().toInt()); }
    QString hiddenEditMask() const { return EditMask(); }
    int hiddenMinValue() const { return MinValue(); }
    int hiddenMaxValue() const { return MaxValue(); }
    int hiddenPrecision() const { return Precision(); }

    void rebuildButton();
    void placeButton();
    void updateButtonState();
    void browseFiles();
    void browseFolder();
    // The folder a dialog starts in: the folder part of the text (relative to StartDir for relative names)
    // when it exists, else the home folder.
    QString startFolder(bool textIsFolder) const;
    bool runDialog(QFileDialog &dialog);

    TFileEditType m_fileEditType = fetNormal;
    QString m_filter;
    QString m_startDir;
    QPointer<QToolButton> m_button;
};
