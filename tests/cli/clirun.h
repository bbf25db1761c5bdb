#pragma once

#include "cli/cli.h"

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

// Runs the command line in-process with memory buffers for its streams; input is what it reads.
inline CliRun RunCliInMemory(const QStringList &args, const QByteArray &input = {})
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
    result.status = RunCli(args, in, out, err);
    result.out = QString::fromUtf8(outBytes);
    result.err = QString::fromUtf8(errBytes);
    return result;
}
