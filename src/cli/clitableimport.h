#pragma once

#include "cli/clicommand.h"

// "table import FILE.csv --id ID [...]": a CSV list of base times written as a table file, into the
// user's table folder or to --output; nothing is written while the list or the ID has a problem.
int RunTableImportCommand(const QStringList &args, TCliContext &context);
