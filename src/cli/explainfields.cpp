/*
 * Turns a points calculation's explanation into named fields for the command line.
 * ExplanationFields and EquivalentFields build ordered key–value lists, the keyword functions map
 * rules, reasons and courses to fixed English words, and FieldsAsLines, FieldsAsJson or
 * WriteCliFields print a list either as "key: value" lines or as one JSON object.
 */
#include "cli/explainfields.h"

#include "calculator/explanationtext.h"
#include "cli/clioptions.h"
#include "domain/calculatorevents.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString timeText(TBSSwTime time)
{
    return BSSwTimeToStr(time, false);
}

} // namespace

// Each rule has one fixed keyword; a value outside the listed cases answers an empty string.
QString PointsRuleKeyword(TBSSwPointsRule rule)
{
    switch (rule) {
    case TBSSwPointsRule::Rounded:
        return QStringLiteral("rounded");
    case TBSSwPointsRule::CutDown:
        return QStringLiteral("cut_down");
    case TBSSwPointsRule::CutDownHalfMs:
        return QStringLiteral("cut_down_half_ms_faster");
    case TBSSwPointsRule::Capped:
        return QStringLiteral("capped");
    case TBSSwPointsRule::AtLeastZero:
        return QStringLiteral("at_least_zero");
    case TBSSwPointsRule::HighestNotFaster:
        return QStringLiteral("highest_not_faster");
    case TBSSwPointsRule::FirstBaseTime:
        return QStringLiteral("first_base_time_or_faster");
    case TBSSwPointsRule::BeyondSecond:
        return QStringLiteral("slower_than_second_base_time");
    case TBSSwPointsRule::NoSecondTime:
        return QStringLiteral("no_second_base_time");
    case TBSSwPointsRule::BeyondThreeTimes:
        return QStringLiteral("three_times_base_time_or_slower");
    }
    return {};
}

// Each reason maps to a snake_case keyword; a value not handled by the switch answers an empty
// string.
QString ExplainReasonKeyword(TBSSwExplainReason reason)
{
    switch (reason) {
    case TBSSwExplainReason::Computed:
        return QStringLiteral("computed");
    case TBSSwExplainReason::NoTime:
        return QStringLiteral("no_time");
    case TBSSwExplainReason::NoPoints:
        return QStringLiteral("no_points");
    case TBSSwExplainReason::EmptyTable:
        return QStringLiteral("no_base_times_in_table");
    case TBSSwExplainReason::NoCourse:
        return QStringLiteral("no_section_for_pool");
    case TBSSwExplainReason::NoGender:
        return QStringLiteral("no_section_for_gender");
    case TBSSwExplainReason::NoAgeGroup:
        return QStringLiteral("no_age_group");
    case TBSSwExplainReason::NoLine:
        return QStringLiteral("no_line_for_event");
    case TBSSwExplainReason::NoBaseTime:
        return QStringLiteral("no_base_time_on_line");
    case TBSSwExplainReason::NoInverse:
        return QStringLiteral("formula_has_no_time");
    case TBSSwExplainReason::AboveMost:
        return QStringLiteral("above_most_points");
    }
    return {};
}

// Reverse lookup through CalcPoolCourses: the first pool row whose course equals the one given
// names it, and a course with no row, such as none, gives "any".
QString CoursePoolArg(TBSSwCourse course)
{
    static const char *const names[CalcPoolCount] = {"25m", "50m", "25y", "33m", "16m"};
    for (int row = 0; row < CalcPoolCount; ++row)
        if (CalcPoolCourses[row] == course)
            return QLatin1String(names[row]);
    return QStringLiteral("any");
}

