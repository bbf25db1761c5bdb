#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Something wrong with a file the user brought, found while reading or checking it: the line it is on
// (counted from 1; 0 when it concerns the whole file or the options) and what is wrong, in English.
struct TTableProblem {
    int line = 0;
    QString message;

    // "line 5: unknown event "100m Freestlye"", or the message alone for line 0.
    QString Text() const;
    bool operator==(const TTableProblem &other) const = default;
};

using TTableProblems = QList<TTableProblem>;

// The problems sorted by line (line 0 first), each as Text().
QStringList ProblemTexts(TTableProblems problems);
