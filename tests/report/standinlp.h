#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A stand-in for the print system's "lp", first on PATH while it lives: it records the arguments it was
// given and a copy of the file it was to print, then does what the test told it (a shell command: exit
// with a status, print a message, sleep). Nothing reaches a real printer.
class StandInLp
{
public:
    explicit StandInLp(const QByteArray &then = "exit 0")
        : m_savedPath(qgetenv("PATH"))
    {
        EXPECT_TRUE(m_folder.isValid());
        QDir(m_folder.path()).mkpath(QStringLiteral("record"));
        QFile script(m_folder.filePath(QStringLiteral("lp")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        const QByteArray record = QFile::encodeName(m_folder.filePath(QStringLiteral("record")));
        script.write("#!/bin/sh\n"
                     "printf '%s\\n' \"$@\" > '" + record + "/arguments'\n"
                     "for file; do :; done\n"
                     "cp \"$file\" '" + record + "/job.pdf'\n" + then + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_savedPath);
    }
    ~StandInLp() { qputenv("PATH", m_savedPath); }
    StandInLp(const StandInLp &) = delete;
    StandInLp &operator=(const StandInLp &) = delete;

    // Whether it was started at all.
    bool ran() const { return QFile::exists(recorded(QStringLiteral("arguments"))); }
    // The arguments of its last start.
    QStringList arguments() const
    {
        QFile file(recorded(QStringLiteral("arguments")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The bytes of the file it was given, as they were when it ran.
    QByteArray printedFile() const
    {
        QFile file(recorded(QStringLiteral("job.pdf")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString recorded(const QString &name) const { return m_folder.filePath(QStringLiteral("record/") + name); }

    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};
