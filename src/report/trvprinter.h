#pragma once

#include "report/drawingsurface.h"
#include "report/printererror.h"
#include "report/printerquery.h"
#include "report/printjob.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QBuffer;
class QPainter;
class QPdfWriter;
class TPainterSurface;
class TTrvReport;

// The printers of the system (CUPS, through Qt's print support) and the print job. The program makes one
// where it starts and hands it to whatever prints; the selection is shared by everything given it.
//
// No printer installed is a normal state: Printers() is empty, PrinterIndex() is -1 and DeviceName()
// empty; only starting a job fails then.
//
// A job's pages are drawn into a PDF document in memory, laid out as the printer's default paper with its
// printable area; EndDoc writes it whole to a spool file and hands that to the printer's queue ("lp",
// see SubmitToPrintQueue), so Abort can discard a job completely: nothing reaches the printer. With an
// output file set, a job goes to that PDF file instead, replacing the file only when it is written whole.
class TTrvPrinter : public TPrinterQuery, public ITrvPrintJob
{
public:
    // Selects the system's default printer (none when there is no default).
    TTrvPrinter();
    ~TTrvPrinter() override;
    TTrvPrinter(const TTrvPrinter &) = delete;
    TTrvPrinter &operator=(const TTrvPrinter &) = delete;

    // The names of the installed printers, asked anew each time.
    QStringList Printers() const;
    // The selected printer's index in Printers(), -1 when none is selected or it is gone.
    int PrinterIndex() const;
    // Selects the printer of the index; -1 selects the system's default printer.
    void SetPrinterIndex(int index);
    // The selected printer's name; empty when there is none.
    QString DeviceName() const;

    // TPrinterQuery
    QString SelectedPrinterName() override { return DeviceName(); }
    // The paper size code of the printer's default paper; -1 for an unknown printer or paper.
    qint32 DefaultPaperCode(const QString &printerName) override;

    // The paper and margins chosen for the selected printer in its properties dialog; without a choice
    // jobs use the printer's default paper. Selecting another printer drops the choice.
    void SetPageLayout(const QPageLayout &layout);
    std::optional<QPageLayout> ChosenPageLayout() const { return m_chosenLayout; }
    // The layout a job gets, in the current orientation: the chosen one, else the selected printer's
    // default (A4 with 5 mm margins without a printer or for an output file).
    QPageLayout JobPageLayout() const;

    // Set before a job begins.
    void SetLandscape(bool landscape) override { m_landscape = landscape; }
    bool Landscape() const { return m_landscape; }
    // Whether the printer makes copies itself (a CUPS queue always does).
    bool CanCopy() const override;
    void SetCopies(int copies) override { m_copies = copies < 1 ? 1 : copies; }
    int Copies() const { return m_copies; }
    void SetTitle(const QString &title) override { m_title = title; }
    QString Title() const { return m_title; }

    // Writes jobs to a PDF file instead of a printer; empty prints again.
    void SetOutputFileName(const QString &fileName) { m_outputFileName = fileName; }
    QString OutputFileName() const { return m_outputFileName; }

    void BeginDoc() override;
    void NewPage() override;
    // Ends the job and hands it to the printer, waiting at most PrintQueueWaitSeconds() for the queue.
    // Throws ETrvPrinterError when the job does not reach the queue or the output file whole.
    void EndDoc() override;
    // Ends the job and discards it.
    void Abort() override;
    bool Printing() const override;
    int PageNumber() const { return m_pageNumber; }
    // The canvas of the current page; only while a job runs.
    TDrawingSurface &Canvas() override;

private:
    void submit(const QByteArray &pdf);
    void deliver(const QByteArray &pdf);
    void finishJob();

    QString m_printerName;
    std::optional<QPageLayout> m_chosenLayout;
    bool m_landscape = false;
    int m_copies = 1;
    QString m_title;
    QString m_outputFileName;
    int m_pageNumber = 0;
    std::unique_ptr<QBuffer> m_pages;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TPainterSurface> m_surface;
};

// The report measures its page on the printer and prints its printer runs there.
void UsePrinter(TTrvReport &report, TTrvPrinter &printer);
