/*
 * Words a calculation's explanation record as sentences. These are drawn from numbered texts of
 * catalogue section S and filled with times, names and numbers. ExplanationLines writes either a
 * head with the base times plus the points rule or the time-for-points sentence, or one reason
 * sentence when nothing was computed. It then adds a relay line and the band of times, while
 * EquivalentLines words the times in the other pools. The enum values are the numbers passed to
 * GetText, so changing one shows another text.
 */
#include "calculator/explanationtext.h"

#include "domain/calculatorevents.h"
#include "i18n/bsformat.h"
#include "i18n/language.h"
#include "i18n/swimtexts.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The numbers of the explanation's texts in section S.
enum TExplainText {
    etAnyPool = 73,
    etAnyGender = 74,
    etOpen = 75,
    etUpTo = 76,
    etAndOver = 77,
    etHeadOne = 78,
    etHeadTwo = 79,
    etRounded = 80,
    etCutDown = 81,
    etCutDownHalfMs = 82,
    etCapped = 83,
    etHighestNotFaster = 84,
    etAtLeastZero = 85,
    etFirstBaseTime = 86,
    etBeyondSecond = 87,
    etNoSecondTime = 88,
    etBeyondThreeTimes = 89,
    etRelay = 90,
    etNoTime = 91,
    etEmptyTable = 92,
    etNoCourse = 93,
    etNoGender = 94,
    etNoAgeGroup = 95,
    etNoLine = 96,
    etNoBaseTime = 97,
    etNoPoints = 98,
    etNoInverse = 99,
    etAboveMost = 100,
    etTimeForPoints = 101,
    etBand = 102,
    etBandOne = 103,
    etNoBand = 104,
    etTableGives = 105,
    etEquivalents = 106,
    etSameBaseTime = 107,
    etNoEquivalentBase = 108,
    etNoEquivalentPoints = 109,
    etSameEverywhere = 110,
};

QString text(const TLanguage &catalogue, TExplainText number, const QVariantList &args = {})
{
    const QString format = catalogue.GetText(QStringLiteral("S"), number);
    // Without arguments the text is returned as the catalogue holds it, unformatted.
    return args.isEmpty() ? format : BSFormatText(format, args);
}

QString timeText(TBSSwTime time)
{
    return BSSwTimeToStr(time, true);
}

QString genderText(TBSSwGender gender, const TLanguage &catalogue)
{
    // Genders count from 1 (men) while GenderName counts from 0, so men is name 0; bssgAny has its
    // own catalogue text.
    return gender == bssgAny ? text(catalogue, etAnyGender) : GenderName(int(gender) - 1);
}

// The table as a sentence names it: the short title, else the full name.
QString tableText(const TBSSwExplanation &e)
{
    return e.shortName.isEmpty() ? e.tableName : e.shortName;
}

// "<formula with values> = <value>, <rule> <points>" for points computed from a time.
QString pointsRuleText(const TBSSwExplanation &e, const TLanguage &catalogue)
{
    const QString formula = FilledFormula(e);
    const QString value = ExplainValueText(e.steps.value);
    // Each rule picks its own sentence. The rules from AtLeastZero on leave out the points or the
    // formula, since their texts take fewer arguments.
    switch (e.steps.rule) {
    case TBSSwPointsRule::Rounded:
        return text(catalogue, etRounded, {formula, value, e.points});
    case TBSSwPointsRule::CutDown:
        return text(catalogue, etCutDown, {formula, value, e.points});
    case TBSSwPointsRule::CutDownHalfMs:
        return text(catalogue, etCutDownHalfMs, {formula, value, e.points});
    case TBSSwPointsRule::Capped:
        return text(catalogue, etCapped, {formula, value, e.points});
    case TBSSwPointsRule::HighestNotFaster:
        return text(catalogue, etHighestNotFaster, {formula, value, e.points});
    case TBSSwPointsRule::AtLeastZero:
        return text(catalogue, etAtLeastZero, {formula, value});
    case TBSSwPointsRule::FirstBaseTime:
        return text(catalogue, etFirstBaseTime, {timeText(e.baseTime), e.points});
    case TBSSwPointsRule::BeyondSecond:
        return text(catalogue, etBeyondSecond, {timeText(e.secondBaseTime)});
    case TBSSwPointsRule::NoSecondTime:
        return text(catalogue, etNoSecondTime, {timeText(e.baseTime)});
    case TBSSwPointsRule::BeyondThreeTimes:
        return text(catalogue, etBeyondThreeTimes);
    }
    return {};
}

