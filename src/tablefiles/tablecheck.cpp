/*
 * Checks a table text the way a user reads it and collects what the point tables would pass over
 * or read otherwise, as problems and notes in a TTableCheck. CheckTableText runs a Checker over a
 * fresh TTableCheck. The Checker scans the text into sections, reads the [Header] wherever it is,
 * flags repeated section names, and reads each section after the first that is not a header, entry
 * by entry. It then compares the sections pairwise for overlapping or hidden ages. The formula
 * read from the header decides the RUDOLPH check on second times, so the header must be read
 * before any section. TableCheckReport turns the result into English lines.
 */
#include "tablefiles/tablecheck.h"

#include "points/basetimetable.h"
#include "points/formulas.h"
#include "points/tabletext.h"
#include "tablefiles/basetimewords.h"
#include "tablefiles/eventkeys.h"
#include "tablefiles/filebytes.h"
#include "tablefiles/tabletextlines_p.h"
#include "tablefiles/tabletextwriter.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// "1 section", "3 sections".
QString counted(qsizetype count, const char *one, const char *many)
{
    // The count goes before the word, and only exactly 1 takes the singular: 0 gives "0 sections",
    // 1 gives "1 section".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

bool isHeader(const QString &name)
{
    // Case does not matter, so "[header]" and "[HEADER]" are both the header.
    return name.compare(QLatin1String("Header"), Qt::CaseInsensitive) == 0;
}

// Each key of the section once, with the line and value that count (the last), in order of first
// appearance; a key given again with another value is a problem.
std::vector<TScannedEntry> lastEntries(const TScannedSection &section, TTableProblems *problems)
{
    std::vector<TScannedEntry> entries;
    QHash<QString, size_t> positions;
    for (const TScannedEntry &entry : section.entries) {
        const QString folded = entry.key.toCaseFolded();
        const auto found = positions.constFind(folded);
        if (found == positions.constEnd()) {
            positions.insert(folded, entries.size());
            entries.push_back(entry);
            continue;
        }
        // No push_back happens while this reference is in use, so it stays valid.
        TScannedEntry &earlier = entries[*found];
        // The same value given again is no problem, but it still moves the entry's line to the
        // later one.
        if (earlier.value != entry.value)
            problems->append({entry.line, QStringLiteral("%1 appears again in [%2] with another value (first on line %3): "
                                                         "the last one counts")
                                              .arg(entry.key, section.name)
                                              .arg(earlier.line)});
        earlier.line = entry.line;
        earlier.value = entry.value;
    }
    return entries;
}

// Fills the TTableCheck it is given and keeps the state that the header and the sections share:
// the formula and the count of second times over all sections. run appends to the check without
// clearing it, so each check needs its own Checker.
class Checker
{
public:
    explicit Checker(TTableCheck *check) : m_check(check) {}

    void run(const QString &text)
    {
        // Lines before the first section are reported even when the text has no section at all.
        const TScannedTableText scanned = ScanTableText(text);
        for (const int line : scanned.linesBeforeSections)
            problem(line, QStringLiteral("the line comes before the first section and is not read"));
        // With no section, nothing else is checked: no header notes and no base-time count.
        if (scanned.sections.empty()) {
            problem(0, QStringLiteral("the text has no sections: no [Header] and no base times"));
            return;
        }
        // The header is searched for among all sections, so a [Header] that does not come first is
        // still read, although the first section is reported too.
        readHeader(scanned);
        checkSectionNames(scanned);
        const TScannedSection &first = scanned.sections.front();
        if (!isHeader(first.name))
            problem(first.line, QStringLiteral("[%1] comes first, where [Header] belongs: its lines give no base times")
                                    .arg(first.name));
        // Starting at 1 skips the first section whatever its name; this is why a non-header first
        // section gives no base times. Later [Header] sections are skipped as well.
        for (size_t i = 1; i < scanned.sections.size(); ++i)
            if (!isHeader(scanned.sections[i].name))
                readSection(scanned.sections[i]);
        checkOverlaps();
        if (m_check->BaseTimeCount() == 0)
            problem(0, QStringLiteral("the table holds no base times: every time gets 0 points"));
        // Pluralised by hand: 1 gives "1 line has a second time", 3 gives "3 lines have a second
        // time".
        if (m_secondTimes > 0 && m_formula != bsfRudolph)
            note(0, QStringLiteral("%1 a second time, which only RUDOLPH tables use")
                        .arg(m_secondTimes == 1 ? QStringLiteral("1 line has") : QStringLiteral("%1 lines have").arg(m_secondTimes)));
    }

private:
    void problem(int line, const QString &message) { m_check->problems.append({line, message}); }
    void note(int line, const QString &message) { m_check->notes.append({line, message}); }

    void readHeader(const TScannedTableText &scanned)
    {
        // Only the first [Header] is read; a second one is reported by checkSectionNames.
        const auto header = std::find_if(scanned.sections.begin(), scanned.sections.end(),
                                          [](const TScannedSection &s) { return isHeader(s.name); });
        // Set before anything else, so a header without a Formula key, or no header at all,
        // reports CUBED.
        m_check->formula = BSSwFormulaKeyword(bsfCubed);
        if (header == scanned.sections.end()) {
            note(0, QStringLiteral("there is no [Header]: the table has no name and computes with CUBED"));
            note(0, QStringLiteral("the header has no ID: the table folders pass over a file without one"));
            return;
        }
        bool hasId = false;
        for (const TScannedEntry &entry : lastEntries(*header, &m_check->problems)) {
            // Lower-cased for the comparisons below. lastEntries has already merged keys that
            // differ only in case.
            const QString key = entry.key.toLower();
            if (key == QLatin1String("name")) {
                m_check->name = entry.value;
            } else if (key == QLatin1String("version")) {
                m_check->version = entry.value;
            } else if (key == QLatin1String("shortnameversion")) {
            } else if (key == QLatin1String("formula")) {
                // m_formula takes whatever BSSwFormulaFromKeyword gives; the note depends only on
                // ReadFormulaKeyword rejecting the word.
                m_formula = BSSwFormulaFromKeyword(entry.value);
                m_check->formula = BSSwFormulaKeyword(m_formula);
                if (!ReadFormulaKeyword(entry.value))
                    note(entry.line, QStringLiteral("Formula=%1 names no formula: the table computes with CUBED").arg(entry.value));
            } else if (key == QLatin1String("usemenformixed")) {
                // A value that reads as a boolean gives the same answer with either default.
                // Different answers mean the default was used, so the word was neither True nor
                // False.
                if (ReadTableBoolean(entry.value, false) != ReadTableBoolean(entry.value, true))
                    note(entry.line, QStringLiteral("UseMenForMixed=%1 is neither True nor False: it counts as False").arg(entry.value));
            } else if (key == QLatin1String("id")) {
                hasId = true;
                bool ok = false;
                // Base 10 only. "0", "-5" and 2147483648 all fall outside 1..INT32_MAX and leave
                // id at 0 with a problem.
                const qlonglong id = entry.value.toLongLong(&ok, 10);
                m_check->id = ok && id >= 1 && id <= std::numeric_limits<int32_t>::max() ? int32_t(id) : 0;
                if (m_check->id == 0)
                    problem(entry.line, QStringLiteral("ID=%1 is not a whole number from 1 to %2")
                                            .arg(entry.value)
                                            .arg(std::numeric_limits<int32_t>::max()));
            } else {
                note(entry.line, QStringLiteral("the header key %1 is not read").arg(entry.key));
            }
        }
        // hasId is set for any ID key, so an ID that does not read gives the problem above, not
        // this note.
        if (!hasId)
            note(header->line, QStringLiteral("the header has no ID: the table folders pass over a file without one"));
    }

    void checkSectionNames(const TScannedTableText &scanned)
    {
        // Keeps the line of each name's first appearance, case-folded, and reports every later
        // repeat against it. [Header] is included, so two headers are reported too.
        QHash<QString, int> firstLines;
        for (const TScannedSection &section : scanned.sections) {
            const QString folded = section.name.toCaseFolded();
            if (const auto found = firstLines.constFind(folded); found != firstLines.constEnd())
                problem(section.line, QStringLiteral("[%1] appears again (first on line %2): the point tables read "
                                                     "the first one's lines for it")
                                          .arg(section.name)
                                          .arg(*found));
            else
                firstLines.insert(folded, section.line);
        }
    }

    // The words of a section name as the tables read them, each checked against what it is meant to say.
    void checkNameWords(const TScannedSection &section)
    {
        // Split on single spaces, so a double space makes an empty word. words.at(0) always exists
        // because split returns at least one element.
        const QStringList words = section.name.split(QLatin1Char(' '));
        const QString &pool = words.at(0);
        // XX is accepted by name; any other word is a problem when BSSwCourseFromText gives
        // bsscAny.
        if (pool.compare(QLatin1String("XX"), Qt::CaseInsensitive) != 0 && BSSwCourseFromText(pool) == bsscAny)
            problem(section.line, QStringLiteral("the pool word \"%1\" of [%2] is none of LC, SC, SCY, SC33, SC16 "
                                                 "and XX: the section holds for every pool")
                                      .arg(pool, section.name));
        // A name of one word is only a note, and no further word is checked.
        if (words.size() < 2) {
            note(section.line, QStringLiteral("[%1] names no gender: it holds for mixed only").arg(section.name));
            return;
        }
        static const char *const genders[] = {"$", "MEN", "WOMEN", "MIXED"};
        const QString &gender = words.at(1);
        if (std::none_of(std::begin(genders), std::end(genders),
                         [&gender](const char *word) { return gender.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }))
            problem(section.line, QStringLiteral("the gender word \"%1\" of [%2] is none of MEN, WOMEN, MIXED "
                                                 "and $: the section holds for mixed only")
                                      .arg(gender, section.name));
        // Accepts Open in any case, one to three digits ("12"), or a range of them ("20-24").
        // "1000" fails. The order of a range is checked in readSection.
        static const QRegularExpression ages(QStringLiteral("^(?:[Oo][Pp][Ee][Nn]|\\d{1,3}|\\d{1,3}-\\d{1,3})$"));
        if (words.size() >= 3 && !ages.match(words.at(2)).hasMatch())
            problem(section.line, QStringLiteral("the ages \"%1\" of [%2] do not read as written: write them as "
                                                 "20-24, 12 or Open")
                                      .arg(words.at(2), section.name));
        if (words.size() > 3)
            problem(section.line, QStringLiteral("[%1] has words after its ages that are not read").arg(section.name));
    }

    void readSection(const TScannedSection &scanned)
    {
        for (const int line : scanned.unreadLines)
            problem(line, QStringLiteral("the line is not read: it is no key=value line and no comment"));
        checkNameWords(scanned);
        // The section's course, gender and ages are taken from TBaseTimeTable reading the name.
        // The stored values are therefore what the tables use, not what the words say.
        const TBaseTimeTable reader(scanned.name);
        TTableCheckSection section;
        section.line = scanned.line;
        section.name = scanned.name;
        section.course = reader.Course();
        section.gender = reader.Gender();
        section.ages = {reader.AgeRange()->MinAge(), reader.AgeRange()->MaxAge()};
        // The reversed-range check is skipped when either bound is open, since only two fixed
        // bounds can be reversed.
        if (section.ages.minAge != BSSwAgeOpen && section.ages.maxAge != BSSwAgeOpen && section.ages.minAge > section.ages.maxAge)
            problem(section.line, QStringLiteral("the ages of [%1] hold no age").arg(scanned.name));
        // Repeated keys are merged first, so each key counts once toward eventLines and baseTimes.
        for (const TScannedEntry &entry : lastEntries(scanned, &m_check->problems))
            readEntry(entry, &section);
        m_check->sections.push_back(std::move(section));
    }

    void readEntry(const TScannedEntry &entry, TTableCheckSection *section)
    {
        // A key that is not an event key is not counted in eventLines.
        if (!ReadEventKey(entry.key)) {
            problem(entry.line, QStringLiteral("%1 is not an event key").arg(entry.key));
            return;
        }
        ++section->eventLines;
        // An empty value counts as an event line, but only in emptyKeys, with no base time.
        if (entry.value.isEmpty()) {
            section->emptyKeys << entry.key;
            return;
        }
        // Runs of whitespace separate the times, and leading or trailing blanks give no empty
        // word.
        const QStringList words = entry.value.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.size() > 2)
            problem(entry.line, QStringLiteral("%1 has more than two times: only the first two are read").arg(entry.key));
        TBSSwTime times[2] = {0, 0};
        // Reads at most two columns. A column that is no time stays 0, so it counts as absent
        // below.
        for (int column = 0; column < std::min<int>(2, int(words.size())); ++column) {
            const QString &word = words.at(column);
            const TBSSwTime read = BSSwStrToTime(word);
            if (!BSSwIsValidTime(read)) {
                problem(entry.line, QStringLiteral("%1: \"%2\" is not a time").arg(entry.key, word));
                continue;
            }
            // BSSwStrToTime and ReadWrittenTime reading the word differently means the time is not
            // the one written; the message shows the value actually used.
            if (ReadWrittenTime(word) != read)
                problem(entry.line, QStringLiteral("%1: \"%2\" reads as %3").arg(entry.key, word, BSSwTimeToStr(read, false)));
            times[column] = read;
        }
        if (times[0] > 0)
            ++section->baseTimes;
        if (times[1] > 0) {
            ++section->secondTimes;
            ++m_secondTimes;
            // Only checked when both times are present; equal times are a problem too. For
            // example, 6000 and 6000 fail, while 6000 and 6100 pass.
            if (m_formula == bsfRudolph && times[0] > 0 && times[1] <= times[0])
                problem(entry.line, QStringLiteral("%1: the second time %2 is not slower than the first %3")
                                        .arg(entry.key, BSSwTimeToStr(times[1], false), BSSwTimeToStr(times[0], false)));
        }
    }

    // Each pair is compared once, with the earlier section against the later one, and the problem
    // goes on the later section's line, since the earlier one wins.
    void checkOverlaps()
    {
        const auto &sections = m_check->sections;
        for (size_t later = 1; later < sections.size(); ++later) {
            for (size_t earlier = 0; earlier < later; ++earlier) {
                const TTableCheckSection &a = sections[earlier];
                const TTableCheckSection &b = sections[later];
                // The same name again is a problem of its own.
                if (a.name.compare(b.name, Qt::CaseInsensitive) == 0)
                    continue;
                // With the same pool and gender, any shared age is a clash. Otherwise HidesAgesOf
                // decides whether the earlier, wider section covers ages of the later one.
                if (a.course == b.course && a.gender == b.gender) {
                    if (a.ages.Overlaps(b.ages))
                        problem(b.line, QStringLiteral("the ages of [%1] overlap those of [%2] (line %3): the first of "
                                                       "them is used for the ages both hold")
                                            .arg(b.name, a.name)
                                            .arg(a.line));
                } else if (HidesAgesOf({a.course, a.gender, a.ages}, {b.course, b.gender, b.ages})) {
                    problem(b.line, QStringLiteral("[%1] (line %2) comes first and holds for ages of [%3]: the table "
                                                   "does not use [%3] for them")
                                        .arg(a.name)
                                        .arg(a.line)
                                        .arg(b.name));
                }
            }
        }
    }

    // Points to the check being filled; the Checker does not own it.
    TTableCheck *m_check;
    // CUBED matches the keyword readHeader stores when no Formula key is read.
    TBSSwFormula m_formula = bsfCubed;
    // The total over all sections, for the closing note in run.
    int m_secondTimes = 0;
};

} // namespace

