/*
 * Implements the status used without a window. Line indexes outside 0 to 2 are ignored when set
 * and read back as empty text, and progress is kept clamped to 0–100. RunWithoutStatusDialog runs
 * an action against such a status.
 */
#include "report/reportstatus.h"

#include <algorithm>

void TTrvSilentStatus::SetLine(int index, const QString &text)
{
    if (index >= 0 && index < LineCount)
        m_lines[size_t(index)] = text;
}

QString TTrvSilentStatus::Line(int index) const
{
    return index >= 0 && index < LineCount ? m_lines[size_t(index)] : QString();
}

void TTrvSilentStatus::SetProgress(int percent)
{
    m_progress = ClampProgress(percent);
}

bool RunWithoutStatusDialog(const TTrvStatusAction &action)
{
    TTrvSilentStatus status;
    // An empty action is not called, and the answer is still true.
    if (action)
        action(status);
    return !status.Cancelled();
}

int ClampProgress(int percent)
{
    return std::clamp(percent, 0, 100);
}
