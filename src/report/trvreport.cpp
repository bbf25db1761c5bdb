#include "report/trvreport.h"

#include "base/assertion.h"
#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "report/muldiv.h"
#include "report/document.h"
#include "report/htmlfile.h"
#include "report/picturecanvas.h"
#include "report/printjob.h"
#include "report/saturate.h"

#include <QLocale>

#include <stdexcept>

namespace {

QString numberedText(int number)
{
    return Language().GetText(QStringLiteral("G"), number);
}

} // namespace

TTrvReport::TTrvReport(QObject *owner)
    : QObject(owner)
    , m_pageSetup(std::make_unique<TTrvDocument>())
    , m_document(m_pageSetup.get())
{
}

TTrvReport::~TTrvReport() = default;

void TTrvReport::Loaded()
{
    m_pageSetup->LoadSettings();
}

QString TTrvReport::IniVarSection() const
{
    return m_iniVarSection.isEmpty() ? m_pageSetup->Name : m_iniVarSection;
}

QString TTrvReport::OwnerCaption() const
{
    if (!m_ownerCaption.isEmpty() || !parent())
        return m_ownerCaption;
    return parent()->property("windowTitle").toString();
}

void TTrvReport::SetCopies(int copies)
{
    m_copies = qMax(1, copies);
}

// --- Composition -------------------------------------------------------------------------------------

// Dates and times are written in the default locale, the system's unless the program sets another.
void TTrvReport::compose()
{
    m_startTime = QLocale().toString(now().time(), QLocale::ShortFormat);
    // The catalogue goes back to the interface language however the run ends.
    struct PrintLanguage {
        PrintLanguage() { Language().UsePrintLanguage(); }
        ~PrintLanguage() { Language().UseInterfaceLanguage(); }
    } printLanguage;

    m_document->ResetTexts();
    SetColumns(QString());
    m_pageOpen = false;
    // Nothing of an earlier run that ended early carries over, also when OnAllExemplare composes.
    m_pageColumn = 0;
    m_posX = 0;
    m_posY = -1;
    m_exemplarNo = 0;
    if (OnInitReport)
        OnInitReport(*this);
    if (OnAllExemplare) {
        OnAllExemplare(*this);
        return;
    }
    m_exemplarNo = (m_target == otPrinter && !printJob().CanCopy()) ? 0 : m_copies - 1;
    while (m_exemplarNo < m_copies && !cancelled()) {
        if (OnOneExemplar)
            OnOneExemplar(*this);
        endPage(true);
        ++m_exemplarNo;
    }
}

void TTrvReport::NewPage(int n)
{
    m_pageNo = n;
    if (m_target == otHtml) {
        SetFontPercent(m_reportFontPercent);
        return;
    }
    startPage();
    TTrvDocument &doc = *m_document;
    if (m_pageColumn == 0 || doc.HeadOnColumn) {
        TextLines(0, 0, tsLeft, doc.HeadLeft);
        const int a = qMax(doc.HeadRight.count(), doc.HeadLeft.count());
        m_headHeight = a == 0 ? 0 : MulDiv(a * 10 + 15, FontPercent(), 100);
    }
    if (doc.HeadOnColumn) {
        TextLines(1000, 0, tsRight, doc.HeadRight);
    } else if (m_pageColumn == 0) {
        // The right head lines end at the right edge of the sheet's last page column.
        m_pageColumn = qMax(doc.ColCount, 1) - 1;
        TextLines(1000, 0, tsRight, doc.HeadRight);
        m_pageColumn = 0;
    }
    m_posY = m_headHeight;
    m_posX = 0;
    if (OnPageHead) {
        const QString layout = GetColumns();
        const int percent = FontPercent();
        OnPageHead(*this);
        SetColumns(layout);
        SetFontPercent(percent);
    }
}

void TTrvReport::startPage()
{
    QString status = numberedText(55) + QString::number(m_pageNo);
    if (m_target == otPrinter || m_target == otPdf)
        status += BSFormat(numberedText(60), {m_exemplarNo + 1, m_copies});
    setStatusLine(0, status);
    if (!m_pageOpen) {
        m_pageOpen = true;
        openSheet();
    }
    drawFootLines();
    m_posY = 0;
    m_posX = 0;
    if (OnStartPage)
        OnStartPage(*this);
}

