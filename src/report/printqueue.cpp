#include "report/printqueue.h"

#include "base/wholefile.h"
#include "report/printererror.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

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
    lp.waitForFinished(60000);
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString answer = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (answer.isEmpty()) {
            answer = lp.exitStatus() == QProcess::NormalExit ? QStringLiteral("lp ended with status %1.").arg(lp.exitCode())
                                                              : QStringLiteral("lp was stopped.");
        }
        throw ETrvPrinterError(QStringLiteral("The printer %1 did not take the print job: %2").arg(job.printer, answer));
    }
}
