#pragma once

#include <QStringList>

class QIODevice;
class TBSSwPointTableController;

// What every command of the command line is: its entry in the table of commands (clicommands.cpp) and the
// exit statuses it answers with.

// Exit statuses.
inline constexpr int CliOk = 0;
inline constexpr int CliRowsFailed = 1;   // batch: some row could not be calculated
inline constexpr int CliOutputFailed = 1; // print: the file could not be written or the printer refused the job
inline constexpr int CliUsageError = 2;   // bad command line, unknown value, unreadable file

// What one run of a command works with: its streams (results go to out, messages to err; in is read by
// "batch" without a file) and the program's table repository, which the command line's set-up made.
struct TCliContext {
    QIODevice &in;
    QIODevice &out;
    QIODevice &err;
    TBSSwPointTableController &tables;
};

// Runs a command with its arguments (those after the command's name) and answers the exit status.
using TCliRun = int (*)(const QStringList &args, TCliContext &context);

// One command of the command line.
struct TCliCommand {
    const char *name;      // as typed: "batch"
    const char *arguments; // what follows the name in the overview of "mirevo --help" ("[FILE]"); "" for none
    const char *summary;   // its line in that overview
    // Needs the fonts and printers of a QGuiApplication (which runs on the offscreen platform when there
    // is no display); the others run on a QCoreApplication.
    bool needsGui;
    TCliRun run;
    // When set, answers needsGui from the command's arguments (those after its name), for a command that
    // needs a QGuiApplication for some of its outputs only.
    bool (*needsGuiFor)(const QStringList &args) = nullptr;
};
