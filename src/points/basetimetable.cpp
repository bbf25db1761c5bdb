/*
 * Holds one section of base times. The section name decides the course, gender and age range it
 * matches, and each lower-case event key holds up to two times. Keys are searched one by one until
 * there are IndexedFrom of them; after that a hash from key to vector position is used, kept in
 * step by findOrAdd. The key-taking methods lower the key and pass it on to their OfKey forms.
 */
#include "points/basetimetable.h"

#include <QStringList>

namespace {

// The course code of a section's first word; any course for a word that names none ("XX").
TBSSwCourse courseOfWord(const QString &word)
{
    static const struct {
        const char *text;
        TBSSwCourse course;
    } courses[] = {{"SC16", bsscSC16}, {"SC33", bsscSC33}, {"SCY", bsscSCY}, {"SC", bsscSC}, {"LC", bsscLC}};
    // Whole words are compared without regard to case; an empty or missing word gives bsscAny.
    for (const auto &entry : courses)
        if (word.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0)
            return entry.course;
    return bsscAny;
}

// The gender code of a section's second word: "$" any, MEN, WOMEN, and mixed for anything else.
TBSSwGender genderOfWord(const QString &word)
{
    // Only an exact "$" means any gender. An empty word, as from a name with one word, counts as
    // mixed.
    if (word == QLatin1String("$"))
        return bssgAny;
    if (word.compare(QLatin1String("MEN"), Qt::CaseInsensitive) == 0)
        return bssgMen;
    if (word.compare(QLatin1String("WOMEN"), Qt::CaseInsensitive) == 0)
        return bssgWomen;
    return bssgMixed;
}

} // namespace

TBaseTimeTable::TBaseTimeTable() = default;

TBaseTimeTable::TBaseTimeTable(const QString &sectionName)
{
    // Split at every single blank: two blanks in a row make an empty word.
    const QStringList words = sectionName.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    m_course = courseOfWord(words.value(0));
    m_gender = genderOfWord(words.value(1));
    m_ageRange = words.size() < 2 ? NewAgeRangeFromText(QString()) : NewAgeRangeFromText(words.value(2));
}

bool TBaseTimeTable::Matches(TBSSwCourse course, TBSSwGender gender, int32_t age) const
{
    // A null age range, as in the merged section, places no limit on the age.
    return (m_course == bsscAny || m_course == course) && (m_gender == bssgAny || m_gender == gender)
           && (!m_ageRange || m_ageRange->Contains(age));
}

TBSSwTime TBaseTimeTable::BaseTime(const IBSSwSwimStyle &style, Column column) const
{
    return BaseTimeOfKey(EventKey(style).toLower(), column);
}

TBSSwTime TBaseTimeTable::BaseTimeOfKey(const QString &lowerKey, Column column) const
{
    const KeyTimes *found = find(lowerKey);
    return found ? found->times[column] : 0;
}

const TBaseTimeTable::KeyTimes *TBaseTimeTable::find(const QString &lowerKey) const
{
    // The index exists only once the key count has reached IndexedFrom, so this test and the ones
    // in findOrAdd must agree.
    if (m_keys.size() >= IndexedFrom) {
        const auto found = m_index.constFind(lowerKey);
        return found == m_index.constEnd() ? nullptr : &m_keys[*found];
    }
    for (const KeyTimes &entry : m_keys)
        if (entry.lowerKey == lowerKey)
            return &entry;
    return nullptr;
}

TBaseTimeTable::KeyTimes &TBaseTimeTable::findOrAdd(const QString &lowerKey)
{
    // find hands out a const pointer into m_keys, which this non-const method owns and may change.
    if (const KeyTimes *found = find(lowerKey))
        return const_cast<KeyTimes &>(*found);
    m_keys.push_back(KeyTimes{lowerKey});
    // At IndexedFrom keys all of them are indexed at once, and after that each new key is added as
    // it comes. The index holds positions, not pointers, so it stays valid when push_back moves
    // the vector.
    if (m_keys.size() == IndexedFrom) {
        for (size_t i = 0; i < m_keys.size(); ++i)
            m_index.insert(m_keys[i].lowerKey, i);
    } else if (m_keys.size() > IndexedFrom) {
        m_index.insert(lowerKey, m_keys.size() - 1);
    }
    return m_keys.back();
}

void TBaseTimeTable::AddTime(const QString &key, Column column, TBSSwTime time)
{
    AddTimeOfKey(key.toLower(), column, time);
}

void TBaseTimeTable::MergeTime(const QString &key, Column column, TBSSwTime time)
{
    MergeTimeOfKey(key.toLower(), column, time);
}

void TBaseTimeTable::AddTimeOfKey(const QString &lowerKey, Column column, TBSSwTime time)
{
    if (!BSSwIsValidTime(time))
        return;
    TBSSwTime &stored = findOrAdd(lowerKey).times[column];
    // 0 marks an empty slot, so the first valid time stays and the count rises once per key and
    // column.
    if (stored == 0) {
        stored = time;
        ++m_timeCounts[column];
    }
}

void TBaseTimeTable::MergeTimeOfKey(const QString &lowerKey, Column column, TBSSwTime time)
{
    if (!BSSwIsValidTime(time))
        return;
    TBSSwTime &stored = findOrAdd(lowerKey).times[column];
    if (stored == 0)
        ++m_timeCounts[column];
    // Example: 61000 and then 60000 leave 61000 stored and count the key once.
    if (time > stored)
        stored = time;
}
