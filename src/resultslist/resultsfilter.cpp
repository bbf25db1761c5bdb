/*
 * A proxy over TResultsModel that hides rows failing the criteria and sorts rows by the model's
 * SortRole values. Two texts are compared with a case-insensitive collator; anything else is
 * compared as the base class does.
 */
#include "resultslist/resultsfilter.h"

#include "base/assertion.h"
#include "resultslist/resultsmodel.h"

#include <algorithm>

TResultsFilter::TResultsFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Sorting by SortRole lets lessThan compare the model's sort keys, such as the event's place
    // in the meet, instead of the shown text.
    setSortRole(TResultsModel::SortRole);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void TResultsFilter::setSourceModel(QAbstractItemModel *model)
{
    m_results = qobject_cast<const TResultsModel *>(model);
    // Any other model leaves m_results null, and filterAcceptsRow then rejects every row.
    BSAssert(model == nullptr || m_results != nullptr, QStringLiteral("Der Filter braucht ein TResultsModel!"));
    QSortFilterProxyModel::setSourceModel(model);
}

void TResultsFilter::SetCriteria(const TResultsCriteria &criteria)
{
    // Setting equal criteria does not filter again.
    if (criteria == m_criteria)
        return;
    m_criteria = criteria;
    invalidateRowsFilter();
}

bool TResultsFilter::Accepts(const TResultsModel &model, int row, const TResultsCriteria &criteria)
{
    const TScoredResult &swim = model.Swim(row);
    if (!criteria.club.isEmpty() && swim.club != criteria.club)
        return false;
    if (criteria.gender != bssgAny && swim.gender != criteria.gender)
        return false;
    if (!criteria.event.isEmpty() && model.EventName(row) != criteria.event)
        return false;
    if (criteria.ageGroup && !(swim.age && criteria.ageGroup->Contains(*swim.age)))
        return false;
    // With onlyWithPoints set, a swim passes only when some table gave it more than 0; 0 points
    // alone hide it.
    if (criteria.onlyWithPoints
        && std::none_of(swim.points.begin(), swim.points.end(), [](const auto &points) { return points && *points > 0; }))
        return false;
    return true;
}

bool TResultsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The model is flat, so rows under a valid parent never show.
    if (sourceParent.isValid() || !m_results)
        return false;
    return Accepts(*m_results, sourceRow, m_criteria);
}

bool TResultsFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return m_collator.compare(a.toString(), b.toString()) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}
