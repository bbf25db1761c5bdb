#include "report/printqueue.h"

#include "base/wholefile.h"
#include "report/printererror.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// Waits for the started process at most msecs. In the application's thread the event loop runs
// meanwhile, so the status window stays responsive; answers whether the process has ended.
bool waitUntilFinished(QProcess &process, int msecs)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return process.waitForFinished(msecs);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The end of the process is noticed only inside the event loop, so it cannot slip by before exec().
    if (process.state() != QProcess::NotRunning) {
        timer.start(msecs);
        loop.exec();
    }
    return process.state() == QProcess::NotRunning;
}

} // namespace

int PrintQueueWaitSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("MIREVO_LP_WAIT", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

void SubmitToPrintQueue(const TPrintQueueJob &job, const QByteArray &pdf)
{
    QTemporaryDir spool;
    if (!spool.isValid()) {
        throw ETrvPrinterError(
            QStringLiteral("The print job for %1 could not be prepared: %2").arg(job.printer, spool.errorString()));
    }
    // A cut-off file must never reach the printer: it is handed over only when written whole.
    const QString spoolFile = spool.filePath(QStringLiteral("job.pdf"));
    QString reason;
    if (!BSWriteFileWhole(spoolFile, pdf, &reason))
        throw ETrvPrinterError(QStringLiteral("The print file could not be written: %1").arg(reason));

    QStringList arguments{QStringLiteral("-d"), job.printer, QStringLiteral("-n"), QString::number(job.copies)};
    if (!job.title.isEmpty())
        arguments << QStringLiteral("-t") << job.title;
    arguments << QStringLiteral("--") << spoolFile;
    QProcess lp;
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted(10000)) {
        throw ETrvPrinterError(
            QStringLiteral("The print job could not be handed to %1: %2").arg(job.printer, lp.errorString()));
    }
    const int waitSeconds = std::clamp(job.waitSeconds, 1, 24 * 3600);
    if (!waitUntilFinished(lp, waitSeconds * 1000)) {
        lp.kill();
        lp.waitForFinished(5000);
        throw ETrvPrinterError(QStringLiteral("The print system did not answer within %1 s; the job may not have "
                                              "been printed.")
                                   .arg(waitSeconds));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString answer = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (answer.isEmpty() && lp.exitStatus() == QProcess::NormalExit)
            answer = QStringLiteral("lp ended with status %1.").arg(lp.exitCode());
        else if (answer.isEmpty())
            answer = QStringLiteral("lp was stopped.");
        throw ETrvPrinterError(
            QStringLiteral("The printer %1 did not take the print job: %2").arg(job.printer, answer));
    }
}
