/*
 * Reads a base-time CSV text into table sections. The record splitter gives the records; the first
 * non-blank one is the header, which maps column names to positions, and each later non-blank
 * record goes through a RowReader, which reports every fault of the row into the shared problem
 * list and gives a Row only when it added none. addRow files each good row into the group of its
 * pool, gender and ages, creating groups in the order of their first rows, and checkOverlaps then
 * compares every pair of groups. Problems from all stages gather in one list, so the caller sees
 * all of them together.
 */
#include "tablefiles/basetimescsv.h"

#include "tablefiles/basetimewords.h"
#include "tablefiles/csvrecords.h"
#include "tablefiles/filebytes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The enum order follows BaseTimesCsvColumns, so a Column indexes its own name there.
enum Column { Pool, Gender, AgeFrom, AgeTo, Event, Time, Time2, ColumnCount };
// Only these must appear in the header; the age and time2 columns may be left out and then read as
// empty fields.
constexpr Column RequiredColumns[] = {Pool, Gender, Event, Time};

QString columnName(int column)
{
    return QLatin1String(BaseTimesCsvColumns[column]);
}

QString quoted(QStringView text)
{
    return QLatin1Char('"') + text.toString() + QLatin1Char('"');
}

// Position of each column in a record; -1 for a column the header does not have.
using ColumnPositions = std::array<int, ColumnCount>;

// Reads the header row; false when a column that is needed is missing.
bool readHeader(const TCsvRecord &header, ColumnPositions *positions, TTableProblems *problems)
{
    // -1 marks a column not seen, which field() later reads as an empty string.
    positions->fill(-1);
    for (int i = 0; i < header.fields.size(); ++i) {
        // Names match without regard to case or surrounding blanks; an empty header cell is passed
        // over.
        const QString name = header.fields.at(i).trimmed().toLower();
        if (name.isEmpty())
            continue;
        int column = 0;
        while (column < ColumnCount && name != columnName(column))
            ++column;
        // An unknown or repeated column is reported but does not reject the header; for a repeated
        // column the first position stays.
        if (column == ColumnCount)
            problems->append(TableProblem(header.line, TTableMessage::UnknownColumn, {quoted(header.fields.at(i).trimmed())}));
        else if ((*positions)[column] >= 0)
            problems->append(TableProblem(header.line, TTableMessage::ColumnTwice, {quoted(name)}));
        else
            (*positions)[column] = i;
    }
    // Every missing required column is reported, not just the first, before the header is
    // rejected.
    bool complete = true;
    for (const Column column : RequiredColumns) {
        if ((*positions)[column] < 0) {
            problems->append(TableProblem(header.line, TTableMessage::MissingColumn, {quoted(columnName(column))}));
            complete = false;
        }
    }
    return complete;
}

// One row read, or the problems that keep it out.
struct Row {
    TBSSwCourse course = bsscAny;
    TBSSwGender gender = bssgAny;
    TBaseTimeAges ages;
    TBaseTimeEntry entry;
};

class RowReader
{
public:
    RowReader(const TCsvRecord &record, const TCsvRecord &header, const ColumnPositions &positions,
              TTableProblems *problems)
        : m_record(record), m_header(header), m_positions(positions), m_problems(problems)
    {
    }

