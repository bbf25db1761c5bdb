#pragma once

#include "report/reportcomposition_p.h"

#include <QPoint>

class TDrawingSurface;
class TPagedOutput;
class TTrvDocument;
class TTrvReport;
struct TReportRunState;

// The printout laid out on pages: sheets with page columns, head and foot lines, page images and page
// breaks, every text, line and picture drawn on the surface of the output's current sheet. Device
// positions follow the surface's dots per inch and the printable area's offset.
//
// Without an output (a report outside a run) the positions are kept but nothing is drawn.
class TPageComposition : public TReportComposition
{
public:
    TPageComposition(TTrvReport &report, TReportRunState &run, TPagedOutput *output);

    void NewPage() override;
    bool EndPage(bool force) override;
    bool NeedLines(int h) override;
    void NewLine(int h) override;
    void Separator(int w) override;
    void LayoutChanged(const QString &) override {}
    void FontChanged() override;
    void FontPercentChanged(int) override {}
    void Cell(int col, const QString &text, TTextStyle style) override;
    bool CellFits(int col, const QString &text, TTextStyle style) override;
    void TextAt(int x, int y, TTextStyle style, const QString &text) override;
    void Line(int x1, int y1, int w, int y2, int x2) override;
    void DrawImage(int x, int y, const QImage &picture, int alignment, int scale) override;

private:
    // pagecomposition.cpp: sheets, head and foot lines.
    void startPage();
    void openSheet();
    void ensureSheet();
    void drawPageImages();
    void drawFootLines();

    // pagedrawing.cpp: texts, lines and pictures on the surface.
    QPoint devicePoint(int x, int y) const;
    void textAt(int x, int y, TTextStyle style, const QString &text, int dropDots);
    // Draws a text at its aligned position, underlined or turned as the style says; answers the width by
    // which the position moves on (dots).
    int drawText(QPoint at, TTextStyle style, const QString &text);

    // pagecellfit.cpp: cell texts wider than their column.
    int cellFontTenths(int column, TTextStyle style, const QString &text);
    // The width of a column on the current sheet, dots; 0 or less where nothing is reduced.
    qint64 cellRoom(int column) const;
    int baselineDrop(const QString &text, int fullTenths, int reducedTenths);
    int drawingFontTenths() const;
    int textWidthAt(const QString &text, TTextStyle style, int tenths);

    TTrvReport &m_report;
    // The page the run composes on; the composition only reads it.
    const TTrvDocument &m_document;
    TReportRunState &m_run;
    TPagedOutput *m_output;
    // The current sheet's surface; null while no sheet is open.
    TDrawingSurface *m_surface = nullptr;
};
