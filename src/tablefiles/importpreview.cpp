/*
 * Prepares what an import shows before it writes. ImportPreviewRows flattens the list's sections
 * into one row per entry, using the exporter's words. SuggestedImportId picks an ID in a fixed
 * order of preference, asking the controller which IDs are taken and whether a taken table may get
 * its base times from the user's table folder.
 */
#include "tablefiles/importpreview.h"

#include "points/controller.h"
#include "points/tablefolders.h"
#include "tablefiles/basetimewords.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace {

QString agesText(const TBaseTimeAges &ages)
{
    // If both ends are open, the text is empty. If one end is open, that side stays empty: 90 with
    // an open upper end gives "90-".
    if (ages.minAge == BSSwAgeOpen && ages.maxAge == BSSwAgeOpen)
        return {};
    const QString from = ages.minAge == BSSwAgeOpen ? QString() : QString::number(ages.minAge);
    const QString to = ages.maxAge == BSSwAgeOpen ? QString() : QString::number(ages.maxAge);
    return from + QLatin1Char('-') + to;
}

// True when a file in the user's table folder may take the place of the table's base times.
bool mayBeImportedInto(const TBSSwPointTableClassRef &cls, const QString &userFolder)
{
    if (!cls)
        return false;
    // A built-in table without base times may always be filled; otherwise the table must come from
    // a file inside the user's table folder.
    if (FillableBuiltIn(cls))
        return true;
    const QString file = TableFileOf(*cls);
    return !file.isEmpty() && SameTableFile(QFileInfo(file).absolutePath(), userFolder);
}

} // namespace

std::vector<TImportPreviewRow> ImportPreviewRows(const TBaseTimeList &list)
{
    std::vector<TImportPreviewRow> rows;
    for (const TBaseTimeGroup &group : list)
        for (const TBaseTimeEntry &entry : group.entries) {
            TImportPreviewRow row;
            row.line = entry.line;
            row.pool = PoolWord(group.course);
            row.gender = GenderWord(group.gender);
            row.ages = agesText(group.ages);
            row.event = entry.key;
            row.time = BSSwTimeToStr(entry.first, false);
            // A second time of 0 means there is none, so time2 stays empty.
            if (entry.second > 0)
                row.time2 = BSSwTimeToStr(entry.second, false);
            rows.push_back(row);
        }
    return rows;
}

int32_t SuggestedImportId(const TBSSwPointTableController &tables, std::optional<int32_t> selected,
                          const QString &csvPath, const QString &userFolder)
{
    if (selected && mayBeImportedInto(tables.FindClass(*selected), userFolder))
        return *selected;
    bool ok = false;
    // The name before the extension, read as a number: "1005.csv" gives 1005, while "base.csv" and
    // "1005.v2.csv" fail and fall through.
    const qlonglong named = QFileInfo(csvPath).completeBaseName().toLongLong(&ok);
    if (ok && named > 0 && named <= std::numeric_limits<int32_t>::max()
        && (!tables.FindClass(int32_t(named)) || mayBeImportedInto(tables.FindClass(int32_t(named)), userFolder)))
        return int32_t(named);
    // Falls back to the first free ID from 7001 upward.
    int32_t id = 7001;
    while (tables.FindClass(id))
        ++id;
    return id;
}

QString SuggestedTableName(const QString &csvPath)
{
    return QFileInfo(csvPath).completeBaseName();
}
