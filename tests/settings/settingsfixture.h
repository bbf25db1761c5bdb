/*
 * The paths are set first and only then CloseSettingsFile is called, so SettingsFile() inside a
 * test belongs to that test's folder. TearDown closes it again and resets the paths before the
 * temporary folder is removed.
 */
#pragma once

#include "settings/programpaths.h"
#include "settings/trvinifile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"

// Points the program, its settings file and the user's config folder into a fresh temporary folder.
class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramPaths().setProgramFile(path(QStringLiteral("mirevo")));
        ProgramPaths().setConfigFolder(path(QStringLiteral("config")));
        CloseSettingsFile();
    }
    void TearDown() override
    {
        CloseSettingsFile();
        ProgramPaths().reset();
    }

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    static QByteArray readBytes(const QString &file)
    {
        QFile f(file);
        // A file that cannot be opened reads as an empty array, so a missing file and an empty one
        // compare alike.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString &file, const QByteArray &bytes) { WriteTestFile(file, bytes); }

    QTemporaryDir m_dir;
};
