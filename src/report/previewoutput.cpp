/*
 * Produces each preview sheet as a page picture. BeginSheet finishes the previous picture, appends
 * a new one sized to the page at screen resolution, and draws the sheet's edge and shadow.
 * EndSheet, Finish and Abort all just finish the current picture, so pictures from any run remain
 * in the list.
 */
#include "report/previewoutput.h"

#include "i18n/language.h"
#include "report/document.h"
#include "report/muldiv.h"
#include "report/picturecanvas.h"
#include "report/previewlist.h"

TPreviewOutput::TPreviewOutput(TPreviewList &pages)
    : m_pages(pages)
{
}

TPreviewOutput::~TPreviewOutput() = default;

QString TPreviewOutput::StatusText() const
{
    return Language().GetText(QStringLiteral("G"), 97); // "Calculate"
}

TDrawingSurface &TPreviewOutput::BeginSheet(const TTrvDocument &document)
{
    // The previous sheet's picture must be completed before its canvas is replaced.
    EndSheet();
    const int dpi = ScreenDotsPerInch();
    // A4 at 96 dpi: MulDiv(2100, 96, 254) = 794 wide and MulDiv(2970, 96, 254) = 1123 high.
    const int w = MulDiv(document.PageWidth(), dpi, 254);
    const int h = MulDiv(document.PageHeight(), dpi, 254);
    // Two extra dots leave room for the thick shadow line along the right and bottom edges.
    m_canvas = std::make_unique<TPictureCanvas>(m_pages.Append(), w + 2, h + 2);
    TDrawingSurface &surface = m_canvas->Surface();
    // The sheet's edge, with a shadow along its bottom and right sides.
    surface.SetPenWidth(1);
    surface.Rectangle(0, 0, w, h);
    surface.SetPenWidth(3);
    // The shadow starts 3 dots in from the top right and bottom left corners, so it appears offset
    // behind the sheet.
    surface.MoveTo(3, h);
    surface.LineTo(w, h);
    surface.LineTo(w, 3);
    surface.SetPenWidth(1);
    return surface;
}

void TPreviewOutput::EndSheet()
{
    // Ending the picture's canvas completes the picture.
    m_canvas.reset();
}

void TPreviewOutput::Finish(TTrvReport &, bool)
{
    // Whether or not the run was cancelled, the pictures are kept.
    EndSheet();
}

void TPreviewOutput::Abort() noexcept
{
    EndSheet();
}
