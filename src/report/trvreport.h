#pragma once

#include "report/document.h"
#include "report/drawingsurface.h"
#include "report/previewlist.h"
#include "report/reportstatus.h"
#include "report/textstyle.h"

#include <QDateTime>
#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ITrvPrintJob;
class TPrinterQuery;
class TReportComposition;
class TReportOutput;

// What the print dialog may offer for a report.
enum TPrnDlgOption { pdCanPreview = 1, pdCanHTML = 2 };
Q_DECLARE_FLAGS(TPrnDlgOptions, TPrnDlgOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPrnDlgOptions)

class TTrvReport;
// A report event; each is called with the report as its one argument.
using TReportEvent = std::function<void(TTrvReport &)>;

// Where a running composition stands: what the report's operations read and change, and what a printout's
// handlers may ask. Units as in TTrvReport.
struct TReportRunState {
    int ExemplarNo = 0;
    int PageNo = 0;
    // A sheet is open on the output.
    bool PageOpen = false;
    // Index of the current page column on the sheet.
    int PageColumn = 0;
    // Index of the layout column last used for a cell.
    int CurColumn = 0;
    int PosX = 0;
    // -1 while no page is open.
    int PosY = -1;
    // Height of the current sheet's page head, tenths of a line.
    int HeadHeight = 0;
    TFontPitch FontPitch = TFontPitch::Variable;
    // Tenths of a point.
    int FontSize = 0;
    // The sheet's dots per inch and the offset of its printable area, in dots.
    int DotsX = 72;
    int DotsY = 72;
    int OffsetX = 0;
    int OffsetY = 0;
};

// A printout written once through events and operations, composed onto an output: a printer, page pictures
// for the preview, an HTML page, a PDF file, or any other TReportOutput. The printout never learns which.
//
// Units: horizontal positions are thousandths of the current page column's width, vertical ones tenths of
// a line below the top margin, font sizes tenths of a point (see TTrvDocument for the page measures).
//
// A printout attaches handlers to the events; the print dialog runs the report through the status dialog
// with one of the four runs, which raise the events in a fixed order: OnInitReport, then OnAllExemplare
// once or OnOneExemplar once per exemplar pass, and while composing OnStartPage, OnPageHead and OnEndPage on
// pages, or OnFlowHead once on an output without pages.
class TTrvReport : public QObject
{
    Q_OBJECT

public:
    explicit TTrvReport(QObject *owner = nullptr);
    ~TTrvReport() override;

    // Called by the owner once its form has been loaded: reads the document's page setup and the printer.
    void Loaded();
    // The page setup takes the selected printer and its default paper anew (after another printer was
    // chosen).
    void ReadPrinter();

    // --- Settings of the report (kept across runs) ---
    int IniVarID() const { return m_iniVarID; }
    void SetIniVarID(int id) { m_iniVarID = id; }
    // Section of the stored dialog values; the document's name when empty.
    QString IniVarSection() const;
    void SetIniVarSection(const QString &section) { m_iniVarSection = section; }
    // Outside a run the page setup the user keeps (the editor changes it, a printer run stores it).
    // During a run the run's own copy of it, which the run's handlers may change for that run only (its
    // orientation, margins and columns): nothing of it reaches the kept page setup.
    TTrvDocument &Document() { return *m_document; }
    const TTrvDocument &Document() const { return *m_document; }
    // The page as the last run composed it, kept until the next run; the page setup before the first run.
    // The page setup the user keeps, also during a run.
    TTrvDocument &PageSetup() { return *m_pageSetup; }
    const TTrvDocument &LastRunDocument() const { return m_runDocument ? *m_runDocument : *m_pageSetup; }
    TPrnDlgOptions Options() const { return m_options; }
    void SetOptions(TPrnDlgOptions options) { m_options = options; }

    TReportEvent OnInitReport, OnOneExemplar, OnAllExemplare, OnStartPage, OnPageHead, OnEndPage;
    // The head of an output without pages (the HTML page), raised at the first NewPage of such a run in
    // place of the page heads: a printout writes there what its page heads say on paper. As after
    // OnPageHead, the report restores the column layout and the text size afterwards.
    TReportEvent OnFlowHead;

    int Copies() const { return m_copies; }
    // At least 1.
    void SetCopies(int copies);
    int ReportFontPercent() const { return m_reportFontPercent; }
    void SetReportFontPercent(int percent) { m_reportFontPercent = percent; }
    QString HtmlFileName() const { return m_htmlFileName; }
    void SetHtmlFileName(const QString &fileName) { m_htmlFileName = fileName; }
    QString PdfFileName() const { return m_pdfFileName; }
    void SetPdfFileName(const QString &fileName) { m_pdfFileName = fileName; }
    // The pages of the last preview run; they stay until the next preview run.
    TPreviewList &PreviewPages() { return m_previewPages; }
    const TPreviewList &PreviewPages() const { return m_previewPages; }

    // The printer a printer run prints on; without one a printer run fails. Not owned.
    void SetPrintJob(ITrvPrintJob *job) { m_printJob = job; }
    // The printer the page setup is measured on (its name and default paper); without one the page is
    // measured on the first paper of the table. Not owned; read by Loaded and ReadPrinter.
    void SetPrinterQuery(TPrinterQuery *printer) { m_printerQuery = printer; }
    // The clock that gives the run's start time and the date of "@DATE@"; the current time when unset.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The caption of the form that owns the report, part of the print job's title: the owner's
    // "windowTitle" unless set here.
    void SetOwnerCaption(const QString &caption) { m_ownerCaption = caption; }
    QString OwnerCaption() const;

