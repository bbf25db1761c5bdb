#pragma once

#include "cli/clicommand.h"

// "convert": the time in another pool that earns the same points, and optionally its points under a
// second table.
int RunConvertCommand(const QStringList &args, TCliContext &context);
