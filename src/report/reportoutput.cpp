/*
 * Gives the output interfaces their defaults (no start work, one composed copy, unnamed passes,
 * nothing at sheet end) and picks the composition each output kind runs.
 */
#include "report/reportoutput.h"

#include "report/flowcomposition_p.h"
#include "report/pagecomposition_p.h"

TReportComposition::~TReportComposition() = default;

TReportOutput::~TReportOutput() = default;

void TReportOutput::Start(TTrvReport &)
{
}

bool TReportOutput::ComposesEachCopy() const
{
    return false;
}

bool TReportOutput::NamesPasses() const
{
    return false;
}

void TPagedOutput::EndSheet()
{
}

std::unique_ptr<TReportComposition> TPagedOutput::newComposition(TTrvReport &report, TReportRunState &run)
{
    // Paged outputs lay the printout out on pages.
    return std::make_unique<TPageComposition>(report, run, this);
}

std::unique_ptr<TReportComposition> TFlowOutput::newComposition(TTrvReport &report, TReportRunState &run)
{
    // Flow outputs receive the cells and breaks themselves.
    return std::make_unique<TFlowComposition>(report, run, *this);
}
