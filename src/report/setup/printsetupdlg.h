#pragma once

#include "frame/trvform.h"

#include <memory>

class QMenu;
class TTrvDocument;
class TTrvPrinter;

namespace Ui {
class TtrvPrintSetupDlg;
}

// The page setup of one report document on the given printers: printer, margins, fonts, page columns, orientation or address
// position, foot lines, page pictures and the HTML settings. The dialog works on the document directly
// and never touches the settings file; its caller keeps the changes (SaveSettings) after "OK" and drops
// them (LoadSettings) otherwise, as EditPageSetup does.
//
// The fields show whole millimetres; the document keeps tenths of a millimetre.
class TtrvPrintSetupDlg : public TTrvForm
{
    Q_OBJECT

public:
    // The printer list shows the printer's choices; a printer chosen here is selected there.
    explicit TtrvPrintSetupDlg(TTrvPrinter &printer, QWidget *parent = nullptr);
    ~TtrvPrintSetupDlg() override;

    // Keeps the document (not owned) and shows its setup; the HTML fields are enabled only when the
    // report allows HTML output.
    void SetDocument(TTrvDocument *document, bool htmlAllowed);
    TTrvDocument *Document() const { return m_document; }

    // Fills every control from the document and sets the enabled states from its options.
    void LoadFromDocument();
    // Writes every control back into the document (after it has read its printer again).
    void StoreToDocument();

    // The page image entry whose values stand in the fields; -1 for none.
    int CurrentImage() const { return m_currentImage; }
    // Writes the fields into the current entry, then shows the selected entry's values.
    void CommitAndLoadImage();
    // "New" and "Delete" of the page image list.
    void NewImage();
    void DeleteImage();

    // Standard setup 0 ("1 Column, Portrait") or 1 ("2 Columns, Landscape").
    void ApplyDefaults(int index);
    // Edits the HTML template file in the note editor, after asking whether to create a missing one.
    void EditTemplate();
    // The menu of the "Default" button.
    QMenu *DefaultsMenu() const { return m_defaultsMenu; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The printers and the fonts of the selected printer, with the current choices selected.
    void showLists();
    void setupFields();
    void connectControls();
    void updateEnabledStates();
    void updateColumnStates();
    void updateFootCount();
    void updateInfo();
    void loadImageFields(int index);
    void pageChanged(int index);
    void printerChosen(int index);
    void showPrinterProperties();
    void okClicked();
    bool imagesPageShowing() const;

    std::unique_ptr<Ui::TtrvPrintSetupDlg> m_ui;
    TTrvPrinter &m_printer;
    TTrvDocument *m_document = nullptr;
    QMenu *m_defaultsMenu = nullptr;
    int m_currentImage = -1;
    int m_shownPage = 0;
    // Set while image entries are rearranged, so that commit-and-load does not run in between.
    bool m_imageGuard = false;
};
