// Until the system's printer services land, a printer run needs a print job set with SetPrintJob.
#include "report/trvreport.h"

#include <stdexcept>

ITrvPrintJob &TTrvReport::printJob()
{
    if (!m_printJob)
        throw std::runtime_error("No printer is available.");
    return *m_printJob;
}
