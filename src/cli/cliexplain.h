#pragma once

#include <QIODevice>
#include <QStringList>

// "explain": the explanation of a "points" or "time" calculation as "key: value" lines or JSON.
// "convert": the time in another pool that earns the same points, and optionally its points under a
// second table. The swimming vocabulary must be loaded and the tables registered.
int RunExplain(const QStringList &args, QIODevice &out, QIODevice &err);
int RunConvert(const QStringList &args, QIODevice &out, QIODevice &err);
