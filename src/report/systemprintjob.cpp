/*
 * Passes every job call straight to the printer it was built with, which holds all job state.
 * InstallSystemPrintJob starts the printer services first, then installs a job over Printer() as
 * the default job.
 */
#include "report/systemprintjob.h"

#include "report/trvprinter.h"

TSystemPrintJob::TSystemPrintJob(TTrvPrinter &printer)
    : m_printer(printer)
{
}

bool TSystemPrintJob::CanCopy() const
{
    return m_printer.CanCopy();
}

void TSystemPrintJob::SetCopies(int copies)
{
    m_printer.SetCopies(copies);
}

void TSystemPrintJob::SetTitle(const QString &title)
{
    m_printer.SetTitle(title);
}

void TSystemPrintJob::SetLandscape(bool landscape)
{
    m_printer.SetLandscape(landscape);
}

void TSystemPrintJob::BeginDoc()
{
    m_printer.BeginDoc();
}

void TSystemPrintJob::NewPage()
{
    m_printer.NewPage();
}

void TSystemPrintJob::EndDoc()
{
    m_printer.EndDoc();
}

void TSystemPrintJob::Abort()
{
    m_printer.AbortDoc();
}

bool TSystemPrintJob::Printing() const
{
    return m_printer.Printing();
}

TDrawingSurface &TSystemPrintJob::Canvas()
{
    return m_printer.Canvas();
}

void InstallSystemPrintJob()
{
    InstallPrinterServices();
    // Built on the first call only; as a static it lives as long as the default-job pointer, and
    // later calls install the same job again.
    static TSystemPrintJob job(Printer());
    SetDefaultPrintJob(&job);
}
