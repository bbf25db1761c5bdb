/*
 * Prints each sheet as a page of one print job. Start saves the page setup, names the job and
 * hands the copies to a printer that can copy. BeginSheet opens the document on the first sheet
 * and a new page on each later one. Finish ends or aborts the job; Abort always aborts it.
 */
#include "report/printeroutput.h"

#include "config/versioninfo.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/printjob.h"
#include "report/trvreport.h"

#include <stdexcept>

TPrinterOutput::TPrinterOutput(ITrvPrintJob *job)
    : m_job(job)
{
}

QString TPrinterOutput::StatusText() const
{
    return Language().GetText(QStringLiteral("G"), 97); // "Calculate"
}

ITrvPrintJob &TPrinterOutput::job() const
{
    // Every use of the job other than Finish and Abort goes through here, so a run without a
    // printer fails with this message.
    if (!m_job)
        throw std::runtime_error(Language().GetText(QStringLiteral("G"), 65).toStdString()); // "No printer installed !"
    return *m_job;
}

void TPrinterOutput::Start(TTrvReport &report)
{
    // Done before the job is checked, so the page setup is saved even when no printer is
    // available.
    report.PageSetup().SaveSettings();
    ITrvPrintJob &printJob = job();
    printJob.SetTitle(TBSVersionInfo::Build().ProductTitle() + QStringLiteral(" - ") + report.OwnerCaption());
    if (printJob.CanCopy())
        printJob.SetCopies(report.Copies());
}

bool TPrinterOutput::ComposesEachCopy() const
{
    // Goes through job(), so asking this without a printer throws as well.
    return !job().CanCopy();
}

TDrawingSurface &TPrinterOutput::BeginSheet(const TTrvDocument &document)
{
    ITrvPrintJob &printJob = job();
    if (printJob.Printing()) {
        printJob.NewPage();
    } else {
        // Orientation is set only when the document begins, so the first sheet's orientation holds
        // for the whole job.
        printJob.SetLandscape(document.Landscape);
        printJob.BeginDoc();
    }
    return printJob.Canvas();
}

void TPrinterOutput::Finish(TTrvReport &, bool cancelled)
{
    // A job that never started printing has nothing to end, and a missing job is not an error
    // here.
    if (!m_job || !m_job->Printing())
        return;
    if (cancelled)
        m_job->Abort();
    else
        m_job->EndDoc();
}

void TPrinterOutput::Abort() noexcept
{
    // Nothing of a failed run reaches the paper.
    try {
        // Only a job that is printing is aborted; one that has not started has nothing to abort.
        if (m_job && m_job->Printing())
            m_job->Abort();
    } catch (...) {
        // The job is gone either way; the run's own error is the one to report.
    }
}
