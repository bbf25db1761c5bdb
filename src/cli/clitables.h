#pragma once

#include "cli/clicommand.h"

// "tables [--long]": the point tables, one per line: the ID, a tab and the name, sorted by name; with
// --long also where each comes from and how many base times it holds.
int RunTablesCommand(const QStringList &args, TCliContext &context);
