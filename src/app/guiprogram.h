#pragma once

#include <QString>

#include <functional>
#include <memory>

class TBSSwPointTableController;
class TFMain;
class TTrvPrinter;

// The start of the calculator window, after the application object exists: opens the settings file,
// registers the table files in the table repository (warn gets one line for each file skipped), shows the
// start screen for at least a second, creates the main window on that repository and the printers and
// shows it. Both must outlive the window. Throws EBSProgramEnd when the user ends the program meanwhile
// (cancels the project choice).
std::unique_ptr<TFMain> StartCalculatorWindow(TBSSwPointTableController &tables, TTrvPrinter &printer,
                                              const std::function<void(const QString &)> &warn);

// Runs the calculator window until it closes, the window's composition root: the application object and
// the program's table repository with the built-in tables and the system's printers, then
// StartCalculatorWindow with warnings on
// the error output. Returns the exit status, also when the user ends the program while it
// starts (a cancelled project choice: 0).
int RunCalculatorWindow(int &argc, char **argv);
