#pragma once

#include "report/bspdf.h"
#include "report/pdfsurface.h"
#include "report/reportoutput.h"

// A PDF run's output: every sheet a page of the PDF file, drawn through a TPdfSurface. The file is written
// when the run ends normally; a cancelled or failed run writes nothing and leaves an existing file as it
// was. The report composes one exemplar whatever the copies.
class TPdfOutput : public TPagedOutput
{
public:
    // The creator entry names the program and its version, the author the user.
    explicit TPdfOutput(const QString &fileName);

    TBSPdf &Pdf() { return m_pdf; }

    QString StatusText() const override;
    bool NamesPasses() const override { return true; }
    TDrawingSurface &BeginSheet(const TTrvDocument &document) override;
    void Finish(TTrvReport &report, bool cancelled) override;
    void Abort() noexcept override;

private:
    QString m_fileName;
    TBSPdf m_pdf;
    TPdfSurface m_surface;
};
