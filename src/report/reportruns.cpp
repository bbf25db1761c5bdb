// The four runs of a report and the foot of an HTML page.
#include "report/trvreport.h"

#include "config/versioninfo.h"
#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/htmlfile.h"
#include "report/printjob.h"
#include "report/reportrun_p.h"

#include <QFileInfo>

namespace {

QString numberedText(int number)
{
    return Language().GetText(QStringLiteral("G"), number);
}

} // namespace

void TTrvReport::PrintToPrinter(ITrvReportStatus &status)
{
    RunScope run(*this, status, otPrinter);
    setStatusLine(0, numberedText(97));
    m_pageSetup->SaveSettings();
    ITrvPrintJob &job = printJob();
    job.SetTitle(TBSVersionInfo::Build().ProductTitle() + QStringLiteral(" - ") + OwnerCaption());
    if (job.CanCopy())
        job.SetCopies(m_copies);
    try {
        compose();
    } catch (...) {
        // Nothing of a failed run reaches the paper.
        if (job.Printing())
            job.Abort();
        throw;
    }
    if (job.Printing()) {
        if (cancelled())
            job.Abort();
        else
            job.EndDoc();
    }
}

void TTrvReport::PrintToHtml(ITrvReportStatus &status)
{
    RunScope run(*this, status, otHtml);
    setStatusLine(0, BSFormat(numberedText(96), {QFileInfo(m_htmlFileName).fileName()}));
    const TTrvDocument &doc = *m_document;
    THtmlFile html(doc.Options().testFlag(doChgOrientation) ? doc.HTMLWidth : -1, doc.HtmlTemplate, 10);
    html.SetFontName(doc.VarFont);
    m_html = &html;
    compose();
    writeHtmlFoot();
    html.SaveAs(m_htmlFileName);
}

void TTrvReport::writeHtmlFoot()
{
    TTrvDocument &doc = *m_document;
    // Empty lines at the ends of the foot lists are dropped here as on paper.
    const int n = doc.FootLineCount();
    const QStringList &left = doc.FootLeft;
    const QStringList &center = doc.FootCenter;
    const QStringList &right = doc.FootRight;
    if (n > 0) {
        m_html->SetFontStep(10);
        if (m_html->WriterState() != THtmlFile::wsAfterRule)
            Separator(3);
        SetColumns(QStringLiteral("L333;C334;R333"));
        for (int i = 0; i < n; ++i) {
            if (i < left.count())
                Cell(0, ReplaceMacros(left.at(i)), 0);
            if (i < center.count())
                Cell(1, ReplaceMacros(center.at(i)), 0);
            if (i < right.count())
                Cell(2, ReplaceMacros(right.at(i)), 0);
            NewLine(10);
        }
    }
    if (m_html->Title().isEmpty()) {
        if (!doc.TitleLines.isEmpty())
            m_html->SetTitle(doc.TitleLines.first());
        else if (!doc.HeadLeft.isEmpty())
            m_html->SetTitle(doc.HeadLeft.first());
    }
}
