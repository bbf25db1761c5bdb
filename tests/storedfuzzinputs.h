#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

// Runs every input stored in a folder through a fuzz body, each traced by its file name. A folder without
// inputs fails: the regressions would silently stop running.
inline void RunStoredFuzzInputs(const QString &folder, void (*body)(const uint8_t *, size_t))
{
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        body(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
}
