/*
 * Builds the problems found while reading or checking a table file and turns them into text.
 * TableProblem fills a named message's English text and keeps the message and its values, so the
 * problem can be shown translated later. ProblemTexts orders the problems with ProblemsByLine
 * before each is formatted with Text.
 */
#include "tablefiles/tableproblem.h"

#include "base/format.h"

#include <algorithm>

QString TTableProblem::Text() const
{
    return line > 0 ? BSFormat(TableMessageEnglish(TTableMessage::OnLine), {line, message}) : message;
}

TTableProblem TableProblem(int line, TTableMessage message, const QVariantList &args)
{
    TTableProblem problem(line, BSFormat(TableMessageEnglish(message), args));
    problem.named = message;
    problem.args = args;
    return problem;
}

TTableProblems ProblemsByLine(TTableProblems problems)
{
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TTableProblem &a, const TTableProblem &b) { return a.line < b.line; });
    return problems;
}

QStringList ProblemTexts(TTableProblems problems)
{
    QStringList texts;
    for (const TTableProblem &problem : ProblemsByLine(std::move(problems)))
        texts << problem.Text();
    return texts;
}
