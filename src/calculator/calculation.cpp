/*
 * Runs the calculator's computation without a window and reads the time the user typed. Calculate
 * sets the table's course, then asks the table for points or for a time. The history functions
 * turn one result into six separate texts and their joined line. ReadTypedTime checks the shape of
 * the field's text before handing it to StrToChron.
 */
#include "calculator/calculation.h"

#include "domain/calculatorevents.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the run of digits starting at i.
qsizetype digitsAt(const QString &text, qsizetype i)
{
    qsizetype n = 0;
    while (i + n < text.size() && isDigit(text.at(i + n)))
        ++n;
    return n;
}

} // namespace

TCalcOutput Calculate(IBSSwPoints &table, const TCalcInput &input)
{
    // The course is set before the event is checked, so an unknown event row still leaves the
    // table on the pool's course; it returns 0 points and time 0.
    table.SetCourse(PoolCourse(input.poolRow));
    TCalcOutput output;
    const BSRef<IBSSwSwimStyle> style = EventStyle(input.eventRow);
    if (!style)
        return output;
    if (!input.pointsMode) {
        output.chron = input.chron;
        output.points = table.PointsForTime(*style, input.gender, input.age, ChronToSwimTime(input.chron));
    } else {
        // Negative points earn nothing: no time, as for 0 points.
        output.points = std::clamp(input.points, int32_t(0), CalcMaxPoints);
        // Typed 1500 is asked as 1100, and the output shows the clamped points.
        output.chron = SwimTimeToChron(table.TimeForPoints(*style, input.gender, input.age, output.points));
    }
    return output;
}

QStringList HistoryItems(const QString &shortName, const QString &eventName, const QString &genderName, int32_t age,
                         TChron chron, int32_t points)
{
    return {shortName,
            eventName,
            genderName,
            QString::number(age),
            ChronToStr(chron, false).trimmed(),
            QString::number(points) + QStringLiteral(" Pt.")};
}

QString HistoryLine(const QString &shortName, const QString &eventName, const QString &genderName, int32_t age,
                    TChron chron, int32_t points)
{
    return HistoryItems(shortName, eventName, genderName, age, chron, points).join(QLatin1Char(';'));
}

std::optional<TChron> ReadTypedTime(const QString &typed)
{
    // Checked on the raw text, before blanks are removed.
    if (typed.contains(QLatin1String("NT"), Qt::CaseInsensitive))
        return ChronNoTime;
    QString text = typed;
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    if (text.isEmpty() || text == QLatin1String(":.") || text == QLatin1String(":,") || text == QLatin1String(".")
        || text == QLatin1String(","))
        return TChron(0);

    // [M]M:SS.h[h] or [S]S.h[h]
    qsizetype i = 0;
    qsizetype run = digitsAt(text, i);
    if (run < 1 || run > 2)
        return std::nullopt;
    if (i + run < text.size() && text.at(i + run) == QLatin1Char(':')) {
        i += run + 1;
        run = digitsAt(text, i);
        if (run < 1 || run > 2)
            return std::nullopt;
    }
    // Only the run just before the decimal mark is checked here: "75.00" gives nothing, while the
    // minutes of "75:00.00" are not limited.
    if (text.mid(i, run).toInt() >= 60)
        return std::nullopt;
    i += run;
    if (i >= text.size() || (text.at(i) != QLatin1Char('.') && text.at(i) != QLatin1Char(',')))
        return std::nullopt;
    ++i;
    run = digitsAt(text, i);
    // The decimals must end the text: "50.001" and "50.0x" give nothing.
    if (run < 1 || run > 2 || i + run != text.size())
        return std::nullopt;
    return StrToChron(text);
}
