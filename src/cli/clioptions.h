#pragma once

#include "base/managed.h"
#include "points/pointtable.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QIODevice;

// What the commands share: reading "--name value" options, writing messages, choosing the point table.

void CliWrite(QIODevice &device, const QString &text);
// Writes "mirevo: message" and answers the exit status of a bad command line.
int CliUsage(QIODevice &err, const QString &message);
bool CliIsHelp(const QString &arg);

// Options "--name value" or "--name=value" of one command.
struct TCliOptions {
    QHash<QString, QString> values;
    QStringList positional;
    bool help = false;
    // Set when the arguments cannot be read; the rest is then incomplete.
    QString error;

    bool has(const QString &name) const { return values.contains(name); }
    QString value(const QString &name) const { return values.value(name); }
};

// Reads the arguments of a command that takes the named options.
TCliOptions ReadCliOptions(const QStringList &args, const QStringList &names);

// The point table of "--table ID" or "--table-file PATH" (exactly one of them); null with *error set when
// neither or both are given, the ID is unknown or the file unusable.
BSRef<IBSSwPoints> OpenCliTable(const TCliOptions &options, QString *error);