    std::optional<Row> read(const TEventNames &names)
    {
        Row row;
        row.entry.line = m_record.line;
        // Whether the row is kept depends only on problems added after this count, so a row with
        // several faults reports each of them.
        const int problemsBefore = int(m_problems->size());
        // Spreadsheets end a row with empty fields where the header has none; a value there is a problem.
        for (qsizetype i = m_header.fields.size(); i < m_record.fields.size(); ++i) {
            if (!m_record.fields.at(i).trimmed().isEmpty()) {
                // Reported once per row, however many extra fields hold values, with the record's
                // and the header's field counts.
                problem(TTableMessage::ExtraFields, {int(m_record.fields.size()), int(m_header.fields.size())});
                break;
            }
        }

        // A missing or unknown pool or gender leaves bsscAny or bssgAny in the row, but the
        // problem it records makes read() drop the row.
        if (const auto course = word(Pool, &ReadPoolWord))
            row.course = *course;
        if (const auto gender = word(Gender, &ReadGenderWord))
            row.gender = *gender;

        // The lower age must be at least 0 and the upper at least 1; an empty field gives
        // BSSwAgeOpen.
        const auto from = age(AgeFrom, 0);
        const auto to = age(AgeTo, 1);
        // Reversed ages are checked only when both ends are given: 30 and 24 report AgesReversed,
        // while 30 and an empty field do not.
        if (from && to && *from >= 0 && *to >= 0 && *from > *to)
            problem(TTableMessage::AgesReversed, {*from, *to});
        if (from && to)
            row.ages = AgesOf(*from, *to);

        const QString event = field(Event);
        if (event.isEmpty())
            problem(TTableMessage::NoValue, {columnName(Event)});
        else if (const auto key = names.KeyOf(event))
            row.entry.key = *key;
        else
            problem(TTableMessage::UnknownValue, {columnName(Event), quoted(event)});

        const QString time = field(Time);
        if (time.isEmpty())
            problem(TTableMessage::NoValue, {columnName(Time)});
        else if (const auto first = ReadWrittenTime(time))
            row.entry.first = *first;
        else
            problem(TTableMessage::BadValue, {columnName(Time), quoted(time)});

        // time2 may be empty; then the second time stays 0.
        const QString time2 = field(Time2);
        if (!time2.isEmpty()) {
            if (const auto second = ReadWrittenTime(time2))
                row.entry.second = *second;
            else
                problem(TTableMessage::BadValue, {columnName(Time2), quoted(time2)});
        }
        // A second time must be longer than the first: 58300 ms first and 55000 ms second report
        // TimesReversed, and so do two equal times.
        if (row.entry.first > 0 && row.entry.second > 0 && row.entry.second <= row.entry.first)
            problem(TTableMessage::TimesReversed,
                    {BSSwTimeToStr(row.entry.second, false), BSSwTimeToStr(row.entry.first, false)});

        if (m_problems->size() > problemsBefore)
            return std::nullopt;
        return row;
    }

private:
    QString field(Column column) const
    {
        const int position = m_positions[column];
        // QList::value gives an empty string for a position past the record's end, so a short row
        // reads its missing fields as empty.
        return position >= 0 ? m_record.fields.value(position).trimmed() : QString();
    }

    void problem(TTableMessage message, const QVariantList &args = {})
    {
        m_problems->append(TableProblem(m_record.line, message, args));
    }

    // Reads a required pool or gender word with the given parser: an empty field reports NoValue
    // and an unreadable word UnknownValue, and both give nothing.
    template<class T>
    std::optional<T> word(Column column, std::optional<T> (*read)(QStringView))
    {
        const QString text = field(column);
        if (text.isEmpty()) {
            problem(TTableMessage::NoValue, {columnName(column)});
            return std::nullopt;
        }
        const std::optional<T> value = read(text);
        if (!value)
            problem(TTableMessage::UnknownValue, {columnName(column), quoted(text)});
        return value;
    }

    // An age of at least `lowest`; -1 for an empty field; nothing when it does not read.
    std::optional<int32_t> age(Column column, int32_t lowest)
    {
        const QString text = field(column);
        if (text.isEmpty())
            return BSSwAgeOpen;
        const auto value = ReadAgeWord(text);
        if (!value || *value < lowest) {
            problem(TTableMessage::BadValue, {columnName(column), quoted(text)});
            return std::nullopt;
        }
        return value;
    }

    const TCsvRecord &m_record;
    const TCsvRecord &m_header;
    const ColumnPositions &m_positions;
    TTableProblems *m_problems;
};

