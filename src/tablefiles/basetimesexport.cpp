/*
 * Turns a point table's text into a base-time list and writes such a list as CSV.
 * BaseTimesOfTableText walks the sections in file order, takes the scope of each from its name
 * through TBaseTimeTable, and keeps the events whose values begin with a valid time, adding a
 * message to leftOut for each section or line it drops. BaseTimesCsvText writes a list in the
 * column order of BaseTimesCsvColumns, which the CSV reader also uses.
 */
#include "tablefiles/basetimesexport.h"

#include "base/initext.h"
#include "points/basetimetable.h"
#include "points/pointtableclass.h"
#include "tablefiles/basetimescsv.h"
#include "tablefiles/basetimewords.h"
#include "tablefiles/eventkeys.h"
#include "tablefiles/wholefile_p.h"

#include <algorithm>

namespace {

// The first two blank-separated words of a value, as a point table reads them.
std::pair<QStringView, QStringView> timeWords(QStringView value)
{
    // The two views are filled in turn; when the value has only one word, the second is an empty
    // view at the value's end.
    QStringView words[2];
    qsizetype i = 0;
    for (QStringView &word : words) {
        while (i < value.size() && value.at(i).isSpace())
            ++i;
        const qsizetype start = i;
        while (i < value.size() && !value.at(i).isSpace())
            ++i;
        // For " 58.30  1:02.00 x" this gives "58.30", then "1:02.00"; the rest is ignored.
        word = value.sliced(start, i - start);
    }
    return {words[0], words[1]};
}

TBSSwTime validOrZero(TBSSwTime time)
{
    // A time that is not valid counts as no time.
    return BSSwIsValidTime(time) ? time : 0;
}

QString ageText(int32_t age)
{
    return age == BSSwAgeOpen ? QString() : QString::number(age);
}

} // namespace

TBaseTimesOfTable BaseTimesOfTableText(const QString &text)
{
    TBaseTimesOfTable result;
    const TBSIniText ini = TBSIniText::parse(text);
    const QStringList names = ini.sectionNamesInFileOrder();
    std::vector<TBaseTimeGroup> seen; // every section read so far, without its lines
    // The first section is the header position and gives no base times.
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QString sectionName = names.at(i);
        // The section name alone gives the pool, gender and ages.
        const TBaseTimeTable section(sectionName);
        TBaseTimeGroup group;
        group.course = section.Course();
        group.gender = section.Gender();
        group.ages = {section.AgeRange()->MinAge(), section.AgeRange()->MaxAge()};
        // A section with the same scope as any earlier one, kept or left out, is dropped, since
        // the table answers from the first of them.
        const bool shadowed = std::any_of(seen.begin(), seen.end(),
                                          [&group](const TBaseTimeGroup &g) { return g.SameSection(group); });
        seen.push_back(group);
        if (shadowed) {
            result.leftOut.append({0, QStringLiteral("[%1] is left out: it is never used, an earlier section holds for "
                                                     "the same pool, gender and ages")
                                          .arg(sectionName)});
            continue;
        }
        // Entries are taken by the section's index i, the same index as its name in names.
        for (const TBSIniText::EntryView &line : ini.entryViewsInFileOrder(i)) {
            const auto [firstWord, secondWord] = timeWords(line.second);
            TBaseTimeEntry entry;
            entry.first = validOrZero(BSSwStrToTime(firstWord));
            entry.second = validOrZero(BSSwStrToTime(secondWord));
            // A line whose value has no valid time in either word is passed over without a
            // message.
            if (entry.first == 0 && entry.second == 0)
                continue;
            const auto key = ReadEventKey(line.first);
            if (!key) {
                result.leftOut.append({0, QStringLiteral("%1 of [%2] is left out: it is not an event key")
                                              .arg(line.first.toString(), sectionName)});
                continue;
            }
            // A second time alone cannot become a row, since the CSV reader needs the first
            // column.
            if (entry.first == 0) {
                result.leftOut.append({0, QStringLiteral("%1 of [%2] is left out: it has a second time but no first")
                                              .arg(*key, sectionName)});
                continue;
            }
            entry.key = *key;
            group.entries.push_back(entry);
        }
        // A section whose lines all dropped out is reported once and not added to the list.
        if (group.entries.empty()) {
            result.leftOut.append({0, QStringLiteral("[%1] is left out: it holds no base times").arg(sectionName)});
            continue;
        }
        result.list.push_back(std::move(group));
    }
    return result;
}

TBaseTimesOfTable BaseTimesOfTable(const TBSSwPointTableClass &cls)
{
    // Only tables built on base times carry a table text; any other class gives an empty list with
    // nothing in leftOut.
    if (const auto *texts = dynamic_cast<const TBSSwBaseTimesPointTableClass *>(&cls))
        return BaseTimesOfTableText(texts->TableText());
    return {};
}

QString BaseTimesCsvText(const TBaseTimeList &list)
{
    // The time2 column is written only when some entry anywhere has a second time; then every row
    // gets that field, also where the second time is 0.
    const bool twoColumns = std::any_of(list.begin(), list.end(), [](const TBaseTimeGroup &group) {
        return std::any_of(group.entries.begin(), group.entries.end(),
                           [](const TBaseTimeEntry &entry) { return entry.second > 0; });
    });
    QStringList columns;
    for (const char *column : BaseTimesCsvColumns)
        columns << QLatin1String(column);
    // time2 is the last column, so removing the last name drops exactly it.
    if (!twoColumns)
        columns.removeLast();
    QString text = columns.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const TBaseTimeGroup &group : list) {
        // An open age end becomes an empty field, which ReadBaseTimesCsv reads back as
        // BSSwAgeOpen.
        const QString sectionFields = QStringList{PoolWord(group.course), GenderWord(group.gender),
                                                  ageText(group.ages.minAge), ageText(group.ages.maxAge)}
                                          .join(QLatin1Char(','));
        for (const TBaseTimeEntry &entry : group.entries) {
            text += sectionFields + QLatin1Char(',') + entry.key + QLatin1Char(',') + BSSwTimeToStr(entry.first, false);
            if (twoColumns)
                text += QLatin1Char(',') + BSSwTimeToStr(entry.second, false);
            text += QLatin1Char('\n');
        }
    }
    return text;
}

bool WriteBaseTimesCsvFile(const TBaseTimeList &list, const QString &csvPath, TTableProblem *error)
{
    // The text is written as UTF-8.
    return WriteTableFileWhole(csvPath, BaseTimesCsvText(list).toUtf8(), error);
}
