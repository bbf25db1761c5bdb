#pragma once

#include "tablefiles/tablemessages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// Something wrong with a file the user brought, found while reading or checking it: the line it is on
// (counted from 1; 0 when it concerns the whole file or the options) and what is wrong, in English.
struct TTableProblem {
    TTableProblem() = default;
    // A message that only the command line shows.
    TTableProblem(int line, QString message) : line(line), message(std::move(message)) {}

    int line = 0;
    QString message;
    // The named message it was made of and the values that fill it, so that the tables window can show it
    // in the interface language (see tablefiles/tablemessages.h); none for a message that only the
    // command line shows.
    std::optional<TTableMessage> named;
    QVariantList args;

    // "line 5: unknown event "100m Freestlye"", or the message alone for line 0.
    QString Text() const;
    bool operator==(const TTableProblem &other) const = default;
};

using TTableProblems = QList<TTableProblem>;

// A problem made of a named message: its English text filled with the values.
TTableProblem TableProblem(int line, TTableMessage message, const QVariantList &args = {});

// The problems sorted by line (line 0 first), each as Text().
QStringList ProblemTexts(TTableProblems problems);
// The problems sorted by line, as ProblemTexts sorts them.
TTableProblems ProblemsByLine(TTableProblems problems);
