#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs one of poppler's command-line tools and answers its standard output ("" when it failed).
inline QString runPoppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfInfo(const QString &file)
{
    return runPoppler(QStringLiteral("pdfinfo"), {file});
}

// The text of the file in reading order, as UTF-8.
inline QString pdfText(const QString &file, const QStringList &options = {})
{
    return runPoppler(QStringLiteral("pdftotext"), QStringList(options) << QStringLiteral("-enc") << QStringLiteral("UTF-8")
                                                                  << file << QStringLiteral("-"));
}
