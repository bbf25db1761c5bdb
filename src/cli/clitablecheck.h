#pragma once

#include "cli/clicommand.h"

// "table check FILE": what a table file holds, what in it the tables would pass over or read otherwise
// than meant, and whether it is usable.
int RunTableCheckCommand(const QStringList &args, TCliContext &context);
