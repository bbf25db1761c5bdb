#pragma once

#include <QStringList>

class QIODevice;

// The command-line calculator: "tables", "points", "time", "batch", "explain", "convert" and "print", the
// help and the version. GUI-free but for "print", which needs the application object of a window program.

// Exit statuses.
inline constexpr int CliOk = 0;
inline constexpr int CliRowsFailed = 1; // batch: some row could not be calculated
inline constexpr int CliOutputFailed = 1; // print: the file could not be written or the printer refused the job
inline constexpr int CliUsageError = 2; // bad command line, unknown value, unreadable file

// What the command line needs before it runs: the swimming vocabulary in English, and the table files
// of the default folders registered (a warning line on err for each file skipped).
void PrepareCli(QIODevice &err);

// True when the command line answers the arguments (without the program name): the first one is a word
// (a command, or a mistyped one that gets its message) or asks for help ("--help", "-h") or the version
// ("--version"). No arguments, and a first one that is an option or a switch ("-CONFIG FILE",
// "/config FILE", the window system's "-platform NAME"), are for the window.
bool CliHasCommand(const QStringList &args);

// Runs the command in args (without the program name). Results go to out, messages to err; in is read by
// "batch" without a file. The swimming vocabulary must be loaded and the tables registered.
int RunCli(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err);
