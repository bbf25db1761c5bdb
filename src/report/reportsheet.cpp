// Sheets of a run: opening one on the target with its page images, and the texts, fonts and pictures
// drawn on a canvas.
#include "report/trvreport.h"

#include "settings/programpaths.h"
#include "report/document.h"
#include "report/muldiv.h"
#include "report/printjob.h"
#include "report/reportpicture.h"

#include <QDir>
#include <QImage>

#include <exception>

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
        m_dotsX = qMax(10, m_canvas->DotsPerInchX());
        m_dotsY = qMax(10, m_canvas->DotsPerInchY());
        m_offsetX = m_canvas->PhysicalOffsetX();
        m_offsetY = m_canvas->PhysicalOffsetY();
    } else {
        m_dotsX = m_dotsY = 72;
        m_offsetX = m_offsetY = 0;
    }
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
            DrawImage(image.X * 10, image.Y * 10, picture, image.Alignment, image.Scale);
        } catch (const std::exception &) {
            // A picture that cannot be drawn is left out; the page goes on without it.
        }
    }
}

void TTrvReport::DrawImage(int x, int y, const QImage &picture, int alignment, int scale)
{
    int left = MulDiv(x, m_dotsX, 254) - m_offsetX;
    const int top = MulDiv(y, m_dotsY, 254) - m_offsetY;
    const int width = MulDiv(picture.width(), scale * m_dotsX, 10000);
    const int height = MulDiv(picture.height(), scale * m_dotsY, 10000);
    if (alignment == 1)
        left -= width;
    else if (alignment == 2)
        left -= width / 2;
    const QRect rect(left, top, width, height);
    if (m_canvas)
        m_canvas->StretchDraw(rect, picture);
    else if (m_pdf)
        drawPdfImage(rect, picture);
}

int TTrvReport::drawCanvasText(QPoint at, TTextStyle style, const QString &text)
{
    TDrawingSurface &canvas = *m_canvas;
    canvas.SetFontStyle(style & tsBold, style & tsItalic);
    const int fullWidth = canvas.TextWidth(text);
    int w = fullWidth;
    if (style & tsCenter) {
        w /= 2;
        at.rx() -= w;
    }
    if (style & tsRight) {
        at.rx() -= w;
        w = 0;
    }
    if (style & tsVertical)
        canvas.SetFontEscapement(900);
    canvas.TextOut(at.x(), at.y(), text);
    if (style & tsUnderline) {
        const int height = canvas.TextHeight(text);
        canvas.SetPenWidth(height / 15);
        canvas.MoveTo(at.x(), at.y() + height);
        canvas.LineTo(at.x() + fullWidth, at.y() + height);
    }
    canvas.SetFontStyle(false, false);
    canvas.SetFontEscapement(0);
    return w;
}

void TTrvReport::applyFont()
{
    if (m_canvas) {
        m_canvas->SetFontPitch(m_fontPitch);
        m_canvas->SetFontName(m_fontPitch == TFontPitch::Fixed ? m_document->FixFont : m_document->VarFont);
        m_canvas->SetFontSize(m_fontSize / 10);
    } else if (m_pdf) {
        applyPdfFont();
    }
}
