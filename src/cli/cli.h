#pragma once

#include "cli/clicommand.h"

#include <QStringList>

class QIODevice;

// The command-line calculator: the commands of CliCommands() (clicommands.h), the help and the version.

// What the command line needs before it runs: the swimming vocabulary in English, and the table files
// of the default folders registered (a warning line on err for each file skipped).
void PrepareCli(QIODevice &err);

// True when the command line answers the arguments (without the program name): the first one is a word
// (a command, or a mistyped one that gets its message) or asks for help ("--help", "-h") or the version
// ("--version"). No arguments, and a first one that is an option or a switch ("-CONFIG FILE",
// "/config FILE", the window system's "-platform NAME"), are for the window.
bool CliHasCommand(const QStringList &args);

// Whether the command the arguments ask for needs a QGuiApplication (fonts and printers).
bool CliNeedsGui(const QStringList &args);

// Runs the command in args (without the program name). Results go to out, messages to err; in is read by
// "batch" without a file. The swimming vocabulary must be loaded and the tables registered.
int RunCli(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err);
