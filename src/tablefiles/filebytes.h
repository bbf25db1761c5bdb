#pragma once

#include "tablefiles/tableproblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a file the user brought (a base-time list, a table file), read whole: nothing, with a
// problem of line 0 in *problems, when the file cannot be read or is larger than MaxTableFileSize.
std::optional<QByteArray> ReadUserFileBytes(const QString &path, TTableProblems *problems);
