#include "tablefiles/tableproblem.h"

#include <algorithm>

QString TTableProblem::Text() const
{
    return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(message) : message;
}

QStringList ProblemTexts(TTableProblems problems)
{
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TTableProblem &a, const TTableProblem &b) { return a.line < b.line; });
    QStringList texts;
    for (const TTableProblem &problem : problems)
        texts << problem.Text();
    return texts;
}
