#pragma once

#include <QString>
#include <QStringList>

// The printers a GUI test sees: cups-pdf queues of a private CUPS server of the test process (see
// privatecups.sh), never the machine's printers or scheduler.
//
// Isolate() points the process's CUPS clients (Qt's print support, lp, lpstat) at the socket of a server
// that does not run yet, so there is no printer. A test that wants printers calls Install(): the first call
// starts the server, every call makes its queues exactly the given ones. The server stops, and its folder
// goes, when the process ends (also when it crashes).
namespace TestPrinters {

// Called by the GUI test main before anything asks for printers.
void Isolate();

// Whether a private server can run here (root, cupsd, the cups-pdf backend); the reason when not.
bool Available(QString *reason = nullptr);

// Makes the installed printers exactly these queues, the first the default; an empty list leaves no
// printer. The queues keep their jobs instead of printing them, so a test can count them. false, with the
// reason, when queues were asked for and no server runs.
bool Install(const QStringList &queues, QString *reason = nullptr);

// The jobs a queue has received and keeps: one line of lpstat per job.
QStringList Jobs(const QString &queue);

// Makes the queue refuse new jobs, as a printer that is out of service does.
bool Refuse(const QString &queue);

} // namespace TestPrinters
