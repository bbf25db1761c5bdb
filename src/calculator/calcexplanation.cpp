/*
 * Builds and words the explanation of one calculator result. ExplainCalculation asks the table how
 * it reached its points or time, then converts the resulting time into each calculator pool.
 * CalcExplanationLines turns both into sentences. The table must still carry the course that
 * Calculate set.
 */
#include "calculator/calcexplanation.h"

#include "calculator/explanationtext.h"
#include "domain/calculatorevents.h"

TCalcExplanation ExplainCalculation(IBSSwPoints &table, const TCalcInput &input, const TCalcOutput &output)
{
    TCalcExplanation calc;
    const BSRef<IBSSwSwimStyle> style = EventStyle(input.eventRow);
    if (!style)
        return calc;
    // In points mode the explanation is of output.points, which are the clamped points, not the
    // typed ones.
    calc.explanation = input.pointsMode
                           ? ExplainTimeForPoints(table, *style, input.gender, input.age, output.points)
                           : ExplainPointsForTime(table, *style, input.gender, input.age, ChronToSwimTime(input.chron));
    calc.swimTime = ChronToSwimTime(output.chron);
    if (calc.swimTime == BSSwNoTime)
        calc.swimTime = 0;
    const std::vector<TBSSwCourse> pools(std::begin(CalcPoolCourses), std::end(CalcPoolCourses));
    calc.equivalents = EquivalentTimes(table, *style, input.gender, input.age, calc.swimTime, table.GetCourse(), pools);
    return calc;
}

QStringList CalcExplanationLines(const TCalcExplanation &calc, int eventRow, const TLanguage &catalogue)
{
    return ExplanationLines(calc.explanation, eventRow, catalogue)
           + EquivalentLines(calc.equivalents, calc.explanation.course, catalogue);
}
