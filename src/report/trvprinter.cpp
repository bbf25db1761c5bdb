/*
 * Keeps a printer selection by name and runs jobs as PDF documents in memory. BeginDoc builds a
 * buffer, a QPdfWriter on it, a QPainter and a drawing surface. NewPage and Canvas need that
 * running job. EndDoc or Abort release it all through finishJob, and EndDoc then sends the bytes
 * to the print queue or to the output file.
 */
#include "report/trvprinter.h"

#include "base/wholefile.h"
#include "report/papertable.h"
#include "report/paintersurface.h"
#include "report/printqueue.h"
#include "report/trvreport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

TTrvPrinter::TTrvPrinter()
    : m_printerName(QPrinterInfo::defaultPrinterName())
{
}

TTrvPrinter::~TTrvPrinter()
{
    if (Printing())
        Abort();
}

QStringList TTrvPrinter::Printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

int TTrvPrinter::PrinterIndex() const
{
    // The index is looked up anew each time, so a printer removed since its selection gives -1
    // from indexOf.
    return m_printerName.isEmpty() ? -1 : int(Printers().indexOf(m_printerName));
}

void TTrvPrinter::SetPrinterIndex(int index)
{
    const QStringList names = Printers();
    // Any index outside the list, including -1, falls back to the system default, which is empty
    // when there is none.
    m_printerName = (index >= 0 && index < names.size()) ? names.at(index) : QPrinterInfo::defaultPrinterName();
    // The chosen paper belonged to the previous printer.
    m_chosenLayout.reset();
}

void TTrvPrinter::SetPageLayout(const QPageLayout &layout)
{
    m_chosenLayout = layout;
    // Keeps the orientation flag in step, since JobPageLayout overrides the layout's orientation
    // with it.
    m_landscape = layout.orientation() == QPageLayout::Landscape;
}

QPageLayout TTrvPrinter::JobPageLayout() const
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // A job to an output file ignores the printer, so it gets the A4 default unless a layout was
    // chosen.
    const QString device = m_outputFileName.isEmpty() ? DeviceName() : QString();
    if (m_chosenLayout) {
        layout = *m_chosenLayout;
    } else if (!device.isEmpty()) {
        // The printer's default paper and printable area.
        const QPrinter native(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
        layout = native.pageLayout();
    }
    // Applied last, so a SetLandscape call made after SetPageLayout wins.
    layout.setOrientation(m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return layout;
}

QString TTrvPrinter::DeviceName() const
{
    return PrinterIndex() >= 0 ? m_printerName : QString();
}

qint32 TTrvPrinter::DefaultPaperCode(const QString &printerName)
{
    if (printerName.isEmpty())
        return -1;
    // The chosen paper answers only for the selected printer; any other printer gives its own
    // default.
    if (m_chosenLayout && printerName == DeviceName())
        return PaperCodeOfPageSize(m_chosenLayout->pageSize().id());
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return -1;
    return PaperCodeOfPageSize(info.defaultPageSize().id());
}

bool TTrvPrinter::CanCopy() const
{
    return !DeviceName().isEmpty();
}

bool TTrvPrinter::Printing() const
{
    return m_painter && m_painter->isActive();
}

void TTrvPrinter::BeginDoc()
{
    if (Printing())
        throw ETrvPrinterError(QStringLiteral("A print job is already running."));
    // A job for an output file leaves the printers alone.
    const QString device = m_outputFileName.isEmpty() ? DeviceName() : QString();
    if (device.isEmpty() && m_outputFileName.isEmpty())
        throw ETrvPrinterError(QStringLiteral("No printer is installed."));
    // Used only in the error message below.
    const QString target = device.isEmpty() ? m_outputFileName : device;

    const QPageLayout layout = JobPageLayout();

    // The pages stay in memory until the job ends: Qt's PDF engine does not report a failed write of its
    // own file, so the document is written out here, where every byte is checked.
    m_pages = std::make_unique<QBuffer>();
    m_pages->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_pages.get());
    // At 1200 dpi a 5 mm margin is about 236 pixels (5 / 25.4 × 1200); paintRect below is measured
    // in these pixels.
    m_writer->setResolution(1200);
    m_writer->setTitle(m_title);
    m_writer->setPageLayout(layout);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        // Releases the half-built job so Printing() is false and a later BeginDoc can run.
        finishJob();
        throw ETrvPrinterError(QStringLiteral("The print job could not be started on %1.").arg(target));
    }
    const QRect paintRect = m_writer->pageLayout().paintRectPixels(m_writer->resolution());
    // The surface's origin is the printable area's top-left corner, not the paper's.
    m_surface = std::make_unique<TPainterSurface>(*m_painter, paintRect.topLeft());
    m_pageNumber = 1;
}

void TTrvPrinter::NewPage()
{
    if (!Printing())
        throw ETrvPrinterError(QStringLiteral("No print job is running."));
    if (!m_writer->newPage())
        throw ETrvPrinterError(QStringLiteral("The printer could not begin a new page."));
    ++m_pageNumber;
}

TDrawingSurface &TTrvPrinter::Canvas()
{
    if (!Printing())
        throw ETrvPrinterError(QStringLiteral("No print job is running."));
    return *m_surface;
}

void TTrvPrinter::EndDoc()
{
    if (!Printing())
        throw ETrvPrinterError(QStringLiteral("No print job is running."));
    // The painter must end before the buffer is read, and the bytes are copied out before
    // finishJob frees the buffer.
    const bool drawn = m_painter->end();
    const QByteArray pdf = m_pages->data();
    finishJob();
    if (!drawn)
        throw ETrvPrinterError(QStringLiteral("The print job could not be completed."));
    if (m_outputFileName.isEmpty())
        submit(pdf);
    else
        deliver(pdf);
}

void TTrvPrinter::Abort()
{
    // Also harmless when no job runs.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    // The pages were only in memory: nothing reaches the printer or the output file.
    finishJob();
}

void TTrvPrinter::submit(const QByteArray &pdf)
{
    const QString device = DeviceName();
    // The printer may have been removed while the job was drawn.
    if (device.isEmpty())
        throw ETrvPrinterError(QStringLiteral("The printer %1 is no longer installed.").arg(m_printerName));
    SubmitToPrintQueue({device, m_copies, m_title, PrintQueueWaitSeconds()}, pdf);
}

void TTrvPrinter::deliver(const QByteArray &pdf)
{
    QString reason;
    if (!BSWriteFileWhole(m_outputFileName, pdf, &reason))
        throw ETrvPrinterError(
            QStringLiteral("The print file %1 could not be written: %2").arg(m_outputFileName, reason));
}

void TTrvPrinter::finishJob()
{
    // Released in dependency order: the surface uses the painter, the painter the writer, and the
    // writer the buffer.
    m_surface.reset();
    m_painter.reset();
    m_writer.reset();
    m_pages.reset();
    m_pageNumber = 0;
}

void UsePrinter(TTrvReport &report, TTrvPrinter &printer)
{
    // The one object serves as both the page query and the print job.
    report.SetPrinterQuery(&printer);
    report.SetPrintJob(&printer);
}
