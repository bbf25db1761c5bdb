#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Runs act on the next modal dialog of type T once it is up. A test must not hang when act does not close
// the dialog, or when the dialog never comes: the dialog is rejected after a minute, and the watch gives up
// after a minute. Both are only a safety net: a busy machine (both cores loaded, sanitizers on) may take
// seconds to bring up a chain of dialogs, which a shorter net once cut off.
constexpr int ModalPatienceMs = 60000;

template<class T>
inline void whenModal(const std::function<void(T *)> &act)
{
    auto *poll = new QTimer;
    auto *started = new QElapsedTimer;
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            poll->stop();
            // Bound to the dialog: the guard goes with it when it is closed and destroyed in time.
            QTimer::singleShot(ModalPatienceMs, dialog, [dialog] {
                if (auto *d = qobject_cast<QDialog *>(dialog); d && d->isVisible())
                    d->reject();
            });
            act(dialog);
        } else if (started->elapsed() > ModalPatienceMs) {
            poll->stop();
            qWarning("whenModal: no %s came within %d ms", T::staticMetaObject.className(), ModalPatienceMs);
        } else {
            return;
        }
        poll->deleteLater();
        delete started;
    });
    poll->start(10);
}
