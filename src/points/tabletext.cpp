/*
 * Parses INI-style table texts into header values and base-time sections, and loads built-in texts
 * from Qt resources. ReadTableText reads the header keys with defaults. It then turns each section
 * after the first into a TBaseTimeTable with two time columns per key, and merges every time into
 * an extra section at index 0. ReadTableNames reads only Name and Version. Bytes are decoded
 * through DecodeTableText, which strips a UTF-8 byte order mark.
 */
#include "points/tabletext.h"

#include "base/initext.h"
#include "base/textcodec.h"

#include <QFile>

namespace {

const QString kHeader = QStringLiteral("Header");

// The blank-separated words of a value; runs of blanks count as one.
QList<QStringView> valueWords(const QString &value)
{
    QList<QStringView> words;
    const QStringView view(value);
    qsizetype i = 0;
    const qsizetype n = view.size();
    // Example: "  1:02.34\t 2:05.00 " gives the two words "1:02.34" and "2:05.00"; a value of
    // blanks only gives no words.
    while (i < n) {
        while (i < n && view.at(i).isSpace())
            ++i;
        const qsizetype start = i;
        while (i < n && !view.at(i).isSpace())
            ++i;
        if (i > start)
            words << view.mid(start, i - start);
    }
    return words;
}

TBSSwTime timeOfWord(const QList<QStringView> &words, qsizetype i)
{
    // A missing word gives BSSwNoTime, so a line with one time has no time in the second column.
    return i < words.size() ? BSSwStrToTime(words.at(i).toString()) : BSSwNoTime;
}

} // namespace

bool ReadTableBoolean(const QString &value, bool defaultValue)
{
    // "TRUE" and "1" give true, "false" and "0" give false, "yes" or an empty value give
    // defaultValue.
    const QString text = value.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    return ok ? number != 0 : defaultValue;
}

TBSSwTableContents ReadTableText(const QString &text)
{
    return ReadTableText(TBSIniText::parse(text));
}

TBSSwTableContents ReadTableText(const TBSIniText &ini)
{
    TBSSwTableContents contents;
    // Without these keys: mixed is not read as men, the formula keyword is CUBED, and the short
    // name version is whatever value returns for a missing key.
    contents.UseMenForMixed = ReadTableBoolean(ini.value(kHeader, QStringLiteral("UseMenForMixed")), false);
    contents.Formula = BSSwFormulaFromKeyword(ini.value(kHeader, QStringLiteral("Formula"), QStringLiteral("CUBED")));
    contents.ShortNameVersion = ini.value(kHeader, QStringLiteral("ShortNameVersion"));

    const QStringList names = ini.sectionNamesInFileOrder();
    // With no sections at all, Sections stays empty, without even the merged section.
    if (names.isEmpty())
        return contents;

    contents.Sections.reserve(size_t(names.size()));
    contents.Sections.emplace_back(); // the merged section
    // Section 0 of the text is the header position and is skipped. A section name that occurs twice
    // takes its entries from the first section of that name.
    for (qsizetype i = 1; i < names.size(); ++i) {
        TBaseTimeTable section(names.at(i));
        for (const TBSIniText::Entry &entry : ini.entries(names.at(i))) {
            const QList<QStringView> words = valueWords(entry.second);
            const TBSSwTime first = timeOfWord(words, 0);
            const TBSSwTime second = timeOfWord(words, 1);
            // Keys are lowercased, so lines that differ only in case give the same key.
            const QString key = entry.first.toLower();
            section.AddTimeOfKey(key, TBaseTimeTable::FirstColumn, first);
            section.AddTimeOfKey(key, TBaseTimeTable::SecondColumn, second);
            // Every section's times also go into section 0, so it spans all sections.
            contents.Sections.front().MergeTimeOfKey(key, TBaseTimeTable::FirstColumn, first);
            contents.Sections.front().MergeTimeOfKey(key, TBaseTimeTable::SecondColumn, second);
        }
        // Text section i lands at Sections index i, because section 0 of the text is skipped and
        // the merged section fills index 0.
        contents.Sections.push_back(std::move(section));
    }
    return contents;
}

TBSSwTableNames ReadTableNames(const QString &text)
{
    return ReadTableNames(TBSIniText::parse(text));
}

TBSSwTableNames ReadTableNames(const TBSIniText &ini)
{
    return {ini.value(kHeader, QStringLiteral("Name")), ini.value(kHeader, QStringLiteral("Version"))};
}

EBSSwTableResourceError::EBSSwTableResourceError(const QString &resourceName)
    : std::runtime_error("point table resource not found: " + resourceName.toStdString())
{
}

QString LoadTableResource(const QString &resourceName)
{
    // Built-in texts live under the ":/pointtables/" resource prefix; a missing one throws instead
    // of returning an empty text.
    QFile file(QStringLiteral(":/pointtables/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBSSwTableResourceError(resourceName);
    return DecodeTableText(file.readAll());
}

QString DecodeTableText(const QByteArray &bytes)
{
    // The three bytes are the UTF-8 byte order mark; they are removed before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return BSDecodeText(bytes.mid(3));
    return BSDecodeText(bytes);
}
