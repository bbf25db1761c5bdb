#pragma once

#include <QList>
#include <QString>

#include <functional>

class ITrvReportStatus;
class TTrvReport;

// The outputs "mirevo print" writes a printout to, one option each ("--pdf FILE"). The print command reads
// them from this list only: its options, its messages and the run come from here.
struct TCliPrintOutput {
    QString option;    // "pdf": given as --pdf TARGET
    QString valueName; // what the target is in the help and the messages: "FILE", "NAME"
    QString help;      // its line in the help: "write a PDF file"
    bool toFile;       // the target is a file, which goes into an existing folder only
    bool takesCopies;  // --copies goes with this output
    // Makes the output ready for its target before the run: answers why the target cannot be used (an
    // unknown printer), or an empty text.
    std::function<QString(const QString &target)> prepare;
    // Runs the report to the target; an error of the output is thrown.
    std::function<void(TTrvReport &report, const QString &target, int copies, ITrvReportStatus &status)> run;
};

const QList<TCliPrintOutput> &CliPrintOutputs();
