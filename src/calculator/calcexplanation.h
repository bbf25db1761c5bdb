#pragma once

#include "calculator/calculation.h"
#include "points/equivalents.h"
#include "points/explanation.h"

#include <QStringList>

#include <vector>

class TLanguage;

// The explanation of one calculation of the calculator, as the window shows it and the command line
// prints it: how the table came to its result, and the equivalent times in the calculator's other pools.
struct TCalcExplanation {
    TBSSwExplanation explanation;
    std::vector<TBSSwEquivalentTime> equivalents;
    TBSSwTime swimTime = 0; // the time the equivalents start from: the typed time or the answer
};

// Explains what Calculate(table, input) gave as output; the table's course is the pool's, as Calculate
// left it.
TCalcExplanation ExplainCalculation(IBSSwPoints &table, const TCalcInput &input, const TCalcOutput &output);

// The explanation in plain words, one sentence a line, then the equivalent times.
QStringList CalcExplanationLines(const TCalcExplanation &calc, int eventRow, const TLanguage &catalogue);
