#pragma once

#include "cli/clicommand.h"

// "table export ID [--csv OUT]": a table's base times as the CSV list "table import" reads.
int RunTableExportCommand(const QStringList &args, TCliContext &context);
