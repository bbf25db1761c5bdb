// The program's four runs: the report composed onto its printer, its preview pages, an HTML page or a PDF
// file.
#include "report/trvreport.h"

#include "report/htmloutput.h"
#include "report/pdfoutput.h"
#include "report/previewoutput.h"
#include "report/printeroutput.h"

void TTrvReport::PrintToPrinter(ITrvReportStatus &status)
{
    TPrinterOutput output(m_printJob);
    Run(output, status);
}

void TTrvReport::PrintToPreview(ITrvReportStatus &status)
{
    m_previewPages.Clear();
    TPreviewOutput output(m_previewPages);
    Run(output, status);
}

void TTrvReport::PrintToHtml(ITrvReportStatus &status)
{
    THtmlOutput output(m_htmlFileName, *m_document);
    Run(output, status);
}

void TTrvReport::PrintToPdf(ITrvReportStatus &status)
{
    TPdfOutput output(m_pdfFileName);
    Run(output, status);
}
