#pragma once

#include "lenexfixtures.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "results/scorefile.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

// Scoring of the test meet under the built-in tables and the shipped table files, and a CSV reader to read
// the writers' output back.

// The shipped table files (Rudolph 2025 as 1125, World Aquatics 2026 as 3026, ...) registered once, as the
// command line registers them.
inline void RegisterShippedTables()
{
    static const int registered = RegisterTableFolders(Controller(), {QStringLiteral(MIREVO_TABLES_DIR)},
                                                       [](const QString &warning) { ADD_FAILURE() << warning.toStdString(); });
    ASSERT_GT(registered, 0);
}

inline std::vector<TScoringTable> ScoringTables(std::initializer_list<int32_t> ids)
{
    RegisterShippedTables();
    std::vector<TScoringTable> tables;
    for (const int32_t id : ids) {
        auto table = OpenScoringTable(id);
        EXPECT_TRUE(table) << id;
        if (table)
            tables.push_back(*table);
    }
    return tables;
}

inline TScoreRequest ScoreRequest(const QString &path, std::initializer_list<int32_t> ids,
                                  TAgeRule rule = TAgeRule::Year)
{
    TScoreRequest request;
    request.path = path;
    request.tables = ScoringTables(ids);
    request.ageRule = rule;
    return request;
}

// The swims of the file; fails the test when the file is refused.
inline std::vector<TScoredResult> ScoreFile(const QString &path, std::initializer_list<int32_t> ids,
                                            TAgeRule rule = TAgeRule::Year)
{
    TScoreCollector collector;
    const TScoreOutcome outcome = ScoreResultFile(ScoreRequest(path, ids, rule), collector);
    EXPECT_TRUE(outcome.ok) << outcome.error.Text().toStdString();
    EXPECT_TRUE(collector.Finished());
    EXPECT_EQ(outcome.count, qint64(collector.Results().size()));
    return collector.Results();
}

inline const TScoredResult *FindResult(const std::vector<TScoredResult> &results, const QString &resultId)
{
    for (const TScoredResult &r : results)
        if (r.resultId == resultId)
            return &r;
    return nullptr;
}

// Rows of RFC 4180 CSV: quoted cells may hold commas, line breaks and doubled quotes.
inline QList<QStringList> ParseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty())
        rows << (row << cell);
    return rows;
}
