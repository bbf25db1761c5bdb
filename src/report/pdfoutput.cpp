/*
 * Writes each sheet of a run as a page of one PDF file. The writer and the surface share the
 * TBSPdf object: the constructor sets the file's creator, author and target, BeginSheet sizes and
 * opens each page, and Finish either saves the file or discards it.
 */
#include "report/pdfoutput.h"

#include "config/bssystem.h"
#include "config/versioninfo.h"
#include "i18n/language.h"
#include "report/document.h"
#include "report/muldiv.h"

#include <QFileInfo>

TPdfOutput::TPdfOutput(const QString &fileName)
    : m_fileName(fileName), m_surface(m_pdf)
{
    const TBSVersionInfo &version = TBSVersionInfo::Build();
    m_pdf.SetCreator(QStringLiteral("Tarvo ") + version.ProductName + QLatin1Char(' ') + version.VersionText());
    m_pdf.SetAuthor(TBSSystem::UserName());
    m_pdf.SetOutputFile(fileName);
}

QString TPdfOutput::StatusText() const
{
    // "Output as PDF file: table.pdf"
    return Language().GetText(QStringLiteral("G"), 158) + QStringLiteral(": ") + QFileInfo(m_fileName).fileName();
}

TDrawingSurface &TPdfOutput::BeginSheet(const TTrvDocument &document)
{
    // Tenths of a millimetre become points (72 per inch): an A4 width of 2100 gives 595.28,
    // rounded to 595, and a height of 2970 gives 841.89, rounded to 842.
    m_pdf.SetPageWidth(RoundHalfEven(document.PageWidth() * 72.0 / 254));
    m_pdf.SetPageHeight(RoundHalfEven(document.PageHeight() * 72.0 / 254));
    m_pdf.NewPage();
    return m_surface;
}

void TPdfOutput::Finish(TTrvReport &, bool cancelled)
{
    // Only a run that was not cancelled reaches Save; otherwise the pages written so far are
    // dropped.
    if (cancelled)
        m_pdf.Discard();
    else
        m_pdf.Save();
}

void TPdfOutput::Abort() noexcept
{
    m_pdf.Discard();
}
