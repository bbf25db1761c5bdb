#include "report/trvprinter.h"

#include "report/papertable.h"
#include "report/paintersurface.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

ETrvPrinterError::ETrvPrinterError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

TTrvPrinter::TTrvPrinter()
    : m_printerName(QPrinterInfo::defaultPrinterName())
{
}

TTrvPrinter::~TTrvPrinter()
{
    if (Printing())
        AbortDoc();
}

QStringList TTrvPrinter::Printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

int TTrvPrinter::PrinterIndex() const
{
    return m_printerName.isEmpty() ? -1 : int(Printers().indexOf(m_printerName));
}

void TTrvPrinter::SetPrinterIndex(int index)
{
    const QStringList names = Printers();
    m_printerName = (index >= 0 && index < names.size()) ? names.at(index) : QPrinterInfo::defaultPrinterName();
    m_chosenLayout.reset();
}

void TTrvPrinter::SetPageLayout(const QPageLayout &layout)
{
    m_chosenLayout = layout;
    m_landscape = layout.orientation() == QPageLayout::Landscape;
}

QPageLayout TTrvPrinter::JobPageLayout() const
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const QString device = m_outputFileName.isEmpty() ? DeviceName() : QString();
    if (m_chosenLayout) {
        layout = *m_chosenLayout;
    } else if (!device.isEmpty()) {
        // The printer's default paper and printable area.
        const QPrinter native(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
        layout = native.pageLayout();
    }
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
    const QString target = device.isEmpty() ? m_outputFileName : device;

    const QPageLayout layout = JobPageLayout();

    m_spool = std::make_unique<QTemporaryDir>();
    if (!m_spool->isValid()) {
        const QString reason = m_spool->errorString();
        finishJob();
        throw ETrvPrinterError(QStringLiteral("The print job for %1 could not be prepared: %2").arg(target, reason));
    }
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_spool->filePath(QStringLiteral("job.pdf")));
    m_printer->setDocName(m_title);
    m_printer->setPageLayout(layout);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        finishJob();
        throw ETrvPrinterError(QStringLiteral("The print job could not be started on %1.").arg(target));
    }
    const QRect paintRect = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    m_surface = std::make_unique<TPainterSurface>(*m_painter, paintRect.topLeft());
    m_pageNumber = 1;
}

void TTrvPrinter::NewPage()
{
    if (!Printing())
        throw ETrvPrinterError(QStringLiteral("No print job is running."));
    if (!m_printer->newPage())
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
    const QString spoolFile = m_printer->outputFileName();
    const bool written = m_painter->end();
    try {
        if (!written)
            throw ETrvPrinterError(QStringLiteral("The print job could not be completed."));
        if (m_outputFileName.isEmpty())
            submit(spoolFile);
        else
            deliver(spoolFile);
    } catch (...) {
        finishJob();
        throw;
    }
    finishJob();
}

void TTrvPrinter::AbortDoc()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    // The pages go with the spool folder: nothing reaches the printer or the output file.
    finishJob();
}

void TTrvPrinter::submit(const QString &pdfFile)
{
    const QString device = DeviceName();
    if (device.isEmpty())
        throw ETrvPrinterError(QStringLiteral("The printer %1 is no longer installed.").arg(m_printerName));
    QStringList arguments{QStringLiteral("-d"), device, QStringLiteral("-n"), QString::number(m_copies)};
    if (!m_title.isEmpty())
        arguments << QStringLiteral("-t") << m_title;
    arguments << QStringLiteral("--") << pdfFile;
    QProcess lp;
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted(10000))
        throw ETrvPrinterError(QStringLiteral("The print job could not be handed to %1: %2").arg(device, lp.errorString()));
    lp.waitForFinished(60000);
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw ETrvPrinterError(QStringLiteral("The printer %1 did not take the print job: %2").arg(device, reason));
    }
}

void TTrvPrinter::deliver(const QString &pdfFile)
{
    QFile spooled(pdfFile);
    QSaveFile target(m_outputFileName);
    if (!spooled.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)
        || target.write(spooled.readAll()) != spooled.size() || !target.commit()) {
        throw ETrvPrinterError(
            QStringLiteral("The print file %1 could not be written: %2").arg(m_outputFileName, target.errorString()));
    }
}

void TTrvPrinter::finishJob()
{
    m_surface.reset();
    m_painter.reset();
    m_printer.reset();
    m_spool.reset();
    m_pageNumber = 0;
}

TTrvPrinter &Printer()
{
    static TTrvPrinter printer;
    return printer;
}

void InstallPrinterServices()
{
    SetPrinterQuery(&Printer());
}
