#pragma once

#include "report/reportcomposition_p.h"

class TFlowOutput;
class TTrvReport;
struct TReportRunState;

// The printout laid out as one flow on an output without pages: layouts, cells, line breaks, rules and
// text sizes go to the output as they come. Pages, head and foot lines, page breaks, free texts, lines and
// pictures do not exist there. The first NewPage raises OnFlowHead, the printout's head for such a page.
class TFlowComposition : public TReportComposition
{
public:
    TFlowComposition(TTrvReport &report, TReportRunState &run, TFlowOutput &output);

    void NewPage() override;
    bool EndPage(bool) override { return false; }
    bool NeedLines(int) override { return false; }
    void NewLine(int h) override;
    void Separator(int w) override;
    void LayoutChanged(const QString &layout) override;
    void FontChanged() override {}
    void FontPercentChanged(int percent) override;
    void Cell(int col, const QString &text, TTextStyle style) override;
    // The page's reader lays the cells out; nothing is reduced here.
    bool CellFits(int, const QString &, TTextStyle) override { return true; }
    void TextAt(int x, int y, TTextStyle style, const QString &text) override;
    void Line(int, int, int, int, int) override {}
    void DrawImage(int, int, const QImage &, int, int) override {}

private:
    TTrvReport &m_report;
    TReportRunState &m_run;
    TFlowOutput &m_output;
    bool m_headDone = false;
};