void TTrvReport::drawFootLines()
{
    TTrvDocument &doc = *m_document;
    SetFontPitch(TFontPitch::Variable);
    SetFontSize(doc.BaseFontSize());
    SetFontPercent(MulDiv(m_reportFontPercent, doc.FootFontPercent, 100));
    const int count = doc.FootLineCount();
    // The last foot line falls on the last full line above the bottom margin.
    const int top = Saturated((qint64(doc.UsableHeight()) / doc.LineHeight() - count + 1) * 10);
    if (m_pageColumn == 0 || doc.HeadOnColumn) {
        // The right edge of the sheet's last page column, in thousandths of one column.
        const qint64 span = (qint64(doc.ColumnWidth()) + doc.ColDist) * (qint64(doc.ColCount) - 1);
        const int right =
            doc.HeadOnColumn ? 1000 : Saturated(1000 + qint64(MulDiv(Saturated(span), 1000, doc.ColumnWidth())));
        TextLines(0, top, tsLeft, doc.FootLeft);
        TextLines(right / 2, top, tsCenter, doc.FootCenter);
        TextLines(right, top, tsRight, doc.FootRight);
    }
    SetFontPercent(m_reportFontPercent);
}

// A drawing with no sheet open (a printout that writes before its first NewPage, or after a finished
// sheet) opens one, so every paged target keeps the text on the page it starts.
void TTrvReport::ensureSheet()
{
    if (m_pageOpen || m_target == otHtml || !m_status)
        return;
    m_pageOpen = true;
    openSheet();
    applyFont();
}

bool TTrvReport::endPage(bool force)
{
    if (!m_pageOpen)
        return false;
    if (m_target != otHtml && OnEndPage)
        OnEndPage(*this);
    ++m_pageColumn;
    const bool finished = force || m_pageColumn >= m_document->ColCount;
    if (finished) {
        m_pageColumn = 0;
        m_pageOpen = false;
        if (m_target == otPreview)
            closePicture();
    }
    m_posY = -1;
    m_posX = 0;
    return finished;
}

void TTrvReport::NextPage()
{
    const TFontPitch pitch = m_fontPitch;
    const int size = m_fontSize;
    if (endPage(false) || m_document->HeadOnColumn)
        ++m_pageNo;
    NewPage(m_pageNo);
    SetFontPitch(pitch);
    SetFontSize(size);
}

bool TTrvReport::NeedLines(int h)
{
    if (m_target == otHtml)
        return false;
    TTrvDocument &doc = *m_document;
    const qint64 room = qint64(doc.UsableHeight()) - doc.FootHeight();
    if (room < MulDiv(Saturated(qint64(h) + m_posY), doc.LineHeight(), 10)) {
        NextPage();
        return true;
    }
    return false;
}

void TTrvReport::NewLine(int h)
{
    if (m_target == otHtml) {
        for (int i = 0; m_html && i < h / 10; ++i)
            m_html->LineBreak();
        return;
    }
    m_posY = Saturated(m_posY + qint64(h) * FontPercent() / 100);
    m_posX = 0;
}

void TTrvReport::Separator(int w)
{
    if (m_target == otHtml) {
        if (m_html)
            m_html->Rule();
        return;
    }
    m_posY = Saturated(qint64(m_posY) + 1);
    if (w == -1) {
        Line(0, m_posY, 3, m_posY, 1000);
        m_posY = Saturated(qint64(m_posY) + 2);
        w = 3;
    }
    Line(0, m_posY, w, m_posY, 1000);
    m_posY = Saturated(qint64(m_posY) + 1);
}

// --- Columns and texts -------------------------------------------------------------------------------

void TTrvReport::SetColumns(const QString &layout)
{
    m_document->Columns.Parse(layout);
    if (m_target == otHtml && m_html)
        m_html->SetLayout(layout);
}

QString TTrvReport::GetColumns() const
{
    return m_document->Columns.AsText();
}

