#pragma once

#include "cli/clicommand.h"

#include <QStringList>

#include <memory>

class QIODevice;
class TBSSwPointTableController;

// The command-line calculator: the commands of CliCommands() (clicommands.h), the help and the version.

// The command line's set-up, where it makes what its commands are given: loads the swimming vocabulary in
// English and makes the program's table repository, the built-in tables and the table files of the
// default folders (a warning line on err for each file skipped).
std::unique_ptr<TBSSwPointTableController> PrepareCli(QIODevice &err);

// True when the command line answers the arguments (without the program name): the first one is a word
// (a command, or a mistyped one that gets its message) or asks for help ("--help", "-h") or the version
// ("--version"). No arguments, and a first one that is an option or a switch ("-CONFIG FILE",
// "/config FILE", the window system's "-platform NAME"), are for the window.
bool CliHasCommand(const QStringList &args);

// Whether the command the arguments ask for needs a QGuiApplication (fonts and printers).
bool CliNeedsGui(const QStringList &args);

// Runs the command in args (without the program name) on the tables of the repository. Results go to out,
// messages to err; in is read by "batch" without a file. When out is a file that the results could not be
// written to (a full disk), err says so and a run that went well answers 1. The swimming vocabulary must be
// loaded.
int RunCli(const QStringList &args, TBSSwPointTableController &tables, QIODevice &in, QIODevice &out, QIODevice &err);
