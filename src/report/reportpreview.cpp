// Preview runs: every sheet becomes a page picture of the report's PreviewPages.
#include "report/trvreport.h"

#include "i18n/language.h"
#include "report/muldiv.h"
#include "report/picturecanvas.h"
#include "report/reportrun_p.h"

void TTrvReport::PrintToPreview(ITrvReportStatus &status)
{
    RunScope run(*this, status, otPreview);
    setStatusLine(0, Language().GetText(QStringLiteral("G"), 97));
    m_previewPages.Clear();
    compose();
}

void TTrvReport::openPreviewSheet()
{
    const int dpi = ScreenDotsPerInch();
    const int w = MulDiv(m_document->PageWidth(), dpi, 254);
    const int h = MulDiv(m_document->PageHeight(), dpi, 254);
    m_pictureCanvas = std::make_unique<TPictureCanvas>(m_previewPages.Append(), w + 2, h + 2);
    m_canvas = &m_pictureCanvas->Surface();
    // The sheet's edge, with a shadow along its bottom and right sides.
    m_canvas->SetPenWidth(1);
    m_canvas->Rectangle(0, 0, w, h);
    m_canvas->SetPenWidth(3);
    m_canvas->MoveTo(3, h);
    m_canvas->LineTo(w, h);
    m_canvas->LineTo(w, 3);
    m_canvas->SetPenWidth(1);
}

void TTrvReport::closePicture()
{
    if (!m_pictureCanvas)
        return;
    if (m_canvas == &m_pictureCanvas->Surface())
        m_canvas = nullptr;
    // Ending the picture's canvas completes the picture.
    m_pictureCanvas.reset();
}
