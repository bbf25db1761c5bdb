#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Writes the bytes as the whole of a file, replacing what was there; fails the test when the file cannot
// be written in full. Call it under ASSERT_NO_FATAL_FAILURE where the test cannot go on without the file.
inline void WriteTestFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}
