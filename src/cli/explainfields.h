#pragma once

#include "points/equivalents.h"
#include "points/explanation.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QIODevice;
class TLanguage;

// The explanation of a calculation as the command line prints it: named values in a fixed order, written
// as "key: value" lines or as one JSON object. Keys are fixed English words; the sentence under
// "explanation" comes from the catalogue.

using TExplainFields = QList<QPair<QString, QVariant>>;

// "rounded", "cut_down", ...; "computed", "no_age_group", ...
QString PointsRuleKeyword(TBSSwPointsRule rule);
QString ExplainReasonKeyword(TBSSwExplainReason reason);
// The command line's short pool name of a course: "25m", "50m", "25y", "33m", "16m"; "any" for none.
QString CoursePoolArg(TBSSwCourse course);

// The fields of one explanation; eventRow is the calculator's event row, sentence the plain-words lines.
// The ages of the section are written as the catalogue's texts give them ("open", "20-24").
TExplainFields ExplanationFields(const TBSSwExplanation &e, int eventRow, const QString &sentence,
                                 const TLanguage &catalogue);
// The lines of an explanation as one line: each sentence ends with a full stop.
QString SentencesAsOneLine(const QStringList &lines);
// One "equivalent_<pool>" field per other pool with a time (the same time for a pool that shares the base
// time); none when the time earns no points.
TExplainFields EquivalentFields(const std::vector<TBSSwEquivalentTime> &equivalents, TBSSwTime time);

// "key: value" lines, one per field.
QString FieldsAsLines(const TExplainFields &fields);
// One JSON object; numbers stay numbers.
QString FieldsAsJson(const TExplainFields &fields);
// Writes the fields to out: as one JSON object with json, else as "key: value" lines.
void WriteCliFields(QIODevice &out, const TExplainFields &fields, bool json);
