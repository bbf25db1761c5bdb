#include "results/scoringtable.h"

#include "points/controller.h"
#include "points/tablefolders.h"

#include <QFileInfo>
#include <QSet>

namespace {

QString tableName(const TBSSwPointTableClass &cls)
{
    return (cls.Name() + QLatin1Char(' ') + cls.Version()).trimmed();
}

// The table's short name without a pool ("WA @POOL 2026" gives "WA 2026"); its name when it has none.
QString shortName(const TBSSwPointTableClassRef &cls)
{
    const QString text = cls->Create()->ShortName().simplified();
    return text.isEmpty() ? tableName(*cls) : text;
}

TScoringTable scoringTable(const QString &label, const TBSSwPointTableClassRef &cls)
{
    return TScoringTable{label, tableName(*cls), shortName(cls), cls};
}

} // namespace

BSRef<IBSSwPoints> TScoringTable::Open(TBSSwCourse course) const
{
    BSRef<IBSSwPoints> table = cls ? cls->Create() : BSNew<TBSSwPointTable>();
    table->SetCourse(course);
    return table;
}

std::optional<TScoringTable> OpenScoringTable(const TBSSwPointTableController &tables, int32_t id)
{
    const TBSSwPointTableClassRef cls = tables.FindClass(id);
    if (!cls)
        return std::nullopt;
    return scoringTable(QString::number(id), cls);
}

std::optional<TScoringTable> OpenScoringTableFile(const QString &path, QString *error)
{
    const TBSSwPointTableClassRef cls = LoadTableFile(path, error);
    if (!cls)
        return std::nullopt;
    const QString label = cls->ID() > 0 ? QString::number(cls->ID()) : QFileInfo(path).completeBaseName();
    return scoringTable(label, cls);
}

void MakeScoringLabelsUnique(std::vector<TScoringTable> &tables)
{
    QSet<QString> taken;
    for (TScoringTable &table : tables) {
        const QString base = table.label;
        for (int n = 2; taken.contains(table.label); ++n)
            table.label = base + QLatin1Char('_') + QString::number(n);
        taken.insert(table.label);
    }
}
