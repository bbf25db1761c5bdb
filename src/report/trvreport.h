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

class THtmlFile;
class TBSPdf;
class ITrvPrintJob;
class TPictureCanvas;

// Where a run sends its pages.
enum TOutputTarget { otPrinter = 0, otPreview = 1, otHtml = 2, otPdf = 5 };

// What the print dialog may offer for a report.
enum TPrnDlgOption { pdCanPreview = 1, pdCanHTML = 2 };
Q_DECLARE_FLAGS(TPrnDlgOptions, TPrnDlgOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPrnDlgOptions)

class TTrvReport;
// A report event; each is called with the report as its one argument.
using TReportEvent = std::function<void(TTrvReport &)>;

// A printout written once through events and operations, composed for one of four targets: a printer, page
// pictures for the preview, an HTML page or a PDF file.
//
// Units: horizontal positions are thousandths of the current page column's width, vertical ones tenths of
// a line below the top margin, font sizes tenths of a point (see TTrvDocument for the page measures).
//
// A printout attaches handlers to the events; the print dialog runs the report through the status dialog
// with one of the four runs, which raise the events in a fixed order: OnInitReport, then OnAllExemplare
// once or OnOneExemplar once per exemplar pass, and while composing OnStartPage, OnPageHead and OnEndPage.
class TTrvReport : public QObject
{
    Q_OBJECT

public:
    explicit TTrvReport(QObject *owner = nullptr);
    ~TTrvReport() override;

    // Called by the owner once its form has been loaded: reads the document's page setup.
    void Loaded();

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
    const TTrvDocument &LastRunDocument() const { return m_runDocument ? *m_runDocument : *m_pageSetup; }
    TPrnDlgOptions Options() const { return m_options; }
    void SetOptions(TPrnDlgOptions options) { m_options = options; }

    TReportEvent OnInitReport, OnOneExemplar, OnAllExemplare, OnStartPage, OnPageHead, OnEndPage;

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

    // The printer a printer run prints on; without one, DefaultPrintJob(). Not owned.
    void SetPrintJob(ITrvPrintJob *job) { m_printJob = job; }
    // The clock that gives the run's start time and the date of "@DATE@"; the current time when unset.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The caption of the form that owns the report, part of the print job's title: the owner's
    // "windowTitle" unless set here.
    void SetOwnerCaption(const QString &caption) { m_ownerCaption = caption; }
    QString OwnerCaption() const;

    // --- Runs: each takes the status object of the running output and composes once ---
    void PrintToPrinter(ITrvReportStatus &status);
    void PrintToPreview(ITrvReportStatus &status);
    void PrintToHtml(ITrvReportStatus &status);
    void PrintToPdf(ITrvReportStatus &status);

    // --- State of the running composition ---
    TOutputTarget Target() const { return m_target; }
    int ExemplarNo() const { return m_exemplarNo; }
    int PageNo() const { return m_pageNo; }
    bool PageOpen() const { return m_pageOpen; }
    int PageColumn() const { return m_pageColumn; }
    int PosX() const { return m_posX; }
    int PosY() const { return m_posY; }
    int HeadHeight() const { return m_headHeight; }
    TFontPitch FontPitch() const { return m_fontPitch; }
    int FontSize() const { return m_fontSize; }
    int DotsX() const { return m_dotsX; }
    int DotsY() const { return m_dotsY; }
    int OffsetX() const { return m_offsetX; }
    int OffsetY() const { return m_offsetY; }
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
    struct RunScope;

    void compose();
    void startPage();
    bool endPage(bool force);
    void openSheet();
    void ensureSheet();
    void drawPageImages();
    void drawFootLines();
    void applyFont();
    void setStatusLine(int line, const QString &text);
    bool cancelled() const;
    QDateTime now() const;
    void writeHtmlFoot();
    void closePicture();
    void openPreviewSheet();
    void openPdfSheet();
    QPoint devicePoint(int x, int y) const;
    int drawCanvasText(QPoint at, TTextStyle style, const QString &text);
    void textAt(int x, int y, TTextStyle style, const QString &text, int dropDots);
    int cellFontTenths(int column, TTextStyle style, const QString &text);
    int baselineDrop(const QString &text, int fullTenths, int reducedTenths);
    int drawingFontTenths() const;
    int textWidthAt(const QString &text, TTextStyle style, int tenths);
    int drawPdfText(QPoint at, TTextStyle style, const QString &text);
    void drawPdfLine(QPoint from, QPoint to, int pen);
    void drawPdfImage(const QRect &rect, const QImage &picture);
    void applyPdfFont();
    ITrvPrintJob &printJob();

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
    std::function<QDateTime()> m_clock;
    QString m_ownerCaption;

    TOutputTarget m_target = otPrinter;
    int m_exemplarNo = 0;
    int m_pageNo = 0;
    bool m_pageOpen = false;
    int m_pageColumn = 0;
    int m_posX = 0;
    int m_posY = -1;
    int m_headHeight = 0;
    TFontPitch m_fontPitch = TFontPitch::Variable;
    int m_fontSize = 0;
    int m_dotsX = 72;
    int m_dotsY = 72;
    int m_offsetX = 0;
    int m_offsetY = 0;
    QString m_startTime;
    ITrvReportStatus *m_status = nullptr;

    // Valid during a run only.
    TDrawingSurface *m_canvas = nullptr;
    THtmlFile *m_html = nullptr;
    TBSPdf *m_pdf = nullptr;
    std::unique_ptr<TPictureCanvas> m_pictureCanvas;
};
