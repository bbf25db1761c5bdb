/*
 * Presents scored swims as a flat table: fixed columns for the swim, then one points column per
 * scoring table. SetResults replaces the swims and works out, per row, the event name and the
 * event's place in the meet's order. It also finds, once, the table whose points match the file's.
 * display(), sortValue() and data() read these per role, and Clubs(), EventNames() and Ages() give
 * the choices a filter offers.
 */
#include "resultslist/resultsmodel.h"

#include "i18n/bsformat.h"
#include "resultslist/filepointstable.h"
#include "resultslist/resultstexts.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Missing dates, numbers, years, ages and times take the largest value, so they sort after every
// present one in ascending order.
constexpr qint64 kMissing = std::numeric_limits<qint64>::max();

QVariant numberOrEmpty(const std::optional<int> &value)
{
    // A missing value shows as an empty text, not a null variant.
    return value ? QVariant(*value) : QVariant(QString());
}

// Missing points sort below 0 points.
qint64 pointsKey(const std::optional<int32_t> &points)
{
    return points ? qint64(*points) : -1;
}

} // namespace

QString ResultsSwimmerName(const TScoredResult &swim)
{
    // A relay shows its own name, else its club's name.
    if (swim.relay)
        return swim.lastName.isEmpty() ? swim.club : swim.lastName;
    if (swim.firstName.isEmpty())
        return swim.lastName;
    return swim.lastName + QStringLiteral(", ") + swim.firstName;
}

TResultsModel::TResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TResultsModel::SetResults(std::vector<TScoringTable> tables, std::vector<TScoredResult> swims,
                               const TEventWords &words)
{
    // The reset brackets every derived vector, so views read all rows and columns again.
    beginResetModel();
    m_tables = std::move(tables);
    m_swims = std::move(swims);
    // The file's table is found once per load; only that table's points are marked.
    m_fileTable = FindFilePointsTable(m_swims, m_tables.size());
    m_eventNames.clear();
    m_eventNames.reserve(m_swims.size());
    for (const TScoredResult &swim : m_swims)
        m_eventNames.push_back(ScoredEventName(swim, words));

    // The meet's order of events: by the session's date, then the number as a number, then its text.
    using Key = std::tuple<qint64, qint64, QString, QString>;
    QHash<QString, Key> keys;
    for (const TScoredResult &swim : m_swims) {
        bool numeric = false;
        const qint64 number = swim.eventNumber.toLongLong(&numeric);
        // Each key ends with the event id, so every event gets its own place. A number that is not
        // a plain integer ("5A") takes the missing value and sorts after numeric ones by its text.
        // For events "3" and "10" on one date, 3 < 10 puts "3" first, although "10" < "3" as text.
        keys.insert(swim.eventId, Key{swim.sessionDate.isValid() ? swim.sessionDate.toJulianDay() : kMissing,
                                      numeric ? number : kMissing, swim.eventNumber, swim.eventId});
    }
    std::vector<Key> order(keys.cbegin(), keys.cend());
    std::sort(order.begin(), order.end());
    QHash<QString, int> place;
    for (size_t i = 0; i < order.size(); ++i)
        place.insert(std::get<3>(order[i]), int(i));
    m_eventOrder.clear();
    m_eventOrder.reserve(m_swims.size());
    for (const TScoredResult &swim : m_swims)
        m_eventOrder.push_back(place.value(swim.eventId));
    endResetModel();
}

void TResultsModel::Clear()
{
    SetResults({}, {});
}

QStringList TResultsModel::Clubs() const
{
    QStringList clubs;
    QSet<QString> seen;
    for (const TScoredResult &swim : m_swims)
        if (!swim.club.isEmpty() && !seen.contains(swim.club)) {
            seen.insert(swim.club);
            clubs << swim.club;
        }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(clubs.begin(), clubs.end(), [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return clubs;
}

QStringList TResultsModel::EventNames() const
{
    // Each name at the place of its first event in the meet's order.
    QHash<QString, int> first;
    for (size_t row = 0; row < m_swims.size(); ++row) {
        const QString &name = m_eventNames[row];
        if (name.isEmpty())
            continue;
        const auto found = first.find(name);
        if (found == first.end())
            first.insert(name, m_eventOrder[row]);
        else
            *found = std::min(*found, m_eventOrder[row]);
    }
    QStringList names = first.keys();
    std::sort(names.begin(), names.end(), [&first](const QString &a, const QString &b) {
        // Names with the same place are ordered by their text.
        return std::make_pair(first.value(a), a) < std::make_pair(first.value(b), b);
    });
    return names;
}

std::vector<int> TResultsModel::Ages() const
{
    std::vector<int> ages;
    for (const TScoredResult &swim : m_swims)
        if (swim.age)
            ages.push_back(*swim.age);
    // Ages are sorted and made unique. Swims without an age, relays among them, add none.
    std::sort(ages.begin(), ages.end());
    ages.erase(std::unique(ages.begin(), ages.end()), ages.end());
    return ages;
}

int TResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_swims.size());
}

int TResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FixedColumnCount + int(m_tables.size());
}

QVariant TResultsModel::display(const TScoredResult &swim, int row, int column) const
{
    switch (column) {
    case colEvent:
        // An event with a number shows as the number, a middle dot and the name; without a number,
        // the name alone.
        return swim.eventNumber.isEmpty() ? m_eventNames[size_t(row)]
                                          : swim.eventNumber + QStringLiteral(" · ") + m_eventNames[size_t(row)];
    case colDate:
        return swim.sessionDate.isValid() ? QLocale().toString(swim.sessionDate, QLocale::ShortFormat) : QString();
    case colCourse:
        return swim.course;
    case colGender:
        return ResultsGenderName(swim.gender);
    case colName:
        return ResultsSwimmerName(swim);
    case colBirthYear:
        return numberOrEmpty(swim.birthYear);
    case colClub:
        return swim.club;
    case colAge:
        return numberOrEmpty(swim.age);
    case colTime:
        return swim.timeText;
    case colStatus:
        return swim.status;
    case colFilePoints:
        return numberOrEmpty(swim.filePoints);
    default: {
        // Columns past the fixed ones map to tables by offset: column FixedColumnCount is table 0.
        const size_t table = size_t(column - FixedColumnCount);
        const auto &points = swim.points.at(table);
        if (!points)
            return QString();
        const bool marked = m_fileTable == table && FilePointsDiffer(swim, table);
        // A differing points cell becomes text with a trailing "≠"; the others stay numbers.
        return marked ? QString::number(*points) + QStringLiteral(" ≠") : QVariant(*points);
    }
    }
}

QVariant TResultsModel::sortValue(const TScoredResult &swim, int row, int column) const
{
    switch (column) {
    case colEvent:
        // The event column sorts by the meet's order of events, not by the shown name.
        return m_eventOrder[size_t(row)];
    case colDate:
        return swim.sessionDate.isValid() ? swim.sessionDate.toJulianDay() : kMissing;
    case colGender:
        return int(swim.gender);
    case colBirthYear:
        return swim.birthYear ? qint64(*swim.birthYear) : kMissing;
    case colAge:
        return swim.age ? qint64(*swim.age) : kMissing;
    case colTime:
        return BSSwIsValidTime(swim.time) ? qint64(swim.time) : kMissing;
    case colFilePoints:
        return pointsKey(swim.filePoints);
    case colCourse:
    case colName:
    case colClub:
    case colStatus:
        // Text columns sort by their shown text, which the filter compares with its collator.
        return display(swim, row, column);
    default:
        return pointsKey(swim.points.at(size_t(column - FixedColumnCount)));
    }
}

QVariant TResultsModel::data(const QModelIndex &index, int role) const
{
    // An index outside the current rows or columns gets an empty variant.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const TScoredResult &swim = m_swims[size_t(index.row())];
    const int column = index.column();
    const bool pointsColumn = column >= FixedColumnCount;
    const size_t table = size_t(column - FixedColumnCount);
    // A cell is flagged only in the column of the table that matches the file's points, and only
    // where that swim's points differ from the file's.
    const bool differs = pointsColumn && m_fileTable == table && FilePointsDiffer(swim, table);
    switch (role) {
    case Qt::DisplayRole:
        return display(swim, index.row(), column);
    case SortRole:
        return sortValue(swim, index.row(), column);
    case PointsDifferRole:
        return differs;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (differs)
            return BSFormatText(ResultsText("FileDiffers"), {*swim.filePoints});
        return {};
    case Qt::TextAlignmentRole:
        if (pointsColumn || column == colBirthYear || column == colAge || column == colTime || column == colFilePoints)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool pointsColumn = section >= FixedColumnCount;
    const TScoringTable *table = pointsColumn ? &m_tables[size_t(section - FixedColumnCount)] : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        // Points columns take their header texts from their table; fixed columns take the
        // translated column names by section.
        return table ? table->shortName : ResultsText("Columns", section);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return table ? table->name : QVariant();
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}
