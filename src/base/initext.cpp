/*
 * Parses an INI-like text into sections whose lines point into the kept source text by offsets, so
 * unchanged lines are never copied and toText reproduces them as read. Edited or added lines carry
 * their own text, and their offsets refer to that text instead. Section 0 always holds the lines
 * before the first header. m_firstSection maps each case-folded section name to the index of its
 * first section, so duplicate sections are read through the first one, while a key's value comes
 * from its last line. Indexes are vector positions, so any removal of sections needs reindex.
 */
#include "base/initext.h"

#include "base/inilines.h"

#include <QHash>

namespace {

bool sameName(QStringView a, QStringView b)
{
    // Names of different lengths never match, as case folding keeps each character's length.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// A section name or key case-folded, as the indexes hold it. Most names are ASCII, where folding only
// lowers A to Z; the general folding is slow enough to matter in a text of many sections.
QString foldedName(QStringView name)
{
    // Folds the fast way until the first non-ASCII character, then folds the whole name the
    // general way; "Key" gives "key".
    QString folded(name.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return name.toString().toCaseFolded();
        *out++ = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
    }
    return folded;
}

} // namespace

TBSIniText::TBSIniText()
{
    // Parsing assigns lines to the back section and entryViewsInFileOrder skips index 0, so
    // section 0 must exist from the start.
    m_sections.emplace_back(); // the lines before the first section
}

TBSIniText TBSIniText::parse(const QString &text)
{
    TBSIniText ini;
    ini.m_source = text;
    // The lines of the section being read are gathered here and handed over in one piece when it ends,
    // so a text of many small sections does not grow every section's lines step by step.
    std::vector<Line> gathered;
    const auto endSection = [&ini, &gathered]() {
        ini.m_sections.back().lines.assign(gathered.begin(), gathered.end());
        gathered.clear();
    };
    // Lines are looked at in place; only section names are copied.
    for (qsizetype position = 0; position < text.size();) {
        const TBSIniLine line = BSReadIniLine(text, &position);
        Line read;
        // m_source shares the parsed text, so offsets taken from text also address m_source.
        read.start = line.text.data() - text.data();
        read.size = line.text.size();
        if (line.kind == TBSIniLine::Kind::Section) {
            // The lines gathered so far belong to the previous section; the header line itself is
            // gathered afterwards and becomes the first line of its new section.
            endSection();
            Section section;
            section.name = line.name.toString();
            section.hasHeader = true;
            ini.m_sections.push_back(std::move(section));
            ini.indexSection(ini.m_sections.size() - 1);
        } else if (line.kind == TBSIniLine::Kind::Entry) {
            // Key and value offsets are relative to the line's start. Only entry lines get a
            // keySize above 0, which is how the other methods tell entries from other lines.
            read.keyStart = line.key.data() - line.text.data();
            read.keySize = line.key.size();
            read.valueStart = line.value.data() - line.text.data();
            read.valueSize = line.value.size();
        }
        gathered.push_back(read);
    }
    // Stores the last section's lines; a text without any header leaves all its lines in section
    // 0.
    endSection();
    return ini;
}

QString TBSIniText::toText(const QString &lineEnd) const
{
    // Every line, the last included, gets lineEnd, so the original line ends are replaced and a
    // final line end is always present.
    QString text;
    for (const Section &section : m_sections)
        for (const Line &line : section.lines) {
            text += textOf(line);
            text += lineEnd;
        }
    return text;
}

QStringView TBSIniText::textOf(const Line &line) const
{
    // A null ownText means the line is still unchanged in the source.
    return QStringView(line.ownText.isNull() ? m_source : line.ownText).sliced(line.start, line.size);
}

QStringView TBSIniText::keyOf(const Line &line) const
{
    return textOf(line).sliced(line.keyStart, line.keySize);
}

QStringView TBSIniText::valueOf(const Line &line) const
{
    return textOf(line).sliced(line.valueStart, line.valueSize);
}

QStringList TBSIniText::sectionNamesInFileOrder() const
{
    QStringList names;
    // Starts at 1 to skip the headerless section; duplicate names appear once per occurrence.
    for (size_t i = 1; i < m_sections.size(); ++i)
        names << m_sections[i].name;
    return names;
}

QStringList TBSIniText::sectionNames() const
{
    QStringList names;
    // Lists only the first section of each name, in the order of first appearance.
    for (size_t i = 1; i < m_sections.size(); ++i)
        if (m_sections[i].firstOfName == i)
            names << m_sections[i].name;
    return names;
}

bool TBSIniText::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

TBSIniText::Section *TBSIniText::findSection(const QString &name)
{
    const auto found = m_firstSection.constFind(foldedName(name));
    return found == m_firstSection.constEnd() ? nullptr : &m_sections[*found];
}

void TBSIniText::indexSection(size_t position)
{
    const QString key = foldedName(m_sections[position].name);
    // The first section of a name stays in the index; a later duplicate only records that first
    // position in firstOfName.
    auto first = m_firstSection.constFind(key);
    if (first == m_firstSection.constEnd())
        first = m_firstSection.insert(key, position);
    m_sections[position].firstOfName = *first;
}

void TBSIniText::reindex()
{
    // Rebuilt from scratch because erasing sections shifts the positions held in the index.
    m_firstSection.clear();
    for (size_t i = 1; i < m_sections.size(); ++i)
        indexSection(i);
}

const TBSIniText::Section *TBSIniText::findSection(const QString &name) const
{
    return const_cast<TBSIniText *>(this)->findSection(name);
}

const TBSIniText::Line *TBSIniText::lastLineOf(const Section &section, QStringView key) const
{
    // Searching backwards makes the last of repeated keys win; lines with keySize 0 (headers,
    // comments, unread lines) are skipped.
    for (auto it = section.lines.rbegin(); it != section.lines.rend(); ++it)
        if (it->keySize > 0 && sameName(keyOf(*it), key))
            return &*it;
    return nullptr;
}

QList<TBSIniText::Entry> TBSIniText::entries(const QString &sectionName) const
{
    QList<Entry> result;
    if (const Section *section = findSection(sectionName))
        for (const EntryView &entry : entryViewsOf(*section))
            result << Entry{entry.first.toString(), entry.second.toString()};
    return result;
}

QList<TBSIniText::EntryView> TBSIniText::entryViewsInFileOrder(qsizetype position) const
{
    // position counts headered sections, so position 0 means m_sections[1]. A duplicate section
    // yields the entries of the first section of its name.
    const size_t index = size_t(position) + 1; // after the lines before the first section
    if (position < 0 || index >= m_sections.size())
        return {};
    return entryViewsOf(m_sections[m_sections[index].firstOfName]);
}

// Each key appears once, at the place of its first line, with the value of its last line and the
// spelling of its first: "a=1", "b=2", "A=3" gives (a, 3), (b, 2).
QList<TBSIniText::EntryView> TBSIniText::entryViewsOf(const Section &section) const
{
    QList<EntryView> result;
    result.reserve(qsizetype(section.lines.size()));
    // A small section is searched; a large one gets the position of each key by its case-folded spelling.
    constexpr size_t SearchedLines = 24;
    QHash<QString, qsizetype> positions;
    for (const Line &line : section.lines) {
        if (line.keySize == 0)
            continue;
        const QStringView key = keyOf(line);
        qsizetype position = -1;
        // Up to 24 lines a linear scan over the keys found so far is used; larger sections use the
        // hash of folded keys to avoid quadratic work.
        if (section.lines.size() <= SearchedLines) {
            for (qsizetype i = 0; i < result.size() && position < 0; ++i)
                if (sameName(result.at(i).first, key))
                    position = i;
        } else {
            const QString folded = foldedName(key);
            position = positions.value(folded, -1);
            if (position < 0)
                positions.insert(folded, result.size());
        }
        if (position >= 0)
            result[position].second = valueOf(line);
        else
            result << EntryView{key, valueOf(line)};
    }
    return result;
}

bool TBSIniText::hasKey(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    return found && lastLineOf(*found, key);
}

QString TBSIniText::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *found = findSection(section);
    const Line *line = found ? lastLineOf(*found, key) : nullptr;
    return line ? valueOf(*line).toString() : defaultValue;
}

