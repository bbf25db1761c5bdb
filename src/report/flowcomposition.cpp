/*
 * Passes the report's cells, line breaks, rules, layouts and size changes straight to a
 * TFlowOutput and ignores everything tied to pages. NewPage restores the report's font percent on
 * every call. It raises OnFlowHead only on the first call, then puts back the columns and percent
 * the head may have changed.
 */
#include "report/flowcomposition_p.h"

#include "report/reportoutput.h"
#include "report/trvreport.h"

TFlowComposition::TFlowComposition(TTrvReport &report, TReportRunState &run, TFlowOutput &output)
    : m_report(report), m_run(run), m_output(output)
{
}

void TFlowComposition::NewPage()
{
    m_report.SetFontPercent(m_report.ReportFontPercent());
    if (m_headDone || !m_report.OnFlowHead)
        return;
    m_headDone = true;
    // As after a page head, the body goes on in the layout and size it had.
    const QString layout = m_report.GetColumns();
    const int percent = m_report.FontPercent();
    m_report.OnFlowHead(m_report);
    m_report.SetColumns(layout);
    m_report.SetFontPercent(percent);
}

void TFlowComposition::NewLine(int h)
{
    // Heights are in tenths of a line: 10 gives one break, 25 gives two, anything under 10 gives
    // none.
    for (int i = 0; i < h / 10; ++i)
        m_output.LineBreak();
}

void TFlowComposition::Separator(int)
{
    m_output.Rule();
}

void TFlowComposition::LayoutChanged(const QString &layout)
{
    m_output.SetLayout(layout);
}

void TFlowComposition::FontPercentChanged(int percent)
{
    // Percent 85 gives font step 8.
    m_output.SetFontStep(percent / 10);
}

void TFlowComposition::Cell(int col, const QString &text, TTextStyle style)
{
    m_output.AddCell(col, text, style);
}

void TFlowComposition::TextAt(int x, int y, TTextStyle, const QString &)
{
    // The free text is not written; only the run's position follows it.
    m_run.PosX = x;
    m_run.PosY = y;
}
