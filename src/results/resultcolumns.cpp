/*
 * Lays out one row per scored result: the fixed columns, then one points column per table label.
 * kBirthYear, kAge and kFilePoints are positions in kFixedColumns, and ResultCells must push its
 * cells in that same order; adding a fixed column means moving all three together.
 */
#include "results/resultcolumns.h"

#include "results/lenexvalues.h"

namespace {

const char *const kFixedColumns[] = {"result_id", "session_date", "event_number", "event",      "course",
                                     "gender",    "lastname",     "firstname",    "birth_year", "club",
                                     "age",       "time",         "status",       "file_points"};
constexpr int kFixedCount = int(std::size(kFixedColumns));
// Positions in kFixedColumns: 8 is birth_year, 10 is age and 13 is file_points.
constexpr int kBirthYear = 8;
constexpr int kAge = 10;
constexpr int kFilePoints = 13;

QString number(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

QStringList ResultColumnNames(const QStringList &tableLabels)
{
    QStringList names;
    names.reserve(kFixedCount + tableLabels.size());
    for (const char *name : kFixedColumns)
        names.append(QLatin1String(name));
    for (const QString &label : tableLabels)
        names.append(QStringLiteral("points_") + label);
    return names;
}

bool IsNumberColumn(int column, int tableCount)
{
    // With 2 tables, the points columns are 14 and 15.
    return column == kBirthYear || column == kAge || column == kFilePoints
           || (column >= kFixedCount && column < kFixedCount + tableCount);
}

QStringList ResultCells(const TScoredResult &result)
{
    QStringList cells;
    cells.reserve(kFixedCount + qsizetype(result.points.size()));
    // number() leaves a cell empty when there is no value.
    cells << result.resultId
          << (result.sessionDate.isValid() ? result.sessionDate.toString(Qt::ISODate) : QString())
          << result.eventNumber << result.eventName << result.course << LenexGenderLetter(result.gender)
          << result.lastName << result.firstName << number(result.birthYear) << result.club << number(result.age)
          << result.timeText << result.status << number(result.filePoints);
    // The row matches the header only when points holds one entry per table label; nothing here
    // checks that.
    for (const auto &points : result.points)
        cells << number(points);
    return cells;
}
