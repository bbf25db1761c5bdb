#pragma once

#include "report/textstyle.h"

#include <QString>

#include <memory>

class TDrawingSurface;
class TReportComposition;
class TTrvDocument;
class TTrvReport;
struct TReportRunState;

// Where a report run sends what its printout composes. The report talks to every output through this
// interface and never asks which one it has, nor does a printout: a paged output (printer, preview, PDF)
// gives the report sheets to draw on, a flow output (HTML) takes cells, line breaks and rules as they come.
// TTrvReport::Run composes once onto an output; the report's PrintTo... runs are thin wrappers over it.
//
// What every output keeps, whatever it writes:
// - a run that ends normally: Finish(report, false) writes or prints the result whole;
// - cancelled (noticed between exemplar passes): Finish(report, true); a printer prints nothing and a file
//   output writes nothing, unless it keeps what was composed (the HTML page, the preview's pages);
// - a run that fails (a handler, the drawing or Finish throws): Abort, and nothing is written or printed;
//   the error reaches the caller;
// - a file is replaced only once its new contents are complete, so a failed save keeps the old file;
// - copies: either every copy is an exemplar pass of its own (ComposesEachCopy), or the report composes
//   once and the output makes the copies itself, or makes none.
class TReportOutput
{
public:
    virtual ~TReportOutput();

    // The first status line while the run composes ("Calculate", "Output as PDF file: table.pdf").
    virtual QString StatusText() const = 0;
    // Called before the composition starts; an error here ends the run like any other.
    virtual void Start(TTrvReport &report);
    // Whether the report composes every copy as an exemplar pass of its own.
    virtual bool ComposesEachCopy() const;
    // Whether the status line of a page names the exemplar pass (", part 1 of 2").
    virtual bool NamesPasses() const;
    // Ends a composition that ran to its end, or that was cancelled between exemplar passes.
    virtual void Finish(TTrvReport &report, bool cancelled) = 0;
    // Ends a run that failed: nothing of it reaches paper or a file. Called while the error passes on.
    virtual void Abort() noexcept = 0;

private:
    friend class TTrvReport;
    // How the report lays its printout out on this output, for one run.
    virtual std::unique_ptr<TReportComposition> newComposition(TTrvReport &report, TReportRunState &run) = 0;
};

// An output of sheets: the report composes pages with their head and foot lines, page images and page
// breaks, and draws them on each sheet's surface.
class TPagedOutput : public TReportOutput
{
public:
    // Opens a sheet of the document's page and answers the surface to draw it on, valid until EndSheet.
    virtual TDrawingSurface &BeginSheet(const TTrvDocument &document) = 0;
    // Completes the sheet drawn last.
    virtual void EndSheet();

private:
    std::unique_ptr<TReportComposition> newComposition(TTrvReport &report, TReportRunState &run) final;
};

// An output without pages: the report hands it the layouts, cells, line breaks and rules of the printout
// in order. It has no sheets, head or foot lines, page images or page breaks: OnPageHead, OnStartPage and
// OnEndPage are never raised, NeedLines never breaks. In their place the report raises OnFlowHead once, at
// the printout's first NewPage.
class TFlowOutput : public TReportOutput
{
public:
    // The column layout of the following cells (a layout string, see report/coldivlist.h).
    virtual void SetLayout(const QString &layout) = 0;
    // Appends a text to a column of the current line; a negative column is the one after the last written.
    virtual void AddCell(int column, const QString &text, TTextStyle style) = 0;
    virtual void LineBreak() = 0;
    // A horizontal line across the page.
    virtual void Rule() = 0;
    // The size of the following texts in tens of percent of the report's text size.
    virtual void SetFontStep(int step) = 0;

private:
    std::unique_ptr<TReportComposition> newComposition(TTrvReport &report, TReportRunState &run) final;
};
