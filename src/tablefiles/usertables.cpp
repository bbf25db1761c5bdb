/*
 * Connects importing a CSV list and removing a user table with the point table repository. Both
 * preparations build the import options from the target, then run the table import.
 * withTargetProblems puts the target's problems ahead of the list's and clears the text when the
 * target cannot be used. CommitTargetImport writes a prepared import, then offers its file to
 * AddTableFile. RemoveUserTable deletes the file before it drops the table.
 */
#include "tablefiles/usertables.h"

#include "points/controller.h"
#include "points/tablefolders.h"

#include <QFile>

namespace {

TTableImportOptions optionsOf(const TImportTarget &target, const TEventNames &names)
{
    TTableImportOptions options;
    options.header = target.header;
    options.names = names;
    options.outputPath = target.outputPath;
    return options;
}

TTableImport withTargetProblems(TTableImport import, const TImportTarget &target)
{
    if (!target.Usable()) {
        import.problems = target.problems + import.problems;
        import.tableText.clear();
    }
    return import;
}

} // namespace

TTableImport PrepareTargetImport(const TImportTarget &target, const QByteArray &csv, const TEventNames &names,
                                 const QString &sourceName)
{
    return withTargetProblems(PrepareTableImport(csv, optionsOf(target, names), sourceName), target);
}

TTableImport PrepareTargetImportFile(const TImportTarget &target, const QString &csvPath, const TEventNames &names)
{
    return withTargetProblems(PrepareTableImportFile(csvPath, optionsOf(target, names)), target);
}

bool CommitTargetImport(TBSSwPointTableController &tables, TTableImport &import)
{
    WriteTableImport(import);
    // WriteTableImport reports through import.written; when nothing was written, the repository is
    // not touched.
    if (!import.written)
        return false;
    QString warning;
    // The repository's warning becomes a line-0 problem. The written file stays on disk.
    if (AddTableFile(tables, import.outputPath, &warning) == TTableFileUse::Skipped) {
        import.problems.append({0, warning});
        return false;
    }
    return true;
}

bool IsUserTable(const TTableDataState &state)
{
    return state.origin == TTableOrigin::UserFile && !state.path.isEmpty();
}

bool RemoveUserTable(TBSSwPointTableController &tables, int32_t id, const TTableLocations &locations,
                     TTableProblem *error)
{
    const TBSSwPointTableClassRef cls = tables.FindClass(id);
    // A missing table and a table that does not come from a user file get the same NotUserTable
    // problem.
    if (!cls || !IsUserTable(TableDataState(*cls, locations))) {
        if (error)
            *error = TableProblem(0, TTableMessage::NotUserTable, {id});
        return false;
    }
    const QString path = TableFileOf(*cls);
    QFile file(path);
    // A file that is already gone counts as removed. Because the file is deleted first, a failed
    // delete returns before the repository changes.
    if (file.exists() && !file.remove()) {
        if (error)
            *error = TableProblem(0, TTableMessage::CannotDelete, {path, file.errorString()});
        return false;
    }
    DropTableFile(tables, id);
    return true;
}
