#pragma once

#include "report/textstyle.h"

#include <QString>

class QImage;

// How a report lays its printout's operations out for one run: on pages (TPageComposition) or as one
// flow (TFlowComposition). The report forwards the operations whose effect depends on that and keeps the
// rest (fonts, macros, the exemplar passes) to itself. Positions and units as in TTrvReport.
class TReportComposition
{
public:
    virtual ~TReportComposition();

    // Begins the page whose number the report has just set.
    virtual void NewPage() = 0;
    // Ends the current page column, the sheet too when forced or after its last column; answers whether
    // the sheet was finished.
    virtual bool EndPage(bool force) = 0;
    virtual bool NeedLines(int h) = 0;
    virtual void NewLine(int h) = 0;
    virtual void Separator(int w) = 0;
    // The report has parsed a new column layout.
    virtual void LayoutChanged(const QString &layout) = 0;
    // The report's font (pitch and size) has changed.
    virtual void FontChanged() = 0;
    // The report's text size was set in percent of its base size.
    virtual void FontPercentChanged(int percent) = 0;
    virtual void Cell(int col, const QString &text, TTextStyle style) = 0;
    virtual bool CellFits(int col, const QString &text, TTextStyle style) = 0;
    virtual void TextAt(int x, int y, TTextStyle style, const QString &text) = 0;
    virtual void Line(int x1, int y1, int w, int y2, int x2) = 0;
    virtual void DrawImage(int x, int y, const QImage &picture, int alignment, int scale) = 0;
};
