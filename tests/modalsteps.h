#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// Drives modal windows as a user does, while the program runs them with exec() as it does for the user:
// each step waits until a window of its type is the active modal window (and its condition holds), then
// acts on it. Acts run from a timer of their own, so an act may open the next modal window (click a button
// that runs a dialog) while the following step already waits for it.
//
// A step that does not come within a minute (the machine may be busy), or dialogs still open three minutes
// after the last step, fail the drive: every dialog is then closed, so the test ends instead of hanging,
// and Pending() names the step.
class TModalSteps
{
public:
    TModalSteps()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.setInterval(10);
    }

    template<class T>
    TModalSteps &Then(const QString &what, std::function<void(T *)> act, std::function<bool(T *)> ready = {})
    {
        m_steps.push_back({what, [act, ready](QWidget *modal) -> std::function<void()> {
                               auto *window = qobject_cast<T *>(modal);
                               if (!window || !window->isVisible() || (ready && !ready(window)))
                                   return {};
                               QPointer<T> guarded(window);
                               return [act, guarded] {
                                   if (guarded)
                                       act(guarded.data());
                               };
                           }});
        return *this;
    }

    // Starts waiting for the first step; call it before the program's exec().
    void Start()
    {
        m_waited.start();
        m_poll.start();
    }

    // Stops watching; the dialog the steps drove has closed.
    void Stop() { m_poll.stop(); }

    bool Done() const { return m_next == m_steps.size() && m_failed.isEmpty(); }
    // The step that did not come (in time); empty when every step ran.
    QString Pending() const { return m_next < m_steps.size() ? m_steps[m_next].what : QString(); }

private:
    struct Step {
        QString what;
        // The act bound to the window when the window is ready; empty otherwise.
        std::function<std::function<void()>(QWidget *)> match;
    };

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!m_failed.isEmpty()) {
            // Closing everything that is still open ends the test's exec().
            if (!modal) {
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window->isVisible() && qobject_cast<QDialog *>(window))
                        modal = window;
                }
            }
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else if (modal)
                modal->close();
            return;
        }
        if (m_next >= m_steps.size()) {
            // The last act should close the dialog; one that stays open would hold the test forever.
            if (m_waited.elapsed() > 180000)
                m_failed = QStringLiteral("the dialogs to close after the last step");
            return;
        }
        if (const std::function<void()> act = m_steps[m_next].match(modal)) {
            ++m_next;
            m_waited.restart();
            QTimer::singleShot(0, act);
            return;
        }
        if (m_waited.elapsed() > 60000)
            m_failed = m_steps[m_next].what;
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QString m_failed;
    QTimer m_poll;
    QElapsedTimer m_waited;
};

// Writes the file name into the file dialog as the user types it, waits until the dialog answers it as the
// chosen file and accepts; false (the dialog left open) when it does not within a minute.
inline bool ChooseInFileDialog(QFileDialog *dialog, const QString &file)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    name->setText(file);
    if (!QTest::qWaitFor([dialog, file] { return dialog->selectedFiles().value(0) == file; }, 60000))
        return false;
    static_cast<QDialog *>(dialog)->accept();
    return true;
}
