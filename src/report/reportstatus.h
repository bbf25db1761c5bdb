#pragma once

#include <QString>

#include <array>
#include <functional>

// What a report run shows while it composes and how it learns that the user wants to stop: up to three
// status lines, a progress value and the cancelled state. The status dialog is one implementation; runs
// without a dialog (command line, tests) use TTrvSilentStatus.
class ITrvReportStatus
{
public:
    static constexpr int LineCount = 3;

    virtual ~ITrvReportStatus() = default;

    // Status line index (0 to 2); the text is visible at once, also while the run keeps the thread busy.
    // Other indexes are ignored.
    virtual void SetLine(int index, const QString &text) = 0;
    // The text of status line index; empty for other indexes.
    virtual QString Line(int index) const = 0;
    // Progress of the run in percent (0 to 100, clamped); shown only where there is a progress bar.
    virtual void SetProgress(int percent) = 0;
    // Whether the user has asked to cancel the run. Pending input is processed first: that is when a
    // click on a cancel button is noticed.
    virtual bool Cancelled() = 0;
};

// A report run or any other work that reports through a status.
using TTrvStatusAction = std::function<void(ITrvReportStatus &status)>;

// The status of a run without a window: it keeps the lines and the progress and is never cancelled.
class TTrvSilentStatus : public ITrvReportStatus
{
public:
    void SetLine(int index, const QString &text) override;
    QString Line(int index) const override;
    void SetProgress(int percent) override;
    bool Cancelled() override { return false; }

    int Progress() const { return m_progress; }

private:
    std::array<QString, LineCount> m_lines;
    int m_progress = 0;
};

// Runs the action with a TTrvSilentStatus. Answers true (such a run is never cancelled); an error of the
// action reaches the caller.
bool RunWithoutStatusDialog(const TTrvStatusAction &action);

// Progress values outside 0 to 100 mean the nearest end.
int ClampProgress(int percent);
