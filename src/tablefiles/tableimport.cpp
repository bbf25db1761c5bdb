/*
 * Turns a CSV list of base times into a table file in two stages. Preparing reads the list, checks
 * the header, chooses the output path and builds the table text only when nothing is wrong.
 * WriteTableImport then writes that text whole, or adds the write failure to the problems.
 */
#include "tablefiles/tableimport.h"

#include "tablefiles/wholefile_p.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

TTableImport prepared(TBaseTimesCsv csv, const TTableImportOptions &options, const QString &sourceName)
{
    TTableImport import;
    import.list = std::move(csv.list);
    import.problems = CheckTableHeader(options.header);
    import.problems += csv.problems;
    import.outputPath = options.outputPath.isEmpty()
                            ? QDir(UserTableFolder()).filePath(TableFileName(options.header.id))
                            : options.outputPath;
    if (import.problems.isEmpty()) {
        QStringList comments;
        if (!sourceName.isEmpty())
            comments << QStringLiteral("base times imported from %1").arg(sourceName);
        import.tableText = TableTextOf(options.header, import.list, comments);
    }
    return import;
}

} // namespace

QString UserTableFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Mirevo/tables");
}

QString TableFileName(int32_t id)
{
    return QStringLiteral("%1.txt").arg(id);
}

TTableImport PrepareTableImport(const QByteArray &csv, const TTableImportOptions &options, const QString &sourceName)
{
    return prepared(ReadBaseTimesCsvBytes(csv, options.names), options, sourceName);
}

TTableImport PrepareTableImportFile(const QString &csvPath, const TTableImportOptions &options)
{
    return prepared(ReadBaseTimesCsvFile(csvPath, options.names), options, QFileInfo(csvPath).fileName());
}

void WriteTableImport(TTableImport &import)
{
    import.written = false;
    if (!import.Usable())
        return;
    TTableProblem error;
    if (WriteTableFileWhole(import.outputPath, import.tableText.toUtf8(), &error))
        import.written = true;
    else
        import.problems.append(error);
}

TTableImport ImportTableCsv(const QString &csvPath, const TTableImportOptions &options)
{
    TTableImport import = PrepareTableImportFile(csvPath, options);
    WriteTableImport(import);
    return import;
}
