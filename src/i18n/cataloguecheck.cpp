/*
 * Compares a translated catalogue with the catalogue it translates and reports one line per
 * problem. Both are split into sections at each "[" line, and each reference section is matched,
 * without regard to case, to the first translated section of that name. One-letter sections are
 * checked text by text at the same position: the label before "=" first, then the text after it.
 * Longer sections are read as a caption line followed by ".@" entries and are checked entry by
 * entry. DataSectionDifferences instead gathers the "key=value" lines of one data section and
 * compares them with a keyed map, using the same per-text rules in textDifference.
 */
#include "i18n/cataloguecheck.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace {

// The name is the header without its first and last characters: "[G]" gives "G".
struct Section {
    QString name;
    QStringList lines; // the lines after the header up to the next header
};

std::vector<Section> splitSections(const QStringList &lines)
{
    std::vector<Section> sections;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            // A header shorter than two characters gets an empty name; lines before the first
            // header belong to no section and are dropped.
            sections.push_back({line.size() >= 2 ? line.mid(1, line.size() - 2) : QString(), {}});
        } else if (!sections.empty()) {
            sections.back().lines << line;
        }
    }
    return sections;
}

// The first section of the name, as the catalogue finds it (without regard to case).
const Section *findSection(const std::vector<Section> &sections, const QString &name)
{
    for (const Section &section : sections)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    return nullptr;
}

// Blank lines closing a section do not count: checkForm trims both sides before it compares their
// line counts.
QStringList withoutTrailingEmptyLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What a translated text must keep of the text it translates; the problem, or nothing when it does.
std::optional<QString> textDifference(const QString &reference, const QString &translation)
{
    // Placeholders must match in order as well as in number, so "%s of %d" against "%d of %s" is
    // reported.
    if (CataloguePlaceholders(reference) != CataloguePlaceholders(translation))
        return QStringLiteral("placeholders %1 became %2")
            .arg(CataloguePlaceholders(reference).join(QLatin1Char(' ')),
                 CataloguePlaceholders(translation).join(QLatin1Char(' ')));
    // Counting ";" gives the item count minus one, so the message adds one back: 2 semicolons
    // against 1 reads "3 items became 2".
    if (reference.count(QLatin1Char(';')) != translation.count(QLatin1Char(';')))
        return QStringLiteral("%1 items became %2")
            .arg(reference.count(QLatin1Char(';')) + 1)
            .arg(translation.count(QLatin1Char(';')) + 1);
    const QChar blank = QLatin1Char('_');
    // Only the first and last character are looked at; CatalogueLineText turns each "_" into a
    // blank, so a lost "_" there loses spacing.
    if (reference.startsWith(blank) != translation.startsWith(blank)
        || reference.endsWith(blank) != translation.endsWith(blank))
        return QStringLiteral("the blank (\"_\") at its start or end was not kept");
    return std::nullopt;
}

void checkNumbered(const Section &reference, const Section &translation, QStringList &problems)
{
    // Only the reference's texts are walked; extra lines at the end of the translation pass.
    const QStringList texts = withoutTrailingEmptyLines(reference.lines);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString where = QStringLiteral("[%1] text %2").arg(reference.name).arg(i + 1);
        const QString &line = texts.at(i);
        // value(i) answers an empty string past the end of the list, so a short translation
        // reports each missing text.
        const QString translated = translation.lines.value(i);
        // An empty translation of an empty reference line goes on to the label check, where both
        // labels are empty and it passes.
        if (translated.isEmpty() && !line.isEmpty()) {
            problems << where + QStringLiteral(": missing");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const qsizetype translatedEq = translated.indexOf(QLatin1Char('='));
        // Without "=", the label is empty and mid(eq + 1) with eq at -1 is the whole line; for
        // "$157=Cancel" the label is "$157" and the compared text "Cancel".
        const QString label = eq < 0 ? QString() : line.left(eq);
        const QString translatedLabel = translatedEq < 0 ? QString() : translated.left(translatedEq);
        if (label != translatedLabel) {
            problems << where + QStringLiteral(": written as \"%1=\" where \"%2=\" belongs").arg(translatedLabel, label);
            continue;
        }
        if (const auto difference = textDifference(line.mid(eq + 1), translated.mid(translatedEq + 1)))
            problems << where + QStringLiteral(": ") + *difference;
    }
}

struct Entry {
    QString name;
    QStringList lines;
};

