// The points of a scored result file agree with "mirevo points" for the same swims.
#include "../cli/clirun.h"
#include "results/resultcsv.h"
#include "scoringfixture.h"

#include <QBuffer>
#include <QHash>

#include <gtest/gtest.h>

namespace {

// Maps a Lenex course code to the pool text the points command takes; an unknown code gives an
// empty string, because `QHash::value` returns a default for a missing key.
QString poolOf(const QString &course)
{
    static const QHash<QString, QString> pools = {{QStringLiteral("LCM"), QStringLiteral("50m")},
                                                  {QStringLiteral("SCM"), QStringLiteral("25m")},
                                                  {QStringLiteral("SCY"), QStringLiteral("25y")},
                                                  {QStringLiteral("SCM33"), QStringLiteral("33m")},
                                                  {QStringLiteral("SCM16"), QStringLiteral("16m")}};
    return pools.value(course);
}

// Any letter other than M or F is passed as mixed, which covers the relay gender X.
QString genderOf(const QString &letter)
{
    return letter == QLatin1String("M") ? QStringLiteral("men")
                                        : letter == QLatin1String("F") ? QStringLiteral("women") : QStringLiteral("mixed");
}

TEST(ScoredFileAgainstPointsCommand, EveryIndividualSwimWithPointsAgrees)
{
    // The same three table ids are used both for scoring the file and for asking the command, so
    // every points column has a command run to match.
    const std::initializer_list<int32_t> ids = {3000, 1125, 3026};
    QByteArray csv;
    QBuffer out(&csv);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    TCsvScoreWriter writer(out);
    // The CSV is parsed back rather than reading the collector directly, so the values compared
    // are exactly the text a user would get.
    const TScoreOutcome outcome = ScoreResultFile(ScoreRequest(LenexFixturePath("meet.lef"), ids), writer);
    ASSERT_TRUE(outcome.ok) << outcome.error.Text().toStdString();

    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(csv));
    ASSERT_GT(rows.size(), 1);
    const QStringList header = rows.first();
    // A missing column makes `indexOf` return -1, and `row.value(-1)` yields an empty string,
    // which the checks below then treat as an empty cell.
    const auto cell = [&header](const QStringList &row, const char *column) {
        return row.value(header.indexOf(QLatin1String(column)));
    };
    int compared = 0;
    int nonZero = 0;
    for (const QStringList &row : rows.mid(1)) {
        // An empty age marks a swim without a single swimmer, as a relay's row has.
        if (cell(row, "event").contains(QLatin1String(" x ")) || cell(row, "age").isEmpty())
            continue; // relays are scored under relay keys, which the calculator does not ask
        for (const int32_t id : ids) {
            // Points columns are named `points_<id>`, so each table id finds its own column.
            const QString points = cell(row, qPrintable(QStringLiteral("points_%1").arg(id)));
            // An empty cell means the table gave no points for this swim, so there is nothing to
            // compare.
            if (points.isEmpty())
                continue;
            // Every argument comes from the CSV row, so a mismatch shows a difference between
            // scoring and the command, not between two inputs.
            const CliRun run = RunCliInMemory({QStringLiteral("points"), QStringLiteral("--table"), QString::number(id),
                                               QStringLiteral("--event"), cell(row, "event"), QStringLiteral("--pool"),
                                               poolOf(cell(row, "course")), QStringLiteral("--gender"),
                                               genderOf(cell(row, "gender")), QStringLiteral("--age"), cell(row, "age"),
                                               QStringLiteral("--time"), cell(row, "time")},
                                              {}, Controller());
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            // "FINA 2004;100m Freestyle;Men;17;52.34;786 Pt."
            const QStringList items = run.out.trimmed().split(QLatin1Char(';'));
            EXPECT_EQ(items.value(1), cell(row, "event"));
            EXPECT_EQ(items.value(4), cell(row, "time"));
            // The command writes points with a " Pt." suffix, so the CSV value is compared with
            // that suffix added.
            EXPECT_EQ(items.value(5), points + QStringLiteral(" Pt."))
                << "result " << cell(row, "result_id").toStdString() << ", table " << id;
            ++compared;
            nonZero += points != QLatin1String("0");
        }
    }
    // Six individual swims with points under three tables, most of them above 0.
    EXPECT_EQ(compared, 18);
    // Guards against every comparison passing only because both sides give 0.
    EXPECT_GE(nonZero, 10);
}

} // namespace
