#pragma once

#include "report/trvreport.h"

// Holds the run's target and status object, and clears everything that is valid during a run only when
// the run ends, also when it fails.
struct TTrvReport::RunScope {
    RunScope(TTrvReport &report, ITrvReportStatus &status, TOutputTarget target)
        : report(report)
    {
        report.m_status = &status;
        report.m_target = target;
    }
    ~RunScope()
    {
        report.closePicture();
        report.m_canvas = nullptr;
        report.m_html = nullptr;
        report.m_pdf = nullptr;
        report.m_status = nullptr;
        report.m_pageOpen = false;
    }
    TTrvReport &report;
};
