#pragma once

#include "frame/trvform.h"
#include "report/reportstatus.h"

#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>

namespace Ui {
class TTrvStatusDlg;
}

class QLabel;

// The small modal window shown while a report runs: up to three lines that tell the user what is being
// composed, an optional progress bar and an optional cancel button. It carries the run itself: the run
// starts from a timer once the window is on the screen, and the window closes when the run ends.
//
// Size (inner height, the caption bar not counted): 20 pixels per line plus 57, or plus 90 with the
// progress bar, and 50 more with the cancel button, which sits 70 pixels above the bottom edge.
class TTrvStatusDlg : public TTrvForm, public ITrvReportStatus
{
    Q_OBJECT

public:
    // Shows the dialog over owner with the given number of lines (1 to 3), progress bar and cancel
    // button, runs the action with the dialog as its status and answers true when the run was not
    // cancelled. An error of the action closes the dialog and then reaches the caller.
    static bool RunWithStatus(QWidget *owner, int lines, bool withProgress, bool withCancel,
                              const TTrvStatusAction &action);

    TTrvStatusDlg(QWidget *owner, int lines, bool withProgress, bool withCancel);
    ~TTrvStatusDlg() override;

    void SetLine(int index, const QString &text) override;
    QString Line(int index) const override;
    void SetProgress(int percent) override;
    // Processes pending input (a click on the cancel button is noticed then), then answers the flag.
    bool Cancelled() override;

    // Centred on the main window (on the screen when there is none).
    void MoveToCentre() override;

protected:
    // Esc and the window's close request act as the cancel button.
    void reject() override;

private:
    void startRun();
    void askCancel();
    void bringBackFront();

    std::unique_ptr<Ui::TTrvStatusDlg> m_ui;
    QLabel *m_labels[LineCount] = {};
    bool m_withCancel = false;
    bool m_cancelled = false;
    // The window that was active when the run was requested; it comes back to the front afterwards.
    QPointer<QWidget> m_returnTo;
    TTrvStatusAction m_action;
    std::exception_ptr m_error;
    QTimer m_startingTimer;
};
