#pragma once

#include "results/scoredresult.h"

#include <QStringList>

// Takes the scored swims of a result file as they are read: begin() with the tables' column labels, then
// add() for every swim, then finish() once the whole file was read. After a refusal finish() is not
// called and what was added must be thrown away.
class IScoreSink
{
public:
    virtual ~IScoreSink() = default;
    virtual void begin(const QStringList &tableLabels) = 0;
    virtual void add(const TScoredResult &result) = 0;
    virtual void finish() = 0;
};

// Keeps every scored swim in memory, for a window's list and for tests.
class TScoreCollector : public IScoreSink
{
public:
    void begin(const QStringList &tableLabels) override
    {
        m_tableLabels = tableLabels;
        m_results.clear();
        m_finished = false;
    }
    void add(const TScoredResult &result) override { m_results.push_back(result); }
    void finish() override { m_finished = true; }

    const QStringList &TableLabels() const { return m_tableLabels; }
    const std::vector<TScoredResult> &Results() const { return m_results; }
    bool Finished() const { return m_finished; }

private:
    QStringList m_tableLabels;
    std::vector<TScoredResult> m_results;
    bool m_finished = false;
};
