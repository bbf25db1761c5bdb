#pragma once

#include "cli/clicommand.h"

// "tables": the point tables, one per line: the ID, a tab and the name, sorted by name.
int RunTablesCommand(const QStringList &args, TCliStreams &io);