// "FINA 2004, 50m Pool, Men, open: base time 48.30".
QString headText(const TBSSwExplanation &e, const TLanguage &catalogue)
{
    const QVariantList where{tableText(e), CoursePoolName(e.sectionCourse, catalogue),
                             genderText(e.sectionGender, catalogue), SectionAgesText(e, catalogue)};
    // Only the Rudolph formula with a second base time above 0 names two base times; any other
    // head names one.
    if (e.formula == bsfRudolph && e.secondBaseTime > 0)
        return text(catalogue, etHeadTwo, where + QVariantList{timeText(e.baseTime), timeText(e.secondBaseTime)});
    return text(catalogue, etHeadOne, where + QVariantList{timeText(e.baseTime)});
}

// The one sentence that says why nothing was computed.
QString reasonText(const TBSSwExplanation &e, const TLanguage &catalogue)
{
    const QString table = tableText(e);
    switch (e.reason) {
    case TBSSwExplainReason::Computed:
        return {};
    case TBSSwExplainReason::NoTime:
        return text(catalogue, etNoTime, {table});
    case TBSSwExplainReason::NoPoints:
        return text(catalogue, etNoPoints, {table});
    case TBSSwExplainReason::EmptyTable:
        // This sentence prefers the full table name and falls back to the short one only when the
        // full name is empty.
        return text(catalogue, etEmptyTable, {e.tableName.isEmpty() ? table : e.tableName});
    case TBSSwExplainReason::NoCourse:
        return text(catalogue, etNoCourse, {table, CoursePoolName(e.course, catalogue)});
    case TBSSwExplainReason::NoGender:
        return text(catalogue, etNoGender,
                    {table, genderText(e.searchGender, catalogue), CoursePoolName(e.course, catalogue)});
    case TBSSwExplainReason::NoAgeGroup:
        return text(catalogue, etNoAgeGroup, {table, e.age});
    case TBSSwExplainReason::NoLine:
        return text(catalogue, etNoLine, {table, e.sectionName, e.eventKey});
    case TBSSwExplainReason::NoBaseTime:
        return text(catalogue, etNoBaseTime, {table, e.sectionName, e.eventKey});
    case TBSSwExplainReason::NoInverse:
        return text(catalogue, etNoInverse, {table});
    case TBSSwExplainReason::AboveMost:
        return text(catalogue, etAboveMost, {table, 200});
    }
    return {};
}

QString bandText(const TBSSwExplanation &e, const TLanguage &catalogue)
{
    // An empty band has its own sentence with only the points; a band whose two ends agree names a
    // single time.
    if (e.band.IsEmpty())
        return text(catalogue, etNoBand, {e.points});
    if (e.band.fastest == e.band.slowest)
        return text(catalogue, etBandOne, {timeText(e.band.slowest), e.points});
    return text(catalogue, etBand, {timeText(e.band.fastest), timeText(e.band.slowest), e.points});
}

} // namespace

QString ExplainValueText(long double value)
{
    // Infinite or NaN values are written as the infinity sign.
    if (!std::isfinite(value))
        return QStringLiteral("∞");
    // Example: 901.996 would round to 902.00 but is written 901.99, and 12.4999 would round to
    // 12.50 but is written 12.49. The written value stays on the same side of those marks as the
    // value itself.
    const long double whole = std::floor(value);
    long double hundredths = std::nearbyint(value * 100.0L);
    // Rounding the written value must not reach the next whole number, nor a half the value is below.
    if (hundredths >= whole * 100.0L + 100.0L)
        hundredths = whole * 100.0L + 99.0L;
    if (value < whole + 0.5L && hundredths >= whole * 100.0L + 50.0L)
        hundredths = whole * 100.0L + 49.0L;
    return QString::number(double(hundredths / 100.0L), 'f', 2);
}

QString ExactTimeText(long double milliseconds)
{
    const long double seconds = milliseconds / 1000.0L;
    // Trace for 64173 ms: 64.173 s is 1 minute with 4.173 left, written "1:04.173" with a leading
    // zero; below a minute the seconds stand alone, as in "48.308".
    const auto minutes = int64_t(std::floor(seconds / 60.0L));
    const long double rest = seconds - 60.0L * minutes;
    const QString secondsText = QString::number(double(rest), 'f', 3);
    if (minutes <= 0)
        return secondsText;
    return QStringLiteral("%1:%2").arg(minutes).arg(rest < 10.0L ? QLatin1Char('0') + secondsText : secondsText);
}

