#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

// The options of one command: "--name value" or "--name=value", "-h"/"--help", and positional arguments.
struct TCliOptions {
    QHash<QString, QString> values;
    QStringList positional;
    bool help = false;
    QString error; // the first problem met; empty when the arguments are fine
};

// Reads args (without the command) accepting only the named options.
TCliOptions ReadCliOptions(const QStringList &args, const QStringList &names);

bool IsCliHelp(const QString &arg);
void WriteCliText(QIODevice &device, const QString &text);
// Writes "mirevo: <message>" to err and answers the exit status of a bad command line.
int CliUsageFailure(QIODevice &err, const QString &message);
