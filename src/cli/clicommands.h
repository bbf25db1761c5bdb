#pragma once

#include "cli/clicommand.h"

#include <QStringList>

#include <span>

// Every command of the command line, in the order "mirevo --help" lists them. A new command is one entry
// here and its own file.
std::span<const TCliCommand> CliCommands();

// The command of that name (exact, as typed: "batch", "table import"); null when there is none.
const TCliCommand *FindCliCommand(const QString &name);
// The command the arguments start with: a name of one word, or of two ("table import"); *words (when
// given) gets the number of arguments its name takes. Null when there is none.
const TCliCommand *FindCliCommand(const QStringList &args, qsizetype *words = nullptr);
// The names of the commands of two words whose first word is this one ("table" gives "table import",
// "table export" and "table check"); empty for any other word.
QStringList CliCommandSecondWords(const QString &firstWord);
