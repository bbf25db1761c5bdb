#pragma once

#include "points/formulas.h"
#include "tablefiles/tableproblem.h"
#include "tablefiles/tabletextwriter.h"

#include <QString>

#include <optional>

class TBSSwPointTableController;

// Where an import goes and which header it writes, given the tables a repository already has: a new
// table, the file the same table came from, or the base times of a built-in table shipped without them.

// What the user asks of an import's header. A value not given comes from the table the import replaces;
// for a new table the formula is CUBED and the version and short name stay empty.
struct TImportRequest {
    int32_t id = 0;
    std::optional<QString> name;
    std::optional<QString> version;
    std::optional<QString> shortName;
    std::optional<TBSSwFormula> formula;
    QString outputPath; // empty: "<ID>.txt" in the user's table folder
};

enum class TImportKind {
    NewTable,     // no table has the ID
    ReplacesFile, // the table of that ID comes from the file the import writes
    FillsBuiltIn, // the ID is a built-in table without base times: the import supplies them
};

struct TImportTarget {
    TImportKind kind = TImportKind::NewTable;
    // The table is a built-in one whose base times the import supplies (also when it replaces the file
    // that supplied them before).
    bool fillsBuiltIn = false;
    TTableHeader header; // the header to write
    QString outputPath;
    // Why the import cannot go there (line 0): the ID is taken by another table (a built-in one with
    // base times, or one from another file), a new table without a name, a name, version, short name
    // or formula given for a built-in table, which keeps its own.
    TTableProblems problems;

    bool Usable() const { return problems.isEmpty(); }
};

TImportTarget ResolveImportTarget(const TBSSwPointTableController &tables, const TImportRequest &request);

// What a table file of that ID would be to the repository, in one sentence: a new table, the table the
// program has from this very file, the base times of a built-in table, or a file skipped because another
// table has the ID. Empty for an ID of 0.
QString TableIdUseText(const TBSSwPointTableController &tables, int32_t id, const QString &path);
