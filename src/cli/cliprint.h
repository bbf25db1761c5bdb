#pragma once

#include <QStringList>

class QIODevice;

// "mirevo print": the point table printout without a window, to a PDF file, an HTML file or a printer.
// Needs a QGuiApplication (fonts and printers); the catalogue and the tables as for the other commands.
// Exit status 0 done, 1 the output could not be written or printed (an existing file is kept), 2 bad
// arguments or an unknown printer.
int RunPrintCommand(const QStringList &args, QIODevice &out, QIODevice &err);

// Whether the command line asks for a command that needs a QGuiApplication.
bool CliNeedsGui(const QStringList &args);
