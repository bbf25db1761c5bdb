/*
 * A modal text editor built from its designer form. The memo fills the window above a bottom bar
 * of fixed height that holds the caret position label and the Close button, next to the variable
 * and fixed font buttons. EditText creates the dialog and sizes it from characters and lines. It
 * then loads the text and font choice, runs the dialog, and copies both back however the dialog
 * was closed. A font choice is applied to the memo at once, and NoteEditorFixedFont keeps one
 * program-wide choice for callers.
 */
#include "report/setup/noteeditdlg.h"

#include "controls/memo.h"
#include "controls/radiobutton.h"

#include "ui_noteeditdlg.h"

#include <QScreen>

#include <cmath>

namespace {
constexpr int BottomBarHeight = 42;
}

bool &NoteEditorFixedFont()
{
    // A function-local static, created on the first call and shared by all callers. Returning a
    // reference lets EditText write the user's choice straight back.
    static bool fixed = true;
    return fixed;
}

TtrvNoteEditDlg::TtrvNoteEditDlg(QWidget *parent)
    : TTrvForm(parent), m_ui(std::make_unique<Ui::TtrvNoteEditDlg>())
{
    // The editor's size is set by EditText each time, never kept.
    SetAutoSave(false);
    LoadDesign(*m_ui);
    m_ui->Memo->SetNoBlankLines(true);
    m_ui->Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_ui->Memo->SetCaretPosControl(m_ui->LblCaretPos);
    m_ui->LblCaretPos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ui->PnlBottom->setFixedHeight(BottomBarHeight);
    // Both buttons apply the font rule again and give focus back to the memo, so typing can go on.
    connect(m_ui->rbVar, &QAbstractButton::clicked, this, [this] {
        applyFontRule();
        m_ui->Memo->setFocus();
    });
    connect(m_ui->rbFix, &QAbstractButton::clicked, this, [this] {
        applyFontRule();
        m_ui->Memo->setFocus();
    });
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

TtrvNoteEditDlg::~TtrvNoteEditDlg() = default;

TTrvMemo *TtrvNoteEditDlg::Memo() const { return m_ui->Memo; }
TTrvRadioButton *TtrvNoteEditDlg::VariableButton() const { return m_ui->rbVar; }
TTrvRadioButton *TtrvNoteEditDlg::FixedButton() const { return m_ui->rbFix; }
QPushButton *TtrvNoteEditDlg::CloseButton() const { return m_ui->btnClose; }
QLabel *TtrvNoteEditDlg::CaretLabel() const { return m_ui->LblCaretPos; }

QSize TtrvNoteEditDlg::ClientSizeFor(int width, int height, qreal logicalDpi)
{
    const auto scaled = [logicalDpi](double pixels) { return int(std::lround(pixels * logicalDpi / 96.0)); };
    const int clientWidth = int(std::lround(width * 71 / 10.0)) + 16;
    const int clientHeight = int(std::lround(height * 146 / 10.0)) + BottomBarHeight;
    return QSize(scaled(clientWidth), scaled(clientHeight));
}

bool TtrvNoteEditDlg::FixedFont() const
{
    return m_ui->rbFix->isChecked();
}

void TtrvNoteEditDlg::SetFixedFont(bool fixed)
{
    m_ui->rbFix->setChecked(fixed);
    m_ui->rbVar->setChecked(!fixed);
    // The memo shows the chosen font at once.
    applyFontRule();
}

void TtrvNoteEditDlg::applyFontRule()
{
    if (m_ui->rbFix->isChecked()) {
        QFont fixed = m_ui->Memo->font();
        fixed.setFamily(QStringLiteral("Courier New"));
        // Where that face is missing, the font system's fixed-pitch substitute is taken.
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
        m_ui->Memo->setFont(fixed);
    } else {
        // The variable font is the dialog's own font.
        m_ui->Memo->setFont(font());
    }
}

void TtrvNoteEditDlg::reject()
{
    // Escape closes the editor as "Close" does.
    accept();
}

void TtrvNoteEditDlg::resizeEvent(QResizeEvent *event)
{
    TTrvForm::resizeEvent(event);
    arrangeBottomBar();
}

void TtrvNoteEditDlg::arrangeBottomBar()
{
    // Layout is set by hand on each resize: the memo sits above the bar, which takes the bottom 42
    // pixels.
    const int barTop = height() - BottomBarHeight;
    m_ui->Memo->setGeometry(0, 0, width(), barTop);
    m_ui->PnlBottom->setGeometry(0, barTop, width(), BottomBarHeight);
    QLabel *caret = m_ui->LblCaretPos;
    // The label goes 5 pixels from the right edge, centred in the bar. It must be placed before
    // Close, because Close is placed against the label's x.
    caret->move(width() - 5 - caret->width(), (BottomBarHeight - caret->height()) / 2);
    QPushButton *close = m_ui->btnClose;
    close->move(caret->x() - close->width(), (BottomBarHeight - close->height()) / 2);
}

void TtrvNoteEditDlg::EditText(int width, int height, bool &fixedFont, QString &text, const QString &caption,
                               QWidget *parent)
{
    TtrvNoteEditDlg editor(parent);
    editor.setWindowTitle(caption);
    const QScreen *screen = editor.screen();
    // Without a screen, 96 dpi is assumed, which gives the unscaled size.
    editor.resize(ClientSizeFor(width, height, screen ? screen->logicalDotsPerInch() : 96.0));
    editor.Memo()->SetText(text);
    editor.SetFixedFont(fixedFont);
    editor.Memo()->setFocus();
    editor.exec();
    // Text and font choice are read back whichever way the dialog closed. The editor is destroyed
    // when this returns.
    text = editor.Memo()->Text();
    fixedFont = editor.FixedFont();
}
