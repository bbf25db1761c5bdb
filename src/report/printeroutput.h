#pragma once

#include "report/reportoutput.h"

class ITrvPrintJob;

// A printer run's output: every sheet a page of one print job. Before composing it stores the report's page
// setup and names the job after the program and the report's owner; a printer that makes copies itself is
// given the copies, otherwise the report composes every copy. Cancelled or failed, the job is aborted and
// nothing is printed.
class TPrinterOutput : public TPagedOutput
{
public:
    // Without a job (no printer services) the run fails with "No printer installed !".
    explicit TPrinterOutput(ITrvPrintJob *job);

    QString StatusText() const override;
    void Start(TTrvReport &report) override;
    bool ComposesEachCopy() const override;
    bool NamesPasses() const override { return true; }
    TDrawingSurface &BeginSheet(const TTrvDocument &document) override;
    void Finish(TTrvReport &report, bool cancelled) override;
    void Abort() noexcept override;

private:
    ITrvPrintJob &job() const;

    ITrvPrintJob *m_job;
};
