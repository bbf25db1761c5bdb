#pragma once

#include "cli/clicommand.h"

// "explain": the explanation of a "points" or "time" calculation as "key: value" lines or JSON.
int RunExplainCommand(const QStringList &args, TCliContext &context);
