#include "report/htmloutput.h"

#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/trvreport.h"

#include <QFileInfo>

THtmlOutput::THtmlOutput(const QString &fileName, const TTrvDocument &document)
    : m_fileName(fileName)
    , m_page(document.Options().testFlag(doChgOrientation) ? document.HTMLWidth : -1, document.HtmlTemplate, 10)
{
    m_page.SetFontName(document.VarFont);
}

QString THtmlOutput::StatusText() const
{
    // "Output as HTML file:  page.htm"
    return BSFormatText(Language().GetText(QStringLiteral("G"), 96), {QFileInfo(m_fileName).fileName()});
}

void THtmlOutput::Finish(TTrvReport &report, bool)
{
    writeFoot(report);
    m_page.SaveAs(m_fileName);
}

// The foot lines once at the end, left, centred and right; the title from the title or head lines.
void THtmlOutput::writeFoot(TTrvReport &report)
{
    const TTrvDocument &doc = report.Document();
    // Empty lines at the ends of the foot lists are dropped here as on paper.
    const int n = doc.FootLineCount();
    const QStringList left = WithoutEmptyTail(doc.FootLeft);
    const QStringList center = WithoutEmptyTail(doc.FootCenter);
    const QStringList right = WithoutEmptyTail(doc.FootRight);
    if (n > 0) {
        m_page.SetFontStep(10);
        if (m_page.WriterState() != THtmlFile::wsAfterRule)
            report.Separator(3);
        report.SetColumns(QStringLiteral("L333;C334;R333"));
        for (int i = 0; i < n; ++i) {
            if (i < left.count())
                report.Cell(0, report.ReplaceMacros(left.at(i)), 0);
            if (i < center.count())
                report.Cell(1, report.ReplaceMacros(center.at(i)), 0);
            if (i < right.count())
                report.Cell(2, report.ReplaceMacros(right.at(i)), 0);
            report.NewLine(10);
        }
    }
    if (m_page.Title().isEmpty()) {
        if (!doc.TitleLines.isEmpty())
            m_page.SetTitle(doc.TitleLines.first());
        else if (!doc.HeadLeft.isEmpty())
            m_page.SetTitle(doc.HeadLeft.first());
    }
}
