// TEMPORARY, never committed: stand-ins until the PDF adapter, picture canvas and printer services land.
#include "report/trvreport.h"
#include <stdexcept>
// Each function from here to the end throws std::runtime_error with the message "pending" as soon
// as it is called.
void TTrvReport::openPreviewSheet() { throw std::runtime_error("pending"); }
void TTrvReport::openPdfSheet() { throw std::runtime_error("pending"); }
int TTrvReport::drawPdfText(QPoint, TTextStyle, const QString &) { throw std::runtime_error("pending"); }
void TTrvReport::drawPdfLine(QPoint, QPoint, int) { throw std::runtime_error("pending"); }
void TTrvReport::drawPdfImage(const QRect &, const QImage &) { throw std::runtime_error("pending"); }
void TTrvReport::applyPdfFont() { throw std::runtime_error("pending"); }
// Returns the stored print job if there is one; without one it throws, so no caller gets a null
// reference.
ITrvPrintJob &TTrvReport::printJob() { if (!m_printJob) throw std::runtime_error("pending"); return *m_printJob; }
void TTrvReport::PrintToPdf(ITrvReportStatus &) { throw std::runtime_error("pending"); }
