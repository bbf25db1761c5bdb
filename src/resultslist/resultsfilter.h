#pragma once

#include "domain/swimcodes.h"
#include "resultslist/agegroups.h"

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

#include <optional>

class TResultsModel;

// What a results list shows: every criterion left empty lets every swim through.
struct TResultsCriteria {
    QString club;                        // the club's name exactly as the file writes it
    TBSSwGender gender = bssgAny;        // the swim's gender: the event's, else the swimmer's
    QString event;                       // the event's name as the list shows it ("100m Freestyle")
    std::optional<TAgeGroup> ageGroup;   // swims without an age (relays) fall outside every group
    bool onlyWithPoints = false;         // points above 0 under at least one table

    bool operator==(const TResultsCriteria &other) const = default;
};

// Filters and sorts the rows of a TResultsModel: a row shows when it meets every criterion; columns sort
// by the model's SortRole, texts without regard to case and as the locale orders them.
class TResultsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TResultsFilter(QObject *parent = nullptr);

    // The model must be a TResultsModel.
    void setSourceModel(QAbstractItemModel *model) override;

    const TResultsCriteria &Criteria() const { return m_criteria; }
    void SetCriteria(const TResultsCriteria &criteria);

    // Whether a swim of the model meets the criteria.
    static bool Accepts(const TResultsModel &model, int row, const TResultsCriteria &criteria);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const TResultsModel *m_results = nullptr;
    QCollator m_collator; // texts as the locale orders them, without regard to case
    TResultsCriteria m_criteria;
};