void TTrvReport::Cell(int col, const QString &text, TTextStyle style)
{
    if (m_target == otHtml) {
        if (m_html)
            m_html->AddCell(col, text, style);
        return;
    }
    TTrvDocument &doc = *m_document;
    const TColDivList &columns = doc.Columns;
    if (col < 0) {
        doc.FindColumn(m_posX);
    } else {
        BSAssert(col < columns.Count(), QStringLiteral("Spalte %1 gibt es im Spaltenlayout nicht!").arg(col));
        doc.CurColumn = col;
    }
    const int current = doc.CurColumn;
    const qint32 x = columns.Anchor(current);
    if (x >= 0) {
        static const TTextStyle alignBits[] = {tsLeft, tsRight, tsCenter};
        ensureSheet();
        const int full = drawingFontTenths();
        const int reduced = cellFontTenths(current, style, text);
        const int drop = reduced > 0 ? baselineDrop(text, full, reduced) : 0;
        textAt(x, m_posY, TTextStyle(style | alignBits[columns.Align(current)]), text, drop);
        if (reduced > 0)
            applyFont();
    }
    if (col < 0)
        m_posX = Saturated(qint64(m_posX) + 1);
}

QPoint TTrvReport::devicePoint(int x, int y) const
{
    return {Saturated(qint64(MulDiv(m_document->PaperX(x, m_pageColumn), m_dotsX, 254)) - m_offsetX),
            Saturated(qint64(MulDiv(m_document->PaperY(y), m_dotsY, 254)) - m_offsetY)};
}

void TTrvReport::TextAt(int x, int y, TTextStyle style, const QString &text)
{
    textAt(x, y, style, text, 0);
}

void TTrvReport::textAt(int x, int y, TTextStyle style, const QString &text, int dropDots)
{
    ensureSheet();
    m_posX = x;
    m_posY = y;
    QPoint at = devicePoint(x, y);
    at.ry() = Saturated(qint64(at.y()) + dropDots);
    int w = 0;
    if (m_canvas)
        w = drawCanvasText(at, style, text);
    else if (m_pdf)
        w = drawPdfText(at, style, text);
    m_posX = Saturated(qint64(m_posX) + MulDiv(MulDiv(w, 254, m_dotsX), 1000, m_document->ColumnWidth()));
}

void TTrvReport::TextLines(int x, int y, TTextStyle style, const QStringList &lines)
{
    for (int i = 0; i < lines.count(); ++i)
        TextAt(x, Saturated(y + qint64(FontPercent() / 10) * i), style, ReplaceMacros(lines.at(i)));
}

void TTrvReport::Line(int x1, int y1, int w, int y2, int x2)
{
    ensureSheet();
    if (!m_canvas && !m_pdf)
        return;
    const QPoint from = devicePoint(x1, y1);
    const QPoint to = devicePoint(x2, y2);
    const int pen = w < 0 ? MulDiv(Saturated(-qint64(w)), m_dotsY, 254)
                          : MulDiv(MulDiv(w, m_dotsY, 254), m_document->LineHeight(), 50);
    if (m_canvas) {
        m_canvas->SetPenWidth(pen);
        m_canvas->MoveTo(from.x(), from.y());
        m_canvas->LineTo(to.x(), to.y());
    } else {
        drawPdfLine(from, to, pen);
    }
}

QString TTrvReport::ReplaceMacros(const QString &text) const
{
    QString result = text;
    result.replace(QStringLiteral("@PAGE@"), QString::number(m_pageNo));
    if (result.contains(QStringLiteral("@DATE@")))
        result.replace(QStringLiteral("@DATE@"), QLocale().toString(now().date(), QLocale::LongFormat));
    result.replace(QStringLiteral("@TIME@"), m_startTime);
    return result;
}

// --- Fonts ---------------------------------------------------------------------------------------------

void TTrvReport::SetFontPitch(TFontPitch pitch)
{
    m_fontPitch = pitch;
    applyFont();
}

void TTrvReport::SetFontSize(int size)
{
    m_fontSize = size;
    applyFont();
}

void TTrvReport::SetFontPercent(int percent)
{
    SetFontSize(MulDiv(m_document->BaseFontSize(), percent, 100));
    if (m_target == otHtml && m_html)
        m_html->SetFontStep(percent / 10);
}

int TTrvReport::FontPercent() const
{
    return MulDiv(m_fontSize, 100, m_document->BaseFontSize());
}

QDateTime TTrvReport::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

ITrvPrintJob &TTrvReport::printJob()
{
    ITrvPrintJob *job = m_printJob ? m_printJob : DefaultPrintJob();
    if (!job)
        throw std::runtime_error(numberedText(65).toStdString()); // "No printer installed !"
    return *job;
}

void TTrvReport::setStatusLine(int line, const QString &text)
{
    if (m_status)
        m_status->SetLine(line, text);
}

bool TTrvReport::cancelled() const
{
    return m_status && m_status->Cancelled();
}
