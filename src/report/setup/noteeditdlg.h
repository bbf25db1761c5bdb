#pragma once

#include "frame/trvform.h"

#include <memory>

class QLabel;
class QPushButton;
class TTrvMemo;
class TTrvRadioButton;

namespace Ui {
class TtrvNoteEditDlg;
}

// A small modal text editor: a memo without trailing blank lines, a caret position label and the choice
// of a variable or a fixed font. "Close" and Escape both close it; the text is always taken back.
class TtrvNoteEditDlg : public TTrvForm
{
    Q_OBJECT

public:
    explicit TtrvNoteEditDlg(QWidget *parent = nullptr);
    ~TtrvNoteEditDlg() override;

    // Edits the text in an editor sized for width characters by height lines. fixedFont chooses the font
    // and takes back the user's choice.
    static void EditText(int width, int height, bool &fixedFont, QString &text, const QString &caption,
                         QWidget *parent = nullptr);

    // The client size for width characters by height lines at the screen's pixels per inch: at 96, 80 by
    // 15 give 584 by 261.
    static QSize ClientSizeFor(int width, int height, qreal logicalDpi);

    TTrvMemo *Memo() const;
    TTrvRadioButton *VariableButton() const;
    TTrvRadioButton *FixedButton() const;
    QPushButton *CloseButton() const;
    QLabel *CaretLabel() const;

    bool FixedFont() const;
    void SetFixedFont(bool fixed);

    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyFontRule();
    void arrangeBottomBar();

    std::unique_ptr<Ui::TtrvNoteEditDlg> m_ui;
};

// The editor's font choice, one value for the whole program (not kept in the settings); true at start.
bool &NoteEditorFixedFont();
