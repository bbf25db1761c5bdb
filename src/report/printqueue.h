#pragma once

#include <QByteArray>
#include <QString>

// A finished print job as the print system's queue takes it.
struct TPrintQueueJob {
    QString printer;
    int copies = 1;
    // Shown in the queue; empty leaves it to the print system.
    QString title;
};

// Hands the PDF pages to the printer's queue: writes them whole to a spool file in a private temporary
// folder and runs "lp" on it.
//
// Throws ETrvPrinterError when the spool file cannot be written whole ("lp" is then never started), when
// "lp" cannot be started or refuses the job.
void SubmitToPrintQueue(const TPrintQueueJob &job, const QByteArray &pdf);
