/*
 * Keeps one global print job pointer, null until SetDefaultPrintJob stores one.
 */
#include "report/printjob.h"

namespace {

ITrvPrintJob *defaultJob = nullptr;

} // namespace

ITrvPrintJob *DefaultPrintJob()
{
    return defaultJob;
}

void SetDefaultPrintJob(ITrvPrintJob *job)
{
    defaultJob = job;
}
