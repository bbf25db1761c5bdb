/*
 * Feeds fuzz bytes to the base-times CSV reader and aborts when a promised property fails. Each
 * input is read twice: once as it is, and once below one of three header rows picked by its first
 * byte. Each read goes through readAndCheck. That checks the problem lines; then, for a usable
 * list, it passes the list through the table text writer, the checker, the table reader and the
 * exporter, and ends with a CSV round trip back to the same list. The event names are built once
 * and shared by every call.
 */
#include "basetimescsvfuzzbody.h"

#include "points/tabletext.h"
#include "tablefiles/basetimescsv.h"
#include "tablefiles/basetimesexport.h"
#include "tablefiles/tablecheck.h"
#include "tablefiles/tabletextwriter.h"

#include "tablefilesfixture.h"

#include <QByteArray>

#include <cstdlib>

namespace {

// Ends with std::abort, so a broken promise stops the run as a crash that the fuzzer records.
void require(bool promise)
{
    if (!promise)
        std::abort();
}

// Compares sections and entries position by position, so the same times in another order count as
// different. Entry lines are left out of the comparison, since a re-read CSV puts rows on other
// lines.
bool sameList(const TBaseTimeList &a, const TBaseTimeList &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].SameSection(b[i]) || a[i].entries.size() != b[i].entries.size())
            return false;
        for (size_t j = 0; j < a[i].entries.size(); ++j) {
            const TBaseTimeEntry &x = a[i].entries[j];
            const TBaseTimeEntry &y = b[i].entries[j];
            if (x.key != y.key || x.first != y.first || x.second != y.second)
                return false;
        }
    }
    return true;
}

void readAndCheck(const QByteArray &bytes, const TEventNames &names)
{
    const TBaseTimesCsv csv = ReadBaseTimesCsvBytes(bytes, names);
    // Counts LF and CR separately, so a CR LF pair counts twice. The result is an upper bound on
    // the lines for any line-end style, plus one for a last line without an end. For example,
    // "a\r\nb" gives 3, where the text has 2 lines.
    const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
    for (const TTableProblem &problem : csv.problems)
        require(problem.line >= 0 && problem.line <= lines && !problem.message.isEmpty());
    if (!csv.Usable())
        return;
    require(!csv.list.empty());

    TTableHeader header;
    header.id = 1;
    header.name = QStringLiteral("Fuzz");
    header.formula = bsfRudolph;
    const QString text = TableTextOf(header, csv.list);
    const TTableCheck check = CheckTableText(text);
    require(check.Usable());
    require(check.BaseTimeCount() == BaseTimeCount(csv.list));

    const TBSSwTableContents contents = ReadTableText(text);
    // The table text holds a header section ahead of the base-time sections, hence the +1 here and
    // the i + 1 below.
    require(contents.Sections.size() == csv.list.size() + 1);
    for (size_t i = 0; i < csv.list.size(); ++i)
        require(contents.Sections[i + 1].TimeCount(TBaseTimeTable::FirstColumn) == int(csv.list[i].entries.size()));

    const TBaseTimesOfTable exported = BaseTimesOfTableText(text);
    require(exported.leftOut.isEmpty());
    require(sameList(exported.list, csv.list));
    const TBaseTimesCsv again = ReadBaseTimesCsv(BaseTimesCsvText(exported.list), names);
    require(again.Usable());
    require(sameList(again.list, csv.list));
}

} // namespace

void FuzzBaseTimesCsv(const uint8_t *data, size_t size)
{
    static const TEventNames names = EnglishEventNames();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readAndCheck(bytes, names);
    // Below a header row, so that random rows get read as rows; the first byte picks the separator.
    static const char *const headers[] = {"pool,gender,age_from,age_to,event,time,time2\n",
                                          "pool;gender;age_from;age_to;event;time;time2\r\n",
                                          "event\tpool\ttime\tgender\ttime2\tage_to\tage_from\n"};
    // Empty input uses the comma header.
    const int choice = size > 0 ? data[0] % 3 : 0;
    readAndCheck(QByteArray(headers[choice]) + bytes, names);
}
