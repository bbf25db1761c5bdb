#pragma once

#include "cli/clicommand.h"

// "points": the calculator's history line for the points a swim time earns.
int RunPointsCommand(const QStringList &args, TCliContext &context);
// "time": the calculator's history line for the slowest time that earns a number of points.
int RunTimeCommand(const QStringList &args, TCliContext &context);
