// Pages of a run: sheets opened on the output with their page images, head and foot lines, page columns,
// line advances and page breaks.
#include "report/pagecomposition_p.h"

#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/muldiv.h"
#include "report/reportoutput.h"
#include "report/reportpicture.h"
#include "report/saturate.h"
#include "report/trvreport.h"
#include "settings/programpaths.h"

#include <QDir>
#include <QImage>

#include <exception>

TPageComposition::TPageComposition(TTrvReport &report, TReportRunState &run, TPagedOutput *output)
    : m_report(report), m_document(report.Document()), m_run(run), m_output(output)
{
}

void TPageComposition::NewPage()
{
    startPage();
    const TTrvDocument &doc = m_document;
    if (m_run.PageColumn == 0 || doc.HeadOnColumn) {
        m_report.TextLines(0, 0, tsLeft, doc.HeadLeft);
        const int a = qMax(doc.HeadRight.count(), doc.HeadLeft.count());
        m_run.HeadHeight = a == 0 ? 0 : MulDiv(a * 10 + 15, m_report.FontPercent(), 100);
    }
    if (doc.HeadOnColumn) {
        m_report.TextLines(1000, 0, tsRight, doc.HeadRight);
    } else if (m_run.PageColumn == 0) {
        // The right head lines end at the right edge of the sheet's last page column.
        m_run.PageColumn = qMax(doc.ColCount, 1) - 1;
        m_report.TextLines(1000, 0, tsRight, doc.HeadRight);
        m_run.PageColumn = 0;
    }
    m_run.PosY = m_run.HeadHeight;
    m_run.PosX = 0;
    if (m_report.OnPageHead) {
        const QString layout = m_report.GetColumns();
        const int percent = m_report.FontPercent();
        m_report.OnPageHead(m_report);
        m_report.SetColumns(layout);
        m_report.SetFontPercent(percent);
    }
}

void TPageComposition::startPage()
{
    if (ITrvReportStatus *status = m_report.StatusDlg()) {
        QString line = Language().GetText(QStringLiteral("G"), 55) + QString::number(m_run.PageNo);
        if (m_output && m_output->NamesPasses())
            line += BSFormatText(Language().GetText(QStringLiteral("G"), 60), {m_run.ExemplarNo + 1, m_report.Copies()});
        status->SetLine(0, line);
    }
    if (!m_run.PageOpen) {
        m_run.PageOpen = true;
        openSheet();
    }
    drawFootLines();
    m_run.PosY = 0;
    m_run.PosX = 0;
    if (m_report.OnStartPage)
        m_report.OnStartPage(m_report);
}

void TPageComposition::drawFootLines()
{
    const TTrvDocument &doc = m_document;
    m_report.SetFontPitch(TFontPitch::Variable);
    m_report.SetFontSize(doc.BaseFontSize());
    m_report.SetFontPercent(MulDiv(m_report.ReportFontPercent(), doc.FootFontPercent, 100));
    // Empty lines at the ends of the foot lists neither print nor move the foot block.
    const int count = doc.FootLineCount();
    // The last foot line falls on the last full line above the bottom margin.
    const int top = Saturated((qint64(doc.UsableHeight()) / doc.LineHeight() - count + 1) * 10);
    if (m_run.PageColumn == 0 || doc.HeadOnColumn) {
        // The right edge of the sheet's last page column, in thousandths of one column.
        const qint64 span = (qint64(doc.ColumnWidth()) + doc.ColDist) * (qint64(doc.ColCount) - 1);
        const int right =
            doc.HeadOnColumn ? 1000 : Saturated(1000 + qint64(MulDiv(Saturated(span), 1000, doc.ColumnWidth())));
        m_report.TextLines(0, top, tsLeft, WithoutEmptyTail(doc.FootLeft));
        m_report.TextLines(right / 2, top, tsCenter, WithoutEmptyTail(doc.FootCenter));
        m_report.TextLines(right, top, tsRight, WithoutEmptyTail(doc.FootRight));
    }
    m_report.SetFontPercent(m_report.ReportFontPercent());
}

void TPageComposition::openSheet()
{
    if (m_output)
        m_surface = &m_output->BeginSheet(m_document);
    if (m_surface) {
        m_run.DotsX = qMax(10, m_surface->DotsPerInchX());
        m_run.DotsY = qMax(10, m_surface->DotsPerInchY());
        m_run.OffsetX = m_surface->PhysicalOffsetX();
        m_run.OffsetY = m_surface->PhysicalOffsetY();
    } else {
        m_run.DotsX = m_run.DotsY = 72;
        m_run.OffsetX = m_run.OffsetY = 0;
    }
    drawPageImages();
}

// A drawing with no sheet open (a printout that writes before its first NewPage, or after a finished
// sheet) opens one, so the text stays on the page it starts.
void TPageComposition::ensureSheet()
{
    if (m_run.PageOpen || !m_output)
        return;
    m_run.PageOpen = true;
    openSheet();
    FontChanged();
}

void TPageComposition::drawPageImages()
{
    for (const QString &line : m_document.Images) {
        const TPageImage image = TPageImage::Parse(line);
        if (image.FileName.isEmpty())
            continue;
        // Relative names are relative to the program's folder.
        const QString file = QDir(ProgramPaths().programFolder()).absoluteFilePath(image.FileName);
        try {
            const QImage picture = LoadPagePicture(file);
            if (picture.isNull())
                continue;
            DrawImage(Saturated(qint64(image.X) * 10), Saturated(qint64(image.Y) * 10), picture, image.Alignment,
                      image.Scale);
        } catch (const std::exception &) {
            // A picture that cannot be drawn is left out; the page goes on without it.
        }
    }
}

bool TPageComposition::EndPage(bool force)
{
    if (!m_run.PageOpen)
        return false;
    if (m_report.OnEndPage)
        m_report.OnEndPage(m_report);
    ++m_run.PageColumn;
    const bool finished = force || m_run.PageColumn >= m_document.ColCount;
    if (finished) {
        m_run.PageColumn = 0;
        m_run.PageOpen = false;
        m_surface = nullptr;
        if (m_output)
            m_output->EndSheet();
    }
    m_run.PosY = -1;
    m_run.PosX = 0;
    return finished;
}

bool TPageComposition::NeedLines(int h)
{
    const TTrvDocument &doc = m_document;
    const qint64 room = qint64(doc.UsableHeight()) - doc.FootHeight();
    if (room < MulDiv(Saturated(qint64(h) + m_run.PosY), doc.LineHeight(), 10)) {
        m_report.NextPage();
        return true;
    }
    return false;
}

void TPageComposition::NewLine(int h)
{
    m_run.PosY = Saturated(m_run.PosY + qint64(h) * m_report.FontPercent() / 100);
    m_run.PosX = 0;
}

void TPageComposition::Separator(int w)
{
    m_run.PosY = Saturated(qint64(m_run.PosY) + 1);
    if (w == -1) {
        Line(0, m_run.PosY, 3, m_run.PosY, 1000);
        m_run.PosY = Saturated(qint64(m_run.PosY) + 2);
        w = 3;
    }
    Line(0, m_run.PosY, w, m_run.PosY, 1000);
    m_run.PosY = Saturated(qint64(m_run.PosY) + 1);
}
