// PDF runs: sheets, texts, lines and pictures written through the PDF writer, in points.
#include "report/trvreport.h"

#include "config/bssystem.h"
#include "config/versioninfo.h"
#include "i18n/language.h"
#include "report/bspdf.h"
#include "report/muldiv.h"
#include "report/reportrun_p.h"

#include <QFileInfo>

void TTrvReport::PrintToPdf(ITrvReportStatus &status)
{
    RunScope run(*this, status, otPdf);
    setStatusLine(0, Language().GetText(QStringLiteral("G"), 158) + QStringLiteral(": ")
                         + QFileInfo(m_pdfFileName).fileName());
    TBSPdf pdf;
    const TBSVersionInfo &version = TBSVersionInfo::Build();
    pdf.SetCreator(QStringLiteral("Tarvo ") + version.ProductName + QLatin1Char(' ') + version.VersionText());
    pdf.SetAuthor(TBSSystem::UserName());
    pdf.SetOutputFile(m_pdfFileName);
    m_pdf = &pdf;
    compose();
    // A cancelled run writes no file; a failed one (an exception) leaves through the writer's destructor,
    // which writes nothing either.
    if (cancelled())
        pdf.Discard();
    else
        pdf.Save();
}

namespace {

// Points far outside any page: texts and lines beyond are not visible anyway, and the writer's own
// arithmetic stays within range.
constexpr int PdfCoordinateLimit = 1000000;
// The largest font size the PDF library takes.
constexpr int PdfMaxFontSize = 600;

QPoint onPdfPage(QPoint p)
{
    return {qBound(-PdfCoordinateLimit, p.x(), PdfCoordinateLimit),
            qBound(-PdfCoordinateLimit, p.y(), PdfCoordinateLimit)};
}

} // namespace

void TTrvReport::openPdfSheet()
{
    m_pdf->SetPageWidth(RoundHalfEven(m_document->PageWidth() * 72.0 / 254));
    m_pdf->SetPageHeight(RoundHalfEven(m_document->PageHeight() * 72.0 / 254));
    m_pdf->NewPage();
}

int TTrvReport::drawPdfText(QPoint at, TTextStyle style, const QString &text)
{
    const int bits = ((style & tsBold) ? 1 : 0) | ((style & tsItalic) ? 2 : 0) | ((style & tsUnderline) ? 4 : 0);
    if (bits != m_pdf->FontStyle())
        m_pdf->SetFontStyle(bits);
    int w = m_pdf->TextWidth(text);
    const int alignment = (style & tsRight) ? 1 : (style & tsCenter) ? 2 : 0;
    const QPoint p = onPdfPage(at);
    m_pdf->TextOut(p.x(), p.y(), alignment, text);
    if (alignment == 1)
        w = 0;
    else if (alignment == 2)
        w /= 2;
    if (bits != 0)
        m_pdf->SetFontStyle(0);
    return w;
}

void TTrvReport::drawPdfLine(QPoint from, QPoint to, int pen)
{
    const QPoint a = onPdfPage(from);
    const QPoint b = onPdfPage(to);
    m_pdf->Line(a.x(), a.y(), qBound(0, pen, PdfCoordinateLimit), b.y(), b.x());
}

void TTrvReport::drawPdfImage(const QRect &rect, const QImage &picture)
{
    const QRect limit(-PdfCoordinateLimit, -PdfCoordinateLimit, 2 * PdfCoordinateLimit, 2 * PdfCoordinateLimit);
    if (limit.contains(rect))
        m_pdf->DrawImage(rect, picture);
}

void TTrvReport::applyPdfFont()
{
    m_pdf->SetFontSize(qBound(0, m_fontSize / 10, PdfMaxFontSize));
}
