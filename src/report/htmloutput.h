#pragma once

#include "report/htmlfile.h"
#include "report/reportoutput.h"

class TTrvDocument;

// An HTML run's output: the printout as one HTML page (see THtmlFile), its tables as wide as the document
// says when its orientation may change, in its proportional font. When the composition ends the document's
// foot lines follow as a three-column table, the page gets a title and is written; a cancelled run writes
// what was composed, a failed one writes nothing. The report composes one exemplar whatever the copies.
class THtmlOutput : public TFlowOutput
{
public:
    // The writer takes its width, template and font from the document as it is now.
    THtmlOutput(const QString &fileName, const TTrvDocument &document);

    THtmlFile &Page() { return m_page; }

    QString StatusText() const override;
    void SetLayout(const QString &layout) override { m_page.SetLayout(layout); }
    void AddCell(int column, const QString &text, TTextStyle style) override { m_page.AddCell(column, text, style); }
    void LineBreak() override { m_page.LineBreak(); }
    void Rule() override { m_page.Rule(); }
    void SetFontStep(int step) override { m_page.SetFontStep(step); }
    void Finish(TTrvReport &report, bool cancelled) override;
    void Abort() noexcept override {}

private:
    void writeFoot(TTrvReport &report);

    QString m_fileName;
    THtmlFile m_page;
};
