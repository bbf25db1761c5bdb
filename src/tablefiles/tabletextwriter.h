#pragma once

#include "points/formulas.h"
#include "tablefiles/basetimelist.h"
#include "tablefiles/tableproblem.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the header of a table file says.
struct TTableHeader {
    int32_t id = 0; // 1 to 2147483647: a table file without one is not listed
    QString name;
    QString version;
    QString shortName; // "ShortNameVersion", may hold "@POOL"; name and version when empty
    TBSSwFormula formula = bsfCubed;
    bool useMenForMixed = false;
};

// The formula of a keyword ("CUBED", "rudolph"), without regard to case; nothing for any other text.
std::optional<TBSSwFormula> ReadFormulaKeyword(const QString &keyword);

// The header of a table text as the point tables read it (Name, Version, ShortNameVersion, Formula,
// UseMenForMixed, ID): what an import needs to write the same table again.
TTableHeader ReadTableHeader(const QString &text);

// What keeps the header from being written: an ID outside 1 to 2147483647, a text with a line break.
TTableProblems CheckTableHeader(const TTableHeader &header);

// A table text in the format of the table files: the header (Name, Version, ShortNameVersion, Formula,
// ID and, when set, UseMenForMixed), the comment lines, then one section per group in list order with
// one line per event, its times as the tables write them ("48.30", "1:02.37"). Line ends are LF.
QString TableTextOf(const TTableHeader &header, const TBaseTimeList &list, const QStringList &comments = {});