TExplainFields ExplanationFields(const TBSSwExplanation &e, int eventRow, const QString &sentence,
                                 const TLanguage &catalogue)
{
    // Fields are appended in a fixed order; optional ones are left out entirely rather than
    // written empty.
    TExplainFields f;
    f << qMakePair(QStringLiteral("table"), QVariant(e.tableName));
    f << qMakePair(QStringLiteral("short_name"), QVariant(e.shortName));
    f << qMakePair(QStringLiteral("formula"), QVariant(BSSwFormulaKeyword(e.formula)));
    f << qMakePair(QStringLiteral("event_key"), QVariant(e.eventKey));
    // The relay note appears only for a valid event row whose relay has more than one swimmer; a
    // row out of range skips it instead of indexing past CalcEvents.
    if (eventRow >= 0 && eventRow < CalcEventCount && CalcRelayCounts[CalcEvents[eventRow].relayIndex] > 1)
        f << qMakePair(QStringLiteral("relay"), QVariant(QStringLiteral("looked up as the individual distance")));
    f << qMakePair(QStringLiteral("pool"), QVariant(CoursePoolArg(e.course)));
    static const char *const genders[] = {"any", "men", "women", "mixed"};
    // Masking with 3 keeps the index within the four-entry table, so code 0 reads "any" and 1..3
    // name the genders.
    f << qMakePair(QStringLiteral("gender"), QVariant(QLatin1String(genders[e.gender & 3])));
    f << qMakePair(QStringLiteral("age"), QVariant(e.age));
    if (!e.sectionName.isEmpty()) {
        f << qMakePair(QStringLiteral("section"), QVariant(e.sectionName));
        f << qMakePair(QStringLiteral("section_ages"), QVariant(SectionAgesText(e, catalogue)));
    }
    // A base time of zero or less means the explanation found none, so the field is left out; the
    // same holds for the second base time.
    if (e.baseTime > 0)
        f << qMakePair(QStringLiteral("base_time"), QVariant(timeText(e.baseTime)));
    if (e.secondBaseTime > 0)
        f << qMakePair(QStringLiteral("second_base_time"), QVariant(timeText(e.secondBaseTime)));
    f << qMakePair(QStringLiteral("reason"), QVariant(ExplainReasonKeyword(e.reason)));
    f << qMakePair(QStringLiteral("time"), QVariant(timeText(e.time)));
    // An invalid time gives 0 milliseconds, so the JSON field always holds a number.
    f << qMakePair(QStringLiteral("time_ms"), QVariant(BSSwIsValidTime(e.time) ? e.time : 0));
    f << qMakePair(QStringLiteral("points"), QVariant(e.points));
    // Only a computed result has an expression. When timeForPoints is set, the exact time in
    // milliseconds follows; otherwise the formula's value and the rule that turned it into points
    // follow.
    if (e.reason == TBSSwExplainReason::Computed) {
        f << qMakePair(QStringLiteral("expression"), QVariant(FormulaExpression(e.formula, e.timeForPoints)));
        if (e.timeForPoints) {
            f << qMakePair(QStringLiteral("exact_time_ms"), QVariant(double(e.exactTime)));
        } else {
            f << qMakePair(QStringLiteral("value"), QVariant(double(e.steps.value)));
            f << qMakePair(QStringLiteral("rule"), QVariant(PointsRuleKeyword(e.steps.rule)));
        }
        if (!e.band.IsEmpty()) {
            f << qMakePair(QStringLiteral("band_fastest"), QVariant(timeText(e.band.fastest)));
            f << qMakePair(QStringLiteral("band_slowest"), QVariant(timeText(e.band.slowest)));
        }
    }
    f << qMakePair(QStringLiteral("explanation"), QVariant(sentence));
    return f;
}

// Converted equivalents show their own time and SameBaseTime ones repeat the given time; any other
// state adds no field. A key looks like "equivalent_50m".
TExplainFields EquivalentFields(const std::vector<TBSSwEquivalentTime> &equivalents, TBSSwTime time)
{
    TExplainFields f;
    for (const TBSSwEquivalentTime &equivalent : equivalents) {
        QString value;
        if (equivalent.state == TBSSwEquivalentState::Converted)
            value = timeText(equivalent.time);
        else if (equivalent.state == TBSSwEquivalentState::SameBaseTime)
            value = timeText(time);
        else
            continue;
        f << qMakePair(QStringLiteral("equivalent_") + CoursePoolArg(equivalent.course), QVariant(value));
    }
    return f;
}

// Lines ending in "." or ":" are kept as they are, and any other line gets a full stop: ["No
// points", "Base time:"] becomes "No points. Base time:".
QString SentencesAsOneLine(const QStringList &lines)
{
    QStringList sentences;
    for (const QString &line : lines) {
        const bool ended = line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char(':'));
        sentences << (ended ? line : line + QLatin1Char('.'));
    }
    return sentences.join(QLatin1Char(' '));
}

QString FieldsAsLines(const TExplainFields &fields)
{
    QString text;
    for (const auto &field : fields)
        text += field.first + QStringLiteral(": ") + field.second.toString() + QLatin1Char('\n');
    return text;
}

// QJsonObject orders its keys alphabetically and keeps one value per key, so the JSON does not
// keep the fields' order; fromVariant keeps numbers as numbers.
QString FieldsAsJson(const TExplainFields &fields)
{
    QJsonObject object;
    for (const auto &field : fields)
        object.insert(field.first, QJsonValue::fromVariant(field.second));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void WriteCliFields(QIODevice &out, const TExplainFields &fields, bool json)
{
    WriteCliText(out, json ? FieldsAsJson(fields) : FieldsAsLines(fields));
}
