#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

// What the commands share: reading their options, writing messages.

// The options of one command: "--name value" or "--name=value", "-h"/"--help", and positional arguments.
struct TCliOptions {
    QHash<QString, QString> values;
    QStringList positional;
    bool help = false;
    QString error; // the first problem met; empty when the arguments are fine

    bool has(const QString &name) const { return values.contains(name); }
    QString value(const QString &name) const { return values.value(name); }
};

// Reads args (without the command) accepting only the named options.
TCliOptions ReadCliOptions(const QStringList &args, const QStringList &names);

// What the options of a command answer before it runs: a bad option, or an argument beyond the first
// maxPositional, fails with its message on err; a request for help writes help to out and succeeds.
// Nothing when the command should run. A bad option comes before the help, the help before an argument
// too many.
std::optional<int> CliAnswerBeforeRun(const TCliOptions &options, const char *help, qsizetype maxPositional,
                                      QIODevice &out, QIODevice &err);

bool IsCliHelp(const QString &arg);
void WriteCliText(QIODevice &device, const QString &text);
// Writes "mirevo: <message>" to err and answers the exit status of a bad command line.
int CliUsageFailure(QIODevice &err, const QString &message);
