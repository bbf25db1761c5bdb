#pragma once

#include "cli/clicommand.h"

// "mirevo score FILE": every swim of a LENEX result file (.lef, or zipped .lxf) scored under the tables
// given (--table ID and --table-file PATH, as often as wanted, in their order), written as CSV (to
// standard output when no output is named), as JSON, or as the results printout in a PDF file or an HTML
// page (the file outputs of "mirevo print"). Exit status 0 done, 1 the output could not be written (an
// existing file is kept), 2 bad arguments, an unknown table, or a file that is not a readable LENEX file
// (the message names the line and column of the fault); a refused file writes nothing.
int RunScoreCommand(const QStringList &args, TCliContext &io);

// Whether the arguments (after "score") ask for the printout, which needs a QGuiApplication for its fonts;
// CSV and JSON need none.
bool ScoreNeedsGui(const QStringList &args);
