#pragma once

#include "cli/clicommand.h"

#include <span>

// Every command of the command line, in the order "mirevo --help" lists them. A new command is one entry
// here and its own file.
std::span<const TCliCommand> CliCommands();

// The command of that name (exact, as typed); null when there is none.
const TCliCommand *FindCliCommand(const QString &name);