TBSIniText::Line TBSIniText::makeEntry(const QString &key, const QString &value)
{
    // A line break inside a value would split the entry and corrupt the text around it.
    QString oneLine = value;
    // "x\ny" is stored as "x y".
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Line written;
    written.ownText = key + QLatin1Char('=') + oneLine;
    written.size = written.ownText.size();
    written.keySize = key.size();
    // The value's offsets cover only its trimmed part, so leading or trailing spaces are kept in
    // the line's text but not read back.
    const QStringView trimmedValue = QStringView(written.ownText).sliced(key.size() + 1).trimmed();
    written.valueStart = trimmedValue.data() - written.ownText.constData();
    written.valueSize = trimmedValue.size();
    return written;
}

void TBSIniText::setValue(const QString &sectionName, const QString &key, const QString &value)
{
    Section *section = findSection(sectionName);
    if (!section) {
        Section added;
        added.name = sectionName;
        added.hasHeader = true;
        Line header;
        header.ownText = QLatin1Char('[') + sectionName + QLatin1Char(']');
        header.size = header.ownText.size();
        added.lines.push_back(std::move(header));
        m_sections.push_back(std::move(added));
        indexSection(m_sections.size() - 1);
        section = &m_sections.back();
    }
    if (auto *line = const_cast<Line *>(lastLineOf(*section, key))) {
        *line = makeEntry(keyOf(*line).toString(), value);
        return;
    }
    // After the last entry line, so trailing comments and blank lines stay between the sections.
    size_t insertAt = section->lines.size();
    while (insertAt > 1 && section->lines[insertAt - 1].keySize == 0
           && textOf(section->lines[insertAt - 1]).trimmed().isEmpty())
        --insertAt;
    section->lines.insert(section->lines.begin() + qsizetype(insertAt), makeEntry(key, value));
}

void TBSIniText::removeKey(const QString &sectionName, const QString &key)
{
    Section *section = findSection(sectionName);
    if (!section)
        return;
    // Removes every line of the key, in any case, but only in the first section of that name.
    std::erase_if(section->lines, [&](const Line &line) { return line.keySize > 0 && sameName(keyOf(line), key); });
}

void TBSIniText::eraseSection(const QString &sectionName)
{
    if (!findSection(sectionName))
        return;
    // Removes every section of that name with all of its lines; section 0 has no header and is
    // never removed.
    std::erase_if(m_sections, [&](const Section &section) { return section.hasHeader && sameName(section.name, sectionName); });
    reindex();
}
