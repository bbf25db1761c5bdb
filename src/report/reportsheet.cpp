// Sheets of a run: opening one on the target with its page images, and the texts, fonts and pictures
// drawn on a canvas.
#include "report/trvreport.h"

#include "settings/programpaths.h"
#include "report/document.h"
#include "report/muldiv.h"
#include "report/printjob.h"
#include "report/reportpicture.h"
#include "report/saturate.h"

#include <QDir>
#include <QImage>

#include <exception>

// Prepares the next sheet for the current target, then sets the resolution and physical offset
// that DrawImage converts with. For the printer, the first sheet starts the job in the document's
// orientation and each later sheet adds a page. The HTML case does nothing here.
void TTrvReport::openSheet()
{
    const TTrvDocument &doc = *m_document;
    switch (m_target) {
    case otPreview:
        openPreviewSheet();
        break;
    case otPdf:
        openPdfSheet();
        break;
    case otPrinter: {
        ITrvPrintJob &job = printJob();
        if (job.Printing()) {
            job.NewPage();
        } else {
            job.SetLandscape(doc.Landscape);
            job.BeginDoc();
        }
        m_canvas = &job.Canvas();
        break;
    }
    case otHtml:
        break;
    }
    if (m_canvas) {
        // A device that reports fewer than 10 dots per inch, including 0, is treated as 10. This
        // keeps MulDiv from scaling every position and size down to nothing.
        m_dotsX = qMax(10, m_canvas->DotsPerInchX());
        m_dotsY = qMax(10, m_canvas->DotsPerInchY());
        m_offsetX = m_canvas->PhysicalOffsetX();
        m_offsetY = m_canvas->PhysicalOffsetY();
    } else {
        // Without a canvas, positions are worked out at 72 dots per inch with no offset.
        m_dotsX = m_dotsY = 72;
        m_offsetX = m_offsetY = 0;
    }
    // Each sheet gets the document's page images as soon as it is opened.
    drawPageImages();
}

void TTrvReport::drawPageImages()
{
    for (const QString &line : m_document->Images) {
        const TPageImage image = TPageImage::Parse(line);
        if (image.FileName.isEmpty())
            continue;
        // Relative names are relative to the program's folder.
        const QString file = QDir(ProgramPaths().programFolder()).absoluteFilePath(image.FileName);
        try {
            const QImage picture = LoadPagePicture(file);
            if (picture.isNull())
                continue;
            // Image lines hold millimetres, and DrawImage takes tenths of a millimetre, so 20 mm
            // becomes 200.
            DrawImage(Saturated(qint64(image.X) * 10), Saturated(qint64(image.Y) * 10), picture, image.Alignment,
                      image.Scale);
        } catch (const std::exception &) {
            // A picture that cannot be drawn is left out; the page goes on without it.
        }
    }
}

// Positions in tenths of a millimetre become dots at 254 tenths per inch, less the physical
// offset. At 300 dpi, x 200 gives 200*300/254 = 236 dots. Scale is in percent of one hundredth of
// an inch per picture pixel. At 100% and 300 dpi, a 150-pixel-wide picture becomes 150*30000/10000
// = 450 dots.
void TTrvReport::DrawImage(int x, int y, const QImage &picture, int alignment, int scale)
{
    ensureSheet();
    int left = Saturated(qint64(MulDiv(x, m_dotsX, 254)) - m_offsetX);
    const int top = Saturated(qint64(MulDiv(y, m_dotsY, 254)) - m_offsetY);
    const int width = MulDiv(picture.width(), Saturated(qint64(scale) * m_dotsX), 10000);
    const int height = MulDiv(picture.height(), Saturated(qint64(scale) * m_dotsY), 10000);
    // Alignment 1 makes x the right edge and 2 makes it the centre. Any other value leaves x as
    // the left edge.
    if (alignment == 1)
        left = Saturated(qint64(left) - width);
    else if (alignment == 2)
        left = Saturated(qint64(left) - width / 2);
    // A picture of no size, or one whose rectangle lies beyond the device coordinates, cannot be placed.
    if (width <= 0 || height <= 0 || left == INT32_MIN || top == INT32_MIN || qint64(left) + width > INT32_MAX
        || qint64(top) + height > INT32_MAX)
        return;
    const QRect rect(left, top, width, height);
    // With neither a canvas nor a PDF, nothing is drawn.
    if (m_canvas)
        m_canvas->StretchDraw(rect, picture);
    else if (m_pdf)
        drawPdfImage(rect, picture);
}

// Answers the part of the text's width that lies right of the given point: the full width for left
// text, half for centred text and 0 for right-aligned text.
int TTrvReport::drawCanvasText(QPoint at, TTextStyle style, const QString &text)
{
    TDrawingSurface &canvas = *m_canvas;
    canvas.SetFontStyle(style & tsBold, style & tsItalic);
    const int fullWidth = canvas.TextWidth(text);
    int w = fullWidth;
    if (style & tsCenter) {
        w /= 2;
        at.rx() = Saturated(qint64(at.x()) - w);
    }
    if (style & tsRight) {
        at.rx() = Saturated(qint64(at.x()) - w);
        w = 0;
    }
    if (style & tsVertical)
        canvas.SetFontEscapement(900);
    canvas.TextOut(at.x(), at.y(), text);
    // The underline lies one text height below the point and runs the full width, also for centred
    // text. The pen is a fifteenth of the height, so 30-dot text gets a 2-dot pen.
    if (style & tsUnderline) {
        const int height = canvas.TextHeight(text);
        canvas.SetPenWidth(height / 15);
        const int lineY = Saturated(qint64(at.y()) + height);
        canvas.MoveTo(at.x(), lineY);
        canvas.LineTo(Saturated(qint64(at.x()) + fullWidth), lineY);
    }
    // Style and escapement are reset, so the next call starts from plain horizontal text.
    canvas.SetFontStyle(false, false);
    canvas.SetFontEscapement(0);
    return w;
}

void TTrvReport::applyFont()
{
    if (m_canvas) {
        m_canvas->SetFontPitch(m_fontPitch);
        m_canvas->SetFontName(m_fontPitch == TFontPitch::Fixed ? m_document->FixFont : m_document->VarFont);
        // The canvas gets a tenth of m_fontSize, so 100 becomes 10.
        m_canvas->SetFontSize(m_fontSize / 10);
    } else if (m_pdf) {
        applyPdfFont();
    }
}
