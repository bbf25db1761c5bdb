/*
 * Decides where an import writes and which header it carries by looking up the requested ID in the
 * controller. A free ID makes a new table from the request's values. A table that came from the
 * same output file is replaced. A built-in table without base times is filled and keeps its own
 * header. Any other use of a taken ID ends in a problem. TableIdUseText describes, in one
 * sentence, what a table file of that ID at a path would be to the repository.
 */
#include "tablefiles/importtarget.h"

#include "points/controller.h"
#include "points/tablefolders.h"
#include "tablefiles/tableimport.h"

#include <QDir>

namespace {

QString displayName(const TBSSwPointTableClass &cls)
{
    // Trimming removes the trailing space when the version is empty.
    return (cls.Name() + QLatin1Char(' ') + cls.Version()).trimmed();
}

// The values given replace those of the header.
void applyRequest(const TImportRequest &request, TTableHeader &header)
{
    if (request.name)
        header.name = *request.name;
    if (request.version)
        header.version = *request.version;
    if (request.shortName)
        header.shortName = *request.shortName;
    if (request.formula)
        header.formula = *request.formula;
}

// A built-in table keeps its header: every value given for it is a problem.
TTableProblems refusedForBuiltIn(const TImportRequest &request, const QString &tableName)
{
    // One problem per value given, so a request that gives both a name and a formula gets two
    // problems.
    TTableProblems problems;
    const struct {
        bool given;
        const char *what;
    } values[] = {{request.name.has_value(), "name"},
                  {request.version.has_value(), "version"},
                  {request.shortName.has_value(), "short name"},
                  {request.formula.has_value(), "formula"}};
    for (const auto &value : values)
        if (value.given)
            problems.append({0, QStringLiteral("ID %1 is the built-in %2, which keeps its own %3: none can be given")
                                    .arg(request.id)
                                    .arg(tableName, QLatin1String(value.what))});
    return problems;
}

} // namespace

TImportTarget ResolveImportTarget(const TBSSwPointTableController &tables, const TImportRequest &request)
{
    TImportTarget target;
    target.outputPath = request.outputPath.isEmpty() ? QDir(UserTableFolder()).filePath(TableFileName(request.id))
                                                     : request.outputPath;
    target.header.id = request.id;
    // An ID of 0 or less is never looked up, so it counts as free and takes the new-table path.
    const TBSSwPointTableClassRef taken = request.id > 0 ? tables.FindClass(request.id) : nullptr;
    if (!taken) {
        applyRequest(request, target.header);
        // The check runs after the request is applied, so a new table must be given a name, and
        // blanks alone do not count as one.
        if (target.header.name.trimmed().isEmpty())
            target.problems.append(TableProblem(0, TTableMessage::NeedsName, {request.id}));
        return target;
    }
    const auto *file = dynamic_cast<const TBSSwTextPointTableClass *>(taken.get());
    // Only a table read from a file can share the output path; a built-in table never takes the
    // replace-file path on its own.
    const bool sameFile = file && SameTableFile(file->ResourceName(), target.outputPath);
    std::shared_ptr<const TBSSwBaseTimesPointTableClass> builtIn = FillableBuiltIn(taken);
    // When the file being replaced was itself filling a built-in table, that built-in stays the
    // target, so importing again keeps it filled and does not turn it into a plain file table.
    if (sameFile && file->Fills())
        builtIn = file->Fills();
    if (builtIn) {
        target.kind = sameFile ? TImportKind::ReplacesFile : TImportKind::FillsBuiltIn;
        target.fillsBuiltIn = true;
        // The header comes from the built-in's own table text and only the ID is set afterwards.
        // The request's values are never applied; each one given becomes a problem instead.
        target.header = ReadTableHeader(builtIn->TableText());
        target.header.id = request.id;
        target.problems = refusedForBuiltIn(request, displayName(*builtIn));
        return target;
    }
    if (sameFile) {
        target.kind = TImportKind::ReplacesFile;
        // Replacing its own file keeps that file's header and lets each value given in the request
        // override it.
        target.header = ReadTableHeader(file->TableText());
        target.header.id = request.id;
        applyRequest(request, target.header);
        return target;
    }
    // Any other taken ID goes here: a table with no file (a built-in with base times) or one from
    // another file, where a file that fills a built-in gets its own message.
    if (!file)
        target.problems.append(TableProblem(0, TTableMessage::IdTakenByBuiltIn, {request.id, displayName(*taken)}));
    else
        target.problems.append(TableProblem(0, file->Fills() ? TTableMessage::IdTakenByFilled : TTableMessage::IdTakenByFile,
                                            {request.id, displayName(*taken), file->ResourceName()}));
    return target;
}

QString TableIdUseText(const TBSSwPointTableController &tables, int32_t id, const QString &path)
{
    // IDs below 1 get no text.
    if (id < 1)
        return {};
    const TBSSwPointTableClassRef taken = tables.FindClass(id);
    if (!taken)
        return QStringLiteral("ID %1 is free: in a table folder the file adds a table").arg(id);
    const auto *file = dynamic_cast<const TBSSwTextPointTableClass *>(taken.get());
    // The same-file case is checked before the fillable built-in case, so a file that already
    // fills a built-in is described as supplying its base times.
    if (file && SameTableFile(file->ResourceName(), path))
        return file->Fills() ? QStringLiteral("the program takes the base times of %1 (ID %2) from this file").arg(displayName(*taken)).arg(id)
                             : QStringLiteral("the program lists this file as table %1").arg(id);
    if (FillableBuiltIn(taken))
        return QStringLiteral("ID %1 is the built-in %2, which ships without base times: in a table folder the file supplies "
                              "them, and the table keeps its own name, version and formula")
            .arg(id)
            .arg(displayName(*taken));
    return QStringLiteral("ID %1 is taken by %2: in a table folder the file is skipped").arg(id).arg(displayName(*taken));
}
