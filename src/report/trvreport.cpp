/*
 * Runs a report's composition and gives its event handlers the operations they draw with. The
 * report owns the page setup the user keeps and an idle composition that only tracks positions.
 * Run swaps these for a copy of the page setup and the output's own composition, and puts both
 * back when the run ends or throws. Every drawing and layout operation forwards to whichever
 * composition is current, so handlers call them the same way inside and outside a run. compose
 * resets the run state and raises OnInitReport. It then raises either OnAllExemplare once or
 * OnOneExemplar once per pass, ending the page after each pass.
 */
#include "report/trvreport.h"

#include "i18n/language.h"
#include "report/document.h"
#include "report/muldiv.h"
#include "report/pagecomposition_p.h"
#include "report/reportoutput.h"
#include "report/saturate.h"

#include <QLocale>

// The initialisers depend on the header's declaration order. m_pageSetup is built before
// m_document takes its pointer, and m_idle before m_composition. m_run is built before the idle
// composition that receives a reference to it.
TTrvReport::TTrvReport(QObject *owner)
    : QObject(owner)
    , m_pageSetup(std::make_unique<TTrvDocument>())
    , m_document(m_pageSetup.get())
    , m_idle(std::make_unique<TPageComposition>(*this, m_run, nullptr))
    , m_composition(m_idle.get())
{
}

TTrvReport::~TTrvReport() = default;

void TTrvReport::Loaded()
{
    m_pageSetup->LoadSettings();
    ReadPrinter();
}

void TTrvReport::ReadPrinter()
{
    m_pageSetup->ReadPrinter(m_printerQuery);
}

QString TTrvReport::IniVarSection() const
{
    // Reads the kept page setup's name, not the run copy's, so the section stays the same during a
    // run.
    return m_iniVarSection.isEmpty() ? m_pageSetup->Name : m_iniVarSection;
}

QString TTrvReport::OwnerCaption() const
{
    // An explicit caption wins; with none and no parent the empty caption is returned.
    if (!m_ownerCaption.isEmpty() || !parent())
        return m_ownerCaption;
    // A parent without a "windowTitle" property yields an invalid QVariant and so an empty string.
    return parent()->property("windowTitle").toString();
}

void TTrvReport::SetCopies(int copies)
{
    // SetCopies(0) or a negative count stores 1, so compose's exemplar loop always makes at least
    // one pass.
    m_copies = qMax(1, copies);
}

// --- Runs ----------------------------------------------------------------------------------------------

void TTrvReport::Run(TReportOutput &output, ITrvReportStatus &status)
{
    // Everything that is valid during a run only is cleared when it ends, also when it fails.
    struct RunScope {
        TTrvReport &report;
        std::unique_ptr<TReportComposition> composition;
        // Runs on normal return and on a rethrown exception alike. It points m_composition back at
        // the idle composition before the scope's own composition member is destroyed.
        // m_runDocument is kept for LastRunDocument.
        ~RunScope()
        {
            report.m_composition = report.m_idle.get();
            report.m_status = nullptr;
            report.m_run.PageOpen = false;
            report.m_document = report.m_pageSetup.get();
        }
    } scope{*this, nullptr};
    // The run composes on its own copy of the page setup: what its handlers change for this run (the
    // orientation, margins and columns) never reaches the page setup the user keeps.
    m_runDocument = std::make_unique<TTrvDocument>(*m_pageSetup);
    // The switch happens before the output's composition is created and before any handler runs.
    m_document = m_runDocument.get();
    scope.composition = output.newComposition(*this, m_run);
    m_status = &status;
    m_composition = scope.composition.get();
    // Only failures from here on abort the output; an exception from newComposition reaches the
    // caller without Abort, though the scope still restores the report.
    try {
        setStatusLine(0, output.StatusText());
        output.Start(*this);
        compose(output);
        // Finish learns whether the status object reported a cancel.
        output.Finish(*this, cancelled());
    } catch (...) {
        output.Abort();
        throw;
    }
}

// Dates and times are written in the default locale, the system's unless the program sets another.
void TTrvReport::compose(TReportOutput &output)
{
    // Taken once per run, so "@TIME@" gives the same time on every page, while "@DATE@" reads the
    // clock at each replacement.
    m_startTime = QLocale().toString(now().time(), QLocale::ShortFormat);
    // The catalogue goes back to the interface language however the run ends.
    struct PrintLanguage {
        // Constructor and destructor pair the language switch, so an exception from a handler
        // still restores the interface language.
        PrintLanguage() { Language().UsePrintLanguage(); }
        ~PrintLanguage() { Language().UseInterfaceLanguage(); }
    } printLanguage;

    m_document->ResetTexts();
    // An empty layout clears the columns and tells the current composition.
    SetColumns(QString());
    m_run.PageOpen = false;
    // Nothing of an earlier run that ended early carries over, also when OnAllExemplare composes.
    m_run.PageColumn = 0;
    m_run.CurColumn = 0;
    m_run.PosX = 0;
    m_run.PosY = -1;
    m_run.ExemplarNo = 0;
    if (OnInitReport)
        OnInitReport(*this);
    // OnAllExemplare handles all copies itself; the return skips the exemplar loop and its EndPage
    // calls.
    if (OnAllExemplare) {
        OnAllExemplare(*this);
        return;
    }
    // An output that composes each copy gets passes 0 to copies-1; otherwise one pass runs. For
    // example, 3 copies on such an output start at ExemplarNo 2, so only the last pass is
    // composed.
    m_run.ExemplarNo = output.ComposesEachCopy() ? 0 : m_copies - 1;
    while (m_run.ExemplarNo < m_copies && !cancelled()) {
        if (OnOneExemplar)
            OnOneExemplar(*this);
        // Each pass closes its last page before the next begins.
        m_composition->EndPage(true);
        ++m_run.ExemplarNo;
    }
}