int TTableCheck::BaseTimeCount() const
{
    // Summed on each call from the sections' counts; nothing is cached.
    int count = 0;
    for (const TTableCheckSection &section : sections)
        count += section.baseTimes;
    return count;
}

TTableCheck CheckTableText(const QString &text)
{
    TTableCheck check;
    Checker(&check).run(text);
    return check;
}

TTableCheck CheckTableFile(const QString &path)
{
    TTableCheck check;
    // A read failure leaves its problem in check. On success, the result comes wholly from
    // checking the decoded text.
    if (const std::optional<QByteArray> bytes = ReadUserFileBytes(path, &check.problems))
        return CheckTableText(DecodeTableText(*bytes));
    return check;
}

QStringList TableCheckReport(const TTableCheck &check)
{
    QStringList lines;
    // Trimmed so that a missing name or version leaves no stray space; with both empty, the title
    // is "(no name)".
    const QString title = (check.name + QLatin1Char(' ') + check.version).trimmed();
    lines << QStringLiteral("%1, ID %2, formula %3")
                 .arg(title.isEmpty() ? QStringLiteral("(no name)") : title,
                      check.id > 0 ? QString::number(check.id) : QStringLiteral("none"), check.formula);
    lines << counted(qsizetype(check.sections.size()), "section", "sections") + QStringLiteral(", ")
                 + counted(check.BaseTimeCount(), "base time", "base times");
    for (const TTableCheckSection &section : check.sections) {
        QString line = QStringLiteral("  [%1] (line %2): %3, %4 with a base time")
                           .arg(section.name)
                           .arg(section.line)
                           .arg(counted(section.eventLines, "event", "events"))
                           .arg(section.baseTimes);
        if (section.secondTimes > 0)
            line += QStringLiteral(", %1 with a second time").arg(section.secondTimes);
        if (!section.emptyKeys.isEmpty())
            line += QStringLiteral("; without a value: ") + section.emptyKeys.join(QStringLiteral(", "));
        lines << line;
    }
    if (!check.problems.isEmpty()) {
        lines << QStringLiteral("problems:");
        for (const QString &text : ProblemTexts(check.problems))
            lines << QStringLiteral("  ") + text;
    }
    if (!check.notes.isEmpty()) {
        lines << QStringLiteral("notes:");
        for (const QString &text : ProblemTexts(check.notes))
            lines << QStringLiteral("  ") + text;
    }
    // Usable means no problems at all; notes never make a table unusable.
    lines << (check.Usable() ? QStringLiteral("The table is usable.")
                             : QStringLiteral("The table is not usable: %1.").arg(counted(check.problems.size(), "problem", "problems")));
    return lines;
}
