#pragma once

#include "report/printjob.h"
#include "report/recordingsurface.h"

#include <QString>

#include <vector>

// A printer for the report tests: it draws on a recording surface at 600 dots per inch and counts what
// happens to its job. Each sheet's calls are kept apart.
class TRecordingPrintJob : public ITrvPrintJob
{
public:
    bool canCopy = false;
    int copies = 1;
    QString title;
    bool landscape = false;
    int begun = 0;
    int ended = 0;
    int aborted = 0;
    TRecordingSurface surface{600, 600};

    bool CanCopy() const override { return canCopy; }
    void SetCopies(int n) override { copies = n; }
    void SetTitle(const QString &text) override { title = text; }
    void SetLandscape(bool value) override { landscape = value; }
    void BeginDoc() override
    {
        ++begun;
        m_printing = true;
        m_sheetStarts.push_back(surface.Calls().size());
    }
    void NewPage() override { m_sheetStarts.push_back(surface.Calls().size()); }
    void EndDoc() override
    {
        ++ended;
        m_printing = false;
    }
    void Abort() override
    {
        ++aborted;
        m_printing = false;
    }
    bool Printing() const override { return m_printing; }
    TDrawingSurface &Canvas() override { return surface; }

    int sheetCount() const { return int(m_sheetStarts.size()); }
    // The calls drawn on sheet i (0-based).
    std::vector<TSurfaceCall> sheet(int i) const
    {
        const auto &calls = surface.Calls();
        const size_t from = m_sheetStarts.at(size_t(i));
        const size_t to = size_t(i) + 1 < m_sheetStarts.size() ? m_sheetStarts.at(size_t(i) + 1) : calls.size();
        return {calls.begin() + qsizetype(from), calls.begin() + qsizetype(to)};
    }
    // The texts written on sheet i that start with prefix.
    std::vector<TSurfaceCall> textsOn(int i, const QString &prefix) const
    {
        std::vector<TSurfaceCall> result;
        for (const TSurfaceCall &call : sheet(i))
            if (call.Op == TSurfaceOp::TextOut && call.Text.startsWith(prefix))
                result.push_back(call);
        return result;
    }

private:
    bool m_printing = false;
    std::vector<size_t> m_sheetStarts;
};
