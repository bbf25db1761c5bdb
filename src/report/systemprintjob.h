#pragma once

#include "report/printjob.h"

class TTrvPrinter;

// A printer run's job on the system's printers: the selected printer of the printer services, or the PDF
// file they are told to print to.
class TSystemPrintJob : public ITrvPrintJob
{
public:
    explicit TSystemPrintJob(TTrvPrinter &printer);

    bool CanCopy() const override;
    void SetCopies(int copies) override;
    void SetTitle(const QString &title) override;
    void SetLandscape(bool landscape) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() const override;
    TDrawingSurface &Canvas() override;

private:
    TTrvPrinter &m_printer;
};

// Makes printer runs print on the process-wide printer services (Printer()) unless a report has a job of
// its own; also lets documents read their printer from them.
void InstallSystemPrintJob();