QString FilledFormula(const TBSSwExplanation &e)
{
    const QString formula = FormulaExpression(e.formula, e.timeForPoints);
    const QString b1 = timeText(e.baseTime);
    const QString b2 = timeText(e.secondBaseTime);
    // Static, so the pattern is compiled once. The word boundaries match the terms only as whole
    // words, so B1 is never read as B followed by 1.
    static const QRegularExpression terms(QStringLiteral("\\b(B1|B2|B|T|P)\\b"));
    QString filled;
    qsizetype last = 0;
    // The text between matches is copied as it stands and each term is replaced: B and B1 by the
    // base time, B2 by the second base time, T by the time and P by the points. The tail after the
    // last match is added on return.
    for (auto it = terms.globalMatch(formula); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        filled += formula.mid(last, m.capturedStart() - last);
        const QString term = m.captured(1);
        if (term == QLatin1String("B1") || term == QLatin1String("B"))
            filled += b1;
        else if (term == QLatin1String("B2"))
            filled += b2;
        else if (term == QLatin1String("T"))
            filled += timeText(e.time);
        else
            filled += QString::number(e.points);
        last = m.capturedEnd();
    }
    return filled + formula.mid(last);
}

QString SectionAgesText(const TBSSwExplanation &e, const TLanguage &catalogue)
{
    const int32_t lo = e.sectionMinAge;
    const int32_t hi = e.sectionMaxAge;
    // A negative bound means no limit on that side. Both negative gives the open text, one
    // negative gives "up to" or "and over", and equal bounds give a single age.
    if (lo < 0 && hi < 0)
        return text(catalogue, etOpen);
    if (lo < 0)
        return text(catalogue, etUpTo, {hi});
    if (hi < 0)
        return text(catalogue, etAndOver, {lo});
    return lo == hi ? QString::number(lo) : QStringLiteral("%1-%2").arg(lo).arg(hi);
}

QString CoursePoolName(TBSSwCourse course, const TLanguage &catalogue)
{
    // The first calculator pool row with this course gives the name; a course that no row has gets
    // the any-pool text.
    for (int row = 0; row < CalcPoolCount; ++row)
        if (CalcPoolCourses[row] == course)
            return PoolName(row);
    return text(catalogue, etAnyPool);
}

QStringList ExplanationLines(const TBSSwExplanation &e, int eventRow, const TLanguage &catalogue)
{
    QStringList lines;
    // A reason other than Computed replaces the head entirely. Points for a time add the rule
    // sentence; a time for points adds the filled formula and the exact time in thousandths.
    if (e.reason != TBSSwExplainReason::Computed) {
        lines << reasonText(e, catalogue);
    } else if (!e.timeForPoints) {
        lines << headText(e, catalogue) + QStringLiteral("; ") + pointsRuleText(e, catalogue);
    } else {
        lines << headText(e, catalogue) + QStringLiteral("; ")
                     + text(catalogue, etTimeForPoints, {e.points, FilledFormula(e), ExactTimeText(e.exactTime)});
    }
    // The relay sentence gets the team count times the event's distance, plus the event key. Rows
    // out of range, such as -1, give no relay line.
    if (eventRow >= 0 && eventRow < CalcEventCount) {
        const int team = CalcRelayCounts[CalcEvents[eventRow].relayIndex];
        if (team > 1)
            lines << text(catalogue, etRelay, {team * CalcDistances[CalcEvents[eventRow].distanceIndex], e.eventKey});
    }
    // The band, and for a time for points the table's time, follow only a computed result above 0
    // points.
    if (e.reason == TBSSwExplainReason::Computed && e.points > 0) {
        lines << bandText(e, catalogue);
        if (e.timeForPoints)
            lines << text(catalogue, etTableGives, {timeText(e.time)});
    }
    return lines;
}

QStringList EquivalentLines(const std::vector<TBSSwEquivalentTime> &equivalents, TBSSwCourse fromCourse,
                            const TLanguage &catalogue)
{
    QStringList lines;
    // Starts true only when there are equivalents; any state other than SameBaseTime turns it
    // false.
    bool sameEverywhere = !equivalents.empty();
    for (const TBSSwEquivalentTime &equivalent : equivalents) {
        // A single pool without points cancels the whole list, and no line at all is returned.
        if (equivalent.state == TBSSwEquivalentState::NoPoints)
            return {};
        if (equivalent.state != TBSSwEquivalentState::SameBaseTime)
            sameEverywhere = false;
        QString value;
        switch (equivalent.state) {
        case TBSSwEquivalentState::Converted:
            value = timeText(equivalent.time);
            break;
        case TBSSwEquivalentState::SameBaseTime:
            value = text(catalogue, etSameBaseTime, {CoursePoolName(fromCourse, catalogue)});
            break;
        case TBSSwEquivalentState::NoBaseTime:
        case TBSSwEquivalentState::NoPoints:
            continue; // pools the table has no base time for are left out
        }
        lines << CoursePoolName(equivalent.course, catalogue) + QStringLiteral(": ") + value;
    }
    // When every pool shares the base time, one sentence replaces the per-pool lines.
    if (sameEverywhere)
        return {text(catalogue, etSameEverywhere)};
    // With every pool skipped, no heading is shown either.
    if (lines.isEmpty())
        return {};
    lines.prepend(text(catalogue, etEquivalents));
    return lines;
}
