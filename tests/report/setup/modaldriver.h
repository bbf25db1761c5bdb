#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs the handler once on the next modal window (other than except) that appears, from a timer that
// looks every 10 ms. Deleting the returned timer stops the watch.
inline QPointer<QTimer> OnNextModal(std::function<void(QWidget *)> handler, QWidget *except = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QPointer<QWidget> skipped = except;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handler, skipped, hadSkip = except != nullptr] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || (hadSkip && modal == skipped))
            return;
        timer->stop();
        timer->deleteLater();
        handler(modal);
    });
    timer->start();
    return timer;
}