// --- Pages and lines -----------------------------------------------------------------------------------

void TTrvReport::NewPage(int n)
{
    m_run.PageNo = n;
    m_composition->NewPage();
}

void TTrvReport::NextPage()
{
    // Captured before the break so the text continues in the same pitch and size after NewPage,
    // whatever the page's handlers set.
    const TFontPitch pitch = m_run.FontPitch;
    const int size = m_run.FontSize;
    // The page number advances only when EndPage reports true or the document's HeadOnColumn is
    // set; otherwise NewPage gets the unchanged number.
    if (m_composition->EndPage(false) || m_document->HeadOnColumn)
        ++m_run.PageNo;
    NewPage(m_run.PageNo);
    SetFontPitch(pitch);
    SetFontSize(size);
}

bool TTrvReport::NeedLines(int h)
{
    return m_composition->NeedLines(h);
}

void TTrvReport::NewLine(int h)
{
    m_composition->NewLine(h);
}

void TTrvReport::Separator(int w)
{
    m_composition->Separator(w);
}

// --- Columns and texts -------------------------------------------------------------------------------

void TTrvReport::SetColumns(const QString &layout)
{
    m_document->Columns.Parse(layout);
    m_composition->LayoutChanged(layout);
}

QString TTrvReport::GetColumns() const
{
    return m_document->Columns.AsText();
}

void TTrvReport::Cell(int col, const QString &text, TTextStyle style)
{
    m_composition->Cell(col, text, style);
}

bool TTrvReport::CellFits(int col, const QString &text, TTextStyle style)
{
    return m_composition->CellFits(col, text, style);
}

void TTrvReport::TextAt(int x, int y, TTextStyle style, const QString &text)
{
    m_composition->TextAt(x, y, style, text);
}

void TTrvReport::TextLines(int x, int y, TTextStyle style, const QStringList &lines)
{
    // Consecutive lines are FontPercent()/10 tenths of a line apart: at 100 % that is 10, one full
    // line, and at 150 % it is 15. The 64-bit product is saturated so a large y cannot overflow,
    // and each line passes through ReplaceMacros first.
    for (int i = 0; i < lines.count(); ++i)
        TextAt(x, Saturated(y + qint64(FontPercent() / 10) * i), style, ReplaceMacros(lines.at(i)));
}

void TTrvReport::Line(int x1, int y1, int w, int y2, int x2)
{
    m_composition->Line(x1, y1, w, y2, x2);
}

void TTrvReport::DrawImage(int x, int y, const QImage &picture, int alignment, int scale)
{
    m_composition->DrawImage(x, y, picture, alignment, scale);
}

QString TTrvReport::ReplaceMacros(const QString &text) const
{
    QString result = text;
    result.replace(QStringLiteral("@PAGE@"), QString::number(m_run.PageNo));
    // The date is formatted only when the text asks for it.
    if (result.contains(QStringLiteral("@DATE@")))
        result.replace(QStringLiteral("@DATE@"), QLocale().toString(now().date(), QLocale::LongFormat));
    result.replace(QStringLiteral("@TIME@"), m_startTime);
    return result;
}

// --- Fonts ---------------------------------------------------------------------------------------------

void TTrvReport::SetFontPitch(TFontPitch pitch)
{
    m_run.FontPitch = pitch;
    m_composition->FontChanged();
}

void TTrvReport::SetFontSize(int size)
{
    m_run.FontSize = size;
    m_composition->FontChanged();
}

void TTrvReport::SetFontPercent(int percent)
{
    // Scales the document's base size by percent/100 through MulDiv: a base of 100 and 120 % give
    // a size of 120. The composition then hears of the percent itself.
    SetFontSize(MulDiv(m_document->BaseFontSize(), percent, 100));
    m_composition->FontPercentChanged(percent);
}

int TTrvReport::FontPercent() const
{
    // The inverse of SetFontPercent: a size of 120 on a base of 100 gives 120 %.
    return MulDiv(m_run.FontSize, 100, m_document->BaseFontSize());
}

QDateTime TTrvReport::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void TTrvReport::setStatusLine(int line, const QString &text)
{
    // Outside a run there is no status object and the call does nothing; cancelled() is then
    // false.
    if (m_status)
        m_status->SetLine(line, text);
}

bool TTrvReport::cancelled() const
{
    return m_status && m_status->Cancelled();
}
