#pragma once

#include "cli/clicommand.h"

// "mirevo print": the point table printout without a window, to a PDF file, an HTML file or a printer
// (the outputs of ReportOutputKinds that name a target). Needs a QGuiApplication (fonts and printers);
// the catalogue and the tables as for the other commands. Exit status 0 done, 1 the output could not be written or printed (an
// existing file is kept), 2 bad arguments or an unknown printer.
int RunPrintCommand(const QStringList &args, TCliContext &context);
