#pragma once

#include "report/document.h"
#include "report/trvreport.h"

#include <memory>

// Holds the run's target and status object and gives the run its own copy of the page setup; clears
// everything that is valid during a run only when the run ends, also when it fails.
struct TTrvReport::RunScope {
    RunScope(TTrvReport &report, ITrvReportStatus &status, TOutputTarget target)
        : report(report)
    {
        report.m_status = &status;
        report.m_target = target;
        report.m_runDocument = std::make_unique<TTrvDocument>(*report.m_pageSetup);
        report.m_document = report.m_runDocument.get();
    }
    ~RunScope()
    {
        report.closePicture();
        report.m_canvas = nullptr;
        report.m_html = nullptr;
        report.m_pdf = nullptr;
        report.m_status = nullptr;
        report.m_pageOpen = false;
        report.m_document = report.m_pageSetup.get();
    }
    TTrvReport &report;
};
