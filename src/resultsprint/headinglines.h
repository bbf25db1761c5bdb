#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The lines of a column title: the whole title when it fits its column, else broken at blanks into as
// few lines as fit word by word; a word that alone does not fit stands on a line of its own (the report
// then draws it reduced). Blanks are simplified; an empty title gives one empty line.
QStringList BreakHeading(const QString &title, const std::function<bool(const QString &line)> &fits);
