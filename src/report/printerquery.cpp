/*
 * Defines the printer query interface's virtual destructor out of line.
 */
#include "report/printerquery.h"

TPrinterQuery::~TPrinterQuery() = default;