// The caption line, then the entries (".@" + name and the lines up to the next such line).
std::vector<Entry> formEntries(const QStringList &lines)
{
    std::vector<Entry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QLatin1String(".@")))
            entries.push_back({line.mid(2), {}});
        else if (!entries.empty())
            entries.back().lines << line;
    }
    return entries;
}

void checkForm(const Section &reference, const Section &translation, QStringList &problems)
{
    const QString section = QStringLiteral("[%1]").arg(reference.name);
    // A translated section with no lines has no caption, and its entries are not looked at.
    if (translation.lines.isEmpty()) {
        problems << section + QStringLiteral(": no caption line");
        return;
    }
    const std::vector<Entry> translated = formEntries(translation.lines);
    for (const Entry &entry : formEntries(reference.lines)) {
        const QString where = section + QStringLiteral(" entry ") + entry.name;
        const Entry *match = nullptr;
        // Names match without regard to case; the first translated entry of the name is used.
        for (const Entry &candidate : translated)
            if (candidate.name.compare(entry.name, Qt::CaseInsensitive) == 0) {
                match = &candidate;
                break;
            }
        if (!match) {
            problems << where + QStringLiteral(": missing");
            continue;
        }
        const QStringList lines = withoutTrailingEmptyLines(entry.lines);
        const QStringList translatedLines = withoutTrailingEmptyLines(match->lines);
        // With differing counts the lines can no longer be paired by position, so the entry's
        // check stops here.
        if (lines.size() != translatedLines.size()) {
            problems << where + QStringLiteral(": %1 lines became %2").arg(lines.size()).arg(translatedLines.size());
            continue;
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            const QString &translatedLine = translatedLines.at(i);
            const QString lineWhere = where + QStringLiteral(" line %1").arg(i + 1);
            // Reported both ways round: text that became ".", or "." that became text; two "."
            // lines pass.
            if ((line == QLatin1String(".")) != (translatedLine == QLatin1String(".")))
                problems << lineWhere + QStringLiteral(": \".\" (keep the designed text) must stay as it is");
            else if (CataloguePlaceholders(line) != CataloguePlaceholders(translatedLine))
                problems << lineWhere + QStringLiteral(": placeholders changed");
        }
    }
}

} // namespace

QStringList CataloguePlaceholders(const QString &text)
{
    // Only "%d" and "%s" count; other "%" sequences such as "%1" are ignored. The expression is
    // built once.
    static const QRegularExpression placeholder(QStringLiteral("%[ds]"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

QStringList CatalogueDifferences(const QStringList &reference, const QStringList &translation)
{
    QStringList problems;
    const std::vector<Section> translated = splitSections(translation);
    for (const Section &section : splitSections(reference)) {
        const Section *match = findSection(translated, section.name);
        if (!match) {
            problems << QStringLiteral("[%1]: section missing").arg(section.name);
            continue;
        }
        // Single-letter sections are numbered; longer names belong to forms.
        if (section.name.size() <= 1)
            checkNumbered(section, *match, problems);
        else
            checkForm(section, *match, problems);
    }
    return problems;
}

QStringList DataSectionDifferences(const QString &section, const IBSStringMap &reference, const QStringList &translation)
{
    const QString header = QStringLiteral("[Data.") + section + QLatin1Char(']');
    const BSRef<IBSStringMap> entries = NewStringMap();
    bool found = false;
    bool inSection = false;
    for (const QString &raw : translation) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Only the first header that matches opens the section; once found is true, every
            // later header closes it, even one of the same name.
            inSection = !found && line.compare(header, Qt::CaseInsensitive) == 0;
            found = found || inSection;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inSection && eq > 0)
            entries->Put(line.left(eq), line.mid(eq + 1));
    }
    // Without the header nothing else is compared, and the one problem names the missing section.
    if (!found)
        return {header + QStringLiteral(": section missing")};
    QStringList problems;
    // Translated entries the reference does not have are not reported.
    for (int i = 0; i < reference.Count(); ++i) {
        const QString where = header + QLatin1Char(' ') + reference.Name(i);
        const QString translated = entries->ValueOf(reference.Name(i));
        if (translated.isEmpty() && !reference.Value(i).isEmpty())
            problems << where + QStringLiteral(": missing");
        else if (const auto difference = textDifference(reference.Value(i), translated))
            problems << where + QStringLiteral(": ") + *difference;
    }
    return problems;
}