    // --- Runs: each takes the status object of the running output and composes once ---
    // Composes onto the output: raises the events, hands the output the pages or the flow, and finishes or
    // aborts it (see TReportOutput). An error of the run reaches the caller after the output was aborted.
    void Run(TReportOutput &output, ITrvReportStatus &status);
    // The program's outputs: the printer of SetPrintJob, PreviewPages(),
    // HtmlFileName() and PdfFileName().
    void PrintToPrinter(ITrvReportStatus &status);
    void PrintToPreview(ITrvReportStatus &status);
    void PrintToHtml(ITrvReportStatus &status);
    void PrintToPdf(ITrvReportStatus &status);

    // --- State of the running composition ---
    int ExemplarNo() const { return m_run.ExemplarNo; }
    int PageNo() const { return m_run.PageNo; }
    bool PageOpen() const { return m_run.PageOpen; }
    int PageColumn() const { return m_run.PageColumn; }
    int CurColumn() const { return m_run.CurColumn; }
    int PosX() const { return m_run.PosX; }
    int PosY() const { return m_run.PosY; }
    int HeadHeight() const { return m_run.HeadHeight; }
    TFontPitch FontPitch() const { return m_run.FontPitch; }
    int FontSize() const { return m_run.FontSize; }
    int DotsX() const { return m_run.DotsX; }
    int DotsY() const { return m_run.DotsY; }
    int OffsetX() const { return m_run.OffsetX; }
    int OffsetY() const { return m_run.OffsetY; }
    QString StartTime() const { return m_startTime; }
    ITrvReportStatus *StatusDlg() const { return m_status; }

    // --- Operations for the event handlers ---
    void SetColumns(const QString &layout);
    QString GetColumns() const;
    // Writes a text in column col (-1: the next column after PosX) of the current line; style takes the
    // bits tsBold .. tsVertical, the alignment comes from the column. On paper a text that would not fit
    // its column with a blank's room to spare is drawn in a font reduced just enough (by tenths of a
    // point) to fit.
    void Cell(int col, const QString &text, TTextStyle style);
    // Whether Cell would draw the text in column col (a column of the layout) at the current text size,
    // not reduced; a printout asks it to break a text that would shrink. Like Cell it opens the sheet the
    // text goes on. An output without pages (the HTML page) has no widths and answers true, as does a
    // report outside a run.
    bool CellFits(int col, const QString &text, TTextStyle style);
    // Advances by h tenths of a line at the current text size.
    void NewLine(int h);
    // A line across the page column of pen width w (fiftieths of a line); -1 draws a double line.
    void Separator(int w);
    // Breaks the page when h tenths of a line no longer fit above the foot; answers whether it broke.
    bool NeedLines(int h);
    void NewPage(int n);
    void NextPage();
    void SetFontPitch(TFontPitch pitch);
    void SetFontSize(int size);
    void SetFontPercent(int percent);
    int FontPercent() const;
    void TextAt(int x, int y, TTextStyle style, const QString &text);
    void TextLines(int x, int y, TTextStyle style, const QStringList &lines);
    // A straight line from (x1, y1) to (x2, y2); w > 0 in fiftieths of a line, w < 0 in tenths of a mm.
    void Line(int x1, int y1, int w, int y2, int x2);
    // A picture with its reference point at (x, y) tenths of a millimetre from the top left paper corner;
    // alignment 0 starts, 1 ends, 2 centres it there; scale in percent.
    void DrawImage(int x, int y, const QImage &picture, int alignment, int scale);
    // The text with every "@PAGE@", "@DATE@" and "@TIME@" replaced (exact, case-sensitive).
    QString ReplaceMacros(const QString &text) const;

private:
    void compose(TReportOutput &output);
    void setStatusLine(int line, const QString &text);
    bool cancelled() const;
    QDateTime now() const;

    int m_iniVarID = 0;
    QString m_iniVarSection;
    std::unique_ptr<TTrvDocument> m_pageSetup;
    // The copy a run composes with; it lives until the next run starts.
    std::unique_ptr<TTrvDocument> m_runDocument;
    // The page setup outside a run, the run's copy during one.
    TTrvDocument *m_document = nullptr;
    TPrnDlgOptions m_options = TPrnDlgOptions(pdCanPreview) | pdCanHTML;
    int m_copies = 1;
    int m_reportFontPercent = 100;
    QString m_htmlFileName;
    QString m_pdfFileName;
    TPreviewList m_previewPages;
    ITrvPrintJob *m_printJob = nullptr;
    TPrinterQuery *m_printerQuery = nullptr;
    std::function<QDateTime()> m_clock;
    QString m_ownerCaption;

    TReportRunState m_run;
    QString m_startTime;
    ITrvReportStatus *m_status = nullptr;
    // Outside a run the report keeps its positions on pages without drawing anything; a run composes
    // through the composition of its output.
    std::unique_ptr<TReportComposition> m_idle;
    TReportComposition *m_composition = nullptr;
};
