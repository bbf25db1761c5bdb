#pragma once

#include "points/equivalents.h"
#include "points/explanation.h"

#include <QString>
#include <QStringList>

#include <vector>

class TLanguage;

// The explanation of a calculation in plain words, from the numbered texts of section S (73 to 110) and
// the swimming vocabulary: "FINA 2004, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 50.00)³ =
// 901.43, rounded to 901". GUI-free: the window shows these lines and the command line prints them.

// The formula's value as the explanation writes it: two decimals, never showing a whole number or a half
// that the value does not reach, so the written value leads to the same points under the rule.
QString ExplainValueText(long double value);
// A time in milliseconds to the thousandth: "48.308", "1:04.173".
QString ExactTimeText(long double milliseconds);
// The formula of the explanation with its terms filled in: "1000 × (48.30 / 50.00)³".
QString FilledFormula(const TBSSwExplanation &e);
// The age range of the section in words: "open", "20-24", "12", "up to 9", "19 and over".
QString SectionAgesText(const TBSSwExplanation &e, const TLanguage &catalogue);
// The name of a course's pool ("50m Pool"); "any pool" for a section without a course.
QString CoursePoolName(TBSSwCourse course, const TLanguage &catalogue);

// The lines of the explanation: what was computed and how, or one sentence saying why there was nothing
// to compute; for a relay event (eventRow of the calculator) the individual distance used; and the band of
// times that earn the points.
QStringList ExplanationLines(const TBSSwExplanation &e, int eventRow, const TLanguage &catalogue);

// "Equivalent times:" and a line per other pool the table has a base time for ("50m Pool: 1:04.17"); no
// line when the time earns no points.
QStringList EquivalentLines(const std::vector<TBSSwEquivalentTime> &equivalents, TBSSwCourse fromCourse,
                            const TLanguage &catalogue);
