/*
 * Hosts a report run in a small modal window. RunWithStatus builds the window, stores the action
 * and starts a 100 ms timer, then enters exec(); the timer's startRun runs the action with the
 * window as its status and then accepts. While the action runs, SetLine and SetProgress repaint at
 * once, and Cancelled processes events so the abort button and Esc can ask the user. An exception
 * from the action is kept and rethrown after exec() returns, once the window that was active
 * before is back in front.
 */
#include "report/widgets/statusdlg.h"

#include "frame/trvapplication.h"
#include "i18n/language.h"

#include "ui_statusdlg.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

TTrvStatusDlg::TTrvStatusDlg(QWidget *owner, int lines, bool withProgress, bool withCancel)
    : TTrvForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TTrvStatusDlg>())
    , m_withCancel(withCancel)
{
    LoadDesign(*m_ui);
    m_labels[0] = m_ui->lblInfo0;
    m_labels[1] = m_ui->lblInfo1;
    m_labels[2] = m_ui->lblInfo2;

    // Every run shows line 0, so at least one line is there.
    lines = std::clamp(lines, 1, int(LineCount));
    m_ui->lblInfo1->setVisible(lines > 1);
    m_ui->lblInfo2->setVisible(lines > 2);
    // For example 2 lines, no progress bar, with cancel: 2*20 + 57 + 50 = 147, and the button sits
    // at 147 - 70 = 77.
    int height = lines * 20 + (withProgress ? 90 : 57);
    if (withCancel)
        height += 50;
    setFixedSize(width(), height);
    m_ui->btnAbort->move(m_ui->btnAbort->x(), height - 70);
    m_ui->btnAbort->setVisible(withCancel);
    // The progress bar sits 30 pixels below the lines: with 3 lines at y 90.
    m_ui->PrbStand->move(m_ui->PrbStand->x(), lines * 20 + 30);
    m_ui->PrbStand->setVisible(withProgress);
    setWindowTitle(TTrvApplication::Title());
    for (QLabel *label : m_labels)
        label->clear();
    connect(m_ui->btnAbort, &QPushButton::clicked, this, &TTrvStatusDlg::askCancel);

    m_startingTimer.setObjectName(QStringLiteral("StartingTimer"));
    m_startingTimer.setInterval(100);
    // The delay lets exec() show the window before the run takes the thread.
    connect(&m_startingTimer, &QTimer::timeout, this, &TTrvStatusDlg::startRun);
    repaint();
}

TTrvStatusDlg::~TTrvStatusDlg() = default;

bool TTrvStatusDlg::RunWithStatus(QWidget *owner, int lines, bool withProgress, bool withCancel,
                                  const TTrvStatusAction &action)
{
    // Taken before the status window exists, so it is the window that asked for the run.
    const QPointer<QWidget> active = QApplication::activeWindow();
    TTrvStatusDlg dialog(owner, lines, withProgress, withCancel);
    dialog.m_returnTo = active;
    dialog.m_action = action;
    dialog.m_startingTimer.start();
    dialog.exec();
    // Done before any rethrow, so the earlier window returns to the front on errors too.
    dialog.bringBackFront();
    if (dialog.m_error)
        std::rethrow_exception(dialog.m_error);
    return !dialog.Cancelled();
}

void TTrvStatusDlg::startRun()
{
    // The timer repeats by default; stopping it first makes the run start only once.
    m_startingTimer.stop();
    // No exception may leave a timer event: it is kept and rethrown once the dialog has closed.
    try {
        if (m_action)
            m_action(*this);
    } catch (...) {
        m_error = std::current_exception();
    }
    // Accepted even after an error, so exec() always returns when the action ends.
    accept();
}

void TTrvStatusDlg::SetLine(int index, const QString &text)
{
    // An index outside 0 to LineCount - 1 is ignored.
    if (index < 0 || index >= LineCount)
        return;
    m_labels[index]->setText(text);
    // Drawn now: the run keeps the thread busy until it asks whether it was cancelled.
    repaint();
}

QString TTrvStatusDlg::Line(int index) const
{
    return index >= 0 && index < LineCount ? m_labels[index]->text() : QString();
}

void TTrvStatusDlg::SetProgress(int percent)
{
    m_ui->PrbStand->setValue(ClampProgress(percent));
    m_ui->PrbStand->repaint();
}

bool TTrvStatusDlg::Cancelled()
{
    // A click on the abort button handled here opens the cancel question inside the running
    // action.
    QApplication::processEvents();
    return m_cancelled;
}

void TTrvStatusDlg::reject()
{
    // Without a cancel button, Esc and the close request do nothing, and the window stays until
    // the run ends.
    if (m_withCancel)
        askCancel();
}

void TTrvStatusDlg::askCancel()
{
    // Once the user has confirmed, no further question is asked.
    if (!m_cancelled)
        m_cancelled = AskYesNo(Language().GetText(QStringLiteral("G"), 68));
}

void TTrvStatusDlg::MoveToCentre()
{
    const TTrvForm *main = TTrvForm::MainForm();
    if (!main || main == this || !main->isVisible()) {
        TTrvForm::MoveToCentre();
        return;
    }
    const QRect area = main->frameGeometry();
    // Centred on the main window's frame, e.g. a frame 800 wide at x 100 and a dialog 300 wide
    // give x 100 + 250 = 350.
    move(area.left() + (area.width() - frameGeometry().width()) / 2,
         area.top() + (area.height() - frameGeometry().height()) / 2);
}

void TTrvStatusDlg::bringBackFront()
{
    // The window active before the run, while it still exists and is visible; otherwise the main
    // form.
    QWidget *target = m_returnTo && m_returnTo->isVisible() ? m_returnTo.data() : nullptr;
    if (!target)
        target = TTrvForm::MainForm();
    if (!target)
        return;
    target->raise();
    target->activateWindow();
}
