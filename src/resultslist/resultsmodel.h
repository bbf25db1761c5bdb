#pragma once

#include "results/resultevent.h"
#include "results/scoredresult.h"
#include "results/scoringtable.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

// The scored swims of a result file as a table for a list view, without widgets: one row per swim, the
// swim's columns, then one points column per table scored with. The points column of the table the file's
// own points come from (FindFilePointsTable) marks the swims whose points differ from the file's: its
// text carries "≠", its tool tip the file's points, and PointsDifferRole is true.
//
// Every cell has a SortRole value that sorts it as a coach expects: events in the meet's order, numbers
// as numbers, a missing time or missing points after every present one.
class TResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn {
        colEvent,
        colDate,
        colCourse,
        colGender,
        colName,
        colBirthYear,
        colClub,
        colAge,
        colTime,
        colStatus,
        colFilePoints,
        FixedColumnCount,
    };
    enum TRole {
        SortRole = Qt::UserRole + 1,
        // True in a points column where the file's own points differ from this table's.
        PointsDifferRole,
    };

    explicit TResultsModel(QObject *parent = nullptr);

    // Replaces the list: the tables scored with (their names title the points columns), the swims, and
    // the words the events are named in.
    void SetResults(std::vector<TScoringTable> tables, std::vector<TScoredResult> swims,
                    const TEventWords &words = EnglishEventWords());
    void Clear();

    const std::vector<TScoringTable> &Tables() const { return m_tables; }
    const std::vector<TScoredResult> &Swims() const { return m_swims; }
    const TScoredResult &Swim(int row) const { return m_swims.at(size_t(row)); }
    // The event's name as the list shows it ("100m Freestyle"), per row.
    const QString &EventName(int row) const { return m_eventNames.at(size_t(row)); }
    // The table whose points the file carries; nothing when none of them.
    std::optional<size_t> FilePointsTable() const { return m_fileTable; }
    // The points column of table t.
    static int PointsColumn(size_t table) { return FixedColumnCount + int(table); }

    // What the filters offer: the clubs (sorted, without regard to case), the event names in the meet's
    // order, and the ages present.
    QStringList Clubs() const;
    QStringList EventNames() const;
    std::vector<int> Ages() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const TScoredResult &swim, int row, int column) const;
    QVariant sortValue(const TScoredResult &swim, int row, int column) const;

    std::vector<TScoringTable> m_tables;
    std::vector<TScoredResult> m_swims;
    std::vector<QString> m_eventNames;
    std::vector<int> m_eventOrder; // per row: the place of its event in the meet's order
    std::optional<size_t> m_fileTable;
};

// The name a list shows for the swimmer: "Last, First"; a relay's own name, else its club's.
QString ResultsSwimmerName(const TScoredResult &swim);
