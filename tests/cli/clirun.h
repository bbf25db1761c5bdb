#pragma once

#include "cli/cli.h"
#include "points/controller.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

// What one in-process run of the command line gave back: its exit status and its two output streams.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// The table repository of the in-process runs: the built-in tables, made on first use; a test adds the
// table files it needs.
inline TBSSwPointTableController &CliTestTables()
{
    static TBSSwPointTableController tables;
    static const bool registered = [] {
        RegisterBuiltInPointTables(tables);
        return true;
    }();
    (void)registered;
    return tables;
}

// Runs the command line in-process on the repository with memory buffers for its streams; input is what
// it reads.
inline CliRun RunCliInMemory(const QStringList &args, const QByteArray &input = {},
                             TBSSwPointTableController &tables = CliTestTables())
{
    QByteArray inBytes = input;
    QByteArray outBytes;
    QByteArray errBytes;
    QBuffer in(&inBytes);
    QBuffer out(&outBytes);
    QBuffer err(&errBytes);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliRun result;
    result.status = RunCli(args, tables, in, out, err);
    result.out = QString::fromUtf8(outBytes);
    result.err = QString::fromUtf8(errBytes);
    return result;
}
