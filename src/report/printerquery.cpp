#include "report/printerquery.h"

namespace {
TPrinterQuery *g_query = nullptr;
}

TPrinterQuery::~TPrinterQuery() = default;

TPrinterQuery *PrinterQuery()
{
    return g_query;
}

void SetPrinterQuery(TPrinterQuery *query)
{
    g_query = query;
}