// Puts the row into the group of its pool, gender and ages; an event given twice with different times
// is a problem.
void addRow(const Row &row, TBaseTimeList *list, TTableProblems *problems)
{
    // A group that holds only the scope, for SameSection to compare against.
    TBaseTimeGroup wanted;
    wanted.course = row.course;
    wanted.gender = row.gender;
    wanted.ages = row.ages;
    auto group = std::find_if(list->begin(), list->end(),
                              [&wanted](const TBaseTimeGroup &g) { return g.SameSection(wanted); });
    if (group == list->end()) {
        // A new group takes the line of its first row, which the overlap messages later name.
        wanted.line = row.entry.line;
        list->push_back(std::move(wanted));
        group = list->end() - 1;
    }
    // A repeated event with the same times is dropped without a message; different times report
    // EventTwice with the earlier entry's line, and the earlier entry stays.
    for (const TBaseTimeEntry &entry : group->entries) {
        if (entry.key != row.entry.key)
            continue;
        if (entry.first != row.entry.first || entry.second != row.entry.second)
            problems->append(TableProblem(row.entry.line, TTableMessage::EventTwice,
                                          {row.entry.key, group->Description(), entry.line}));
        return;
    }
    group->entries.push_back(row.entry);
}

// Two sections of one pool and gender whose ages overlap: the table would use only the first of them for
// the ages they share. A section for every pool or every gender that comes first hides the ages of a
// later one the same way.
void checkOverlaps(const TBaseTimeList &list, TTableProblems *problems)
{
    // Each later group is compared with every earlier one, and each problem is reported at the
    // later group's line.
    for (size_t later = 1; later < list.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const TBaseTimeGroup &a = list[earlier];
            const TBaseTimeGroup &b = list[later];
            // With the same pool and gender any shared age is an overlap; otherwise HidesAgesOf
            // decides whether an earlier section for every pool or every gender takes the later
            // one's ages.
            if (a.course == b.course && a.gender == b.gender) {
                if (a.ages.Overlaps(b.ages))
                    problems->append(
                        TableProblem(b.line, TTableMessage::AgesOverlap, {b.Description(), a.Description(), a.line}));
            } else if (HidesAgesOf(a.Scope(), b.Scope())) {
                problems->append(TableProblem(b.line, TTableMessage::SectionHidden,
                                              {a.Description(), a.line, b.Description(), b.Description()}));
            }
        }
    }
}

} // namespace

TBaseTimesCsv ReadBaseTimesCsv(QStringView text, const TEventNames &names)
{
    TBaseTimesCsv result;
    const TCsvRecords records = SplitCsv(text);
    result.problems = records.problems;
    auto record = records.records.begin();
    // Leading blank records are skipped; the first non-blank record is the header.
    while (record != records.records.end() && record->IsBlank())
        ++record;
    if (record == records.records.end()) {
        result.problems.append(TableProblem(0, TTableMessage::NoHeaderRow));
        return result;
    }
    ColumnPositions positions;
    const TCsvRecord &header = *record;
    // With a required column missing no row is read, so only the splitter's and the header's
    // problems come back.
    if (!readHeader(header, &positions, &result.problems))
        return result;
    for (++record; record != records.records.end(); ++record) {
        if (record->IsBlank())
            continue;
        if (const auto row = RowReader(*record, header, positions, &result.problems).read(names))
            addRow(*row, &result.list, &result.problems);
    }
    // The check runs over the rows that read well, also when other rows had problems.
    checkOverlaps(result.list, &result.problems);
    // NoBaseTimes is added only when no other problem explains an empty list, such as a header
    // without rows.
    if (result.list.empty() && result.problems.isEmpty())
        result.problems.append(TableProblem(0, TTableMessage::NoBaseTimes));
    return result;
}

TBaseTimesCsv ReadBaseTimesCsvBytes(const QByteArray &bytes, const TEventNames &names)
{
    return ReadBaseTimesCsv(DecodeCsvBytes(bytes), names);
}

TBaseTimesCsv ReadBaseTimesCsvFile(const QString &path, const TEventNames &names)
{
    TBaseTimesCsv result;
    // When the file cannot be read, the problem ReadUserFileBytes records comes back with an empty
    // list.
    if (const std::optional<QByteArray> bytes = ReadUserFileBytes(path, &result.problems))
        return ReadBaseTimesCsvBytes(*bytes, names);
    return result;
}
