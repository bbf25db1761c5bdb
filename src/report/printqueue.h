#pragma once

#include <QByteArray>
#include <QString>

// A finished print job as the print system's queue takes it.
struct TPrintQueueJob {
    QString printer;
    int copies = 1;
    // Shown in the queue; empty leaves it to the print system.
    QString title;
    // How long "lp" may take to accept the job, in seconds.
    int waitSeconds = 60;
};

// The time "lp" gets to accept a job: 60 s, or the whole seconds in the environment variable
// MIREVO_LP_WAIT when that holds a number above 0 (tests shorten the wait with it).
int PrintQueueWaitSeconds();

// Hands the PDF pages to the printer's queue: writes them whole to a spool file in a private temporary
// folder and runs "lp" on it. The event loop keeps running while "lp" works (windows repaint and take
// input); without an application object the call just blocks.
//
// Throws ETrvPrinterError when the spool file cannot be written whole ("lp" is then never started), when
// "lp" cannot be started, refuses the job, or does not end within the wait (it is then stopped: the job
// may or may not be in the queue).
void SubmitToPrintQueue(const TPrintQueueJob &job, const QByteArray &pdf);
