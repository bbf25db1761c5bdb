#include "points/tabletext.h"

#include "base/initext.h"
#include "base/textcodec.h"

#include <QFile>
#include <QHash>

namespace {

const QString kHeader = QStringLiteral("Header");

// The first two blank-separated words of a value, empty where the value has fewer; runs of blanks count
// as one.
struct TimeWords {
    QStringView first;
    QStringView second;
};

TimeWords timeWords(QStringView value)
{
    QStringView words[2];
    qsizetype i = 0;
    const qsizetype n = value.size();
    for (QStringView &word : words) {
        while (i < n && value.at(i).isSpace())
            ++i;
        const qsizetype start = i;
        while (i < n && !value.at(i).isSpace())
            ++i;
        word = value.sliced(start, i - start);
    }
    return {words[0], words[1]};
}

} // namespace

bool ReadTableBoolean(const QString &value, bool defaultValue)
{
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
    contents.UseMenForMixed = ReadTableBoolean(ini.value(kHeader, QStringLiteral("UseMenForMixed")), false);
    contents.Formula = BSSwFormulaFromKeyword(ini.value(kHeader, QStringLiteral("Formula"), QStringLiteral("CUBED")));
    contents.ShortNameVersion = ini.value(kHeader, QStringLiteral("ShortNameVersion"));

    const QStringList names = ini.sectionNamesInFileOrder();
    if (names.isEmpty())
        return contents;

    contents.Sections.reserve(size_t(names.size()));
    contents.Sections.emplace_back(); // the merged section
    // The same event keys come back in every section: each spelling is lowered once.
    QHash<QString, QString> lowerKeys;
    // Section 0 of the text is the header position and is skipped. A section name that occurs twice
    // takes its entries from the first section of that name.
    for (qsizetype i = 1; i < names.size(); ++i) {
        TBaseTimeTable section(names.at(i));
        const QList<TBSIniText::EntryView> entries = ini.entryViewsInFileOrder(i);
        section.ReserveKeys(entries.size());
        for (const TBSIniText::EntryView &entry : entries) {
            const TimeWords words = timeWords(entry.second);
            const TBSSwTime first = BSSwStrToTime(words.first);
            const TBSSwTime second = BSSwStrToTime(words.second);
            // Looked up without a copy; a new spelling is copied before it is kept, as the text's lines
            // do not outlive the text.
            auto lower = lowerKeys.constFind(QString::fromRawData(entry.first.data(), entry.first.size()));
            if (lower == lowerKeys.constEnd()) {
                const QString spelling = entry.first.toString();
                lower = lowerKeys.insert(spelling, spelling.toLower());
            }
            const QString &key = *lower;
            section.AddLineOfKey(key);
            section.AddTimeOfKey(key, TBaseTimeTable::FirstColumn, first);
            section.AddTimeOfKey(key, TBaseTimeTable::SecondColumn, second);
            contents.Sections.front().MergeTimeOfKey(key, TBaseTimeTable::FirstColumn, first);
            contents.Sections.front().MergeTimeOfKey(key, TBaseTimeTable::SecondColumn, second);
        }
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
    QFile file(QStringLiteral(":/pointtables/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBSSwTableResourceError(resourceName);
    return DecodeTableText(file.readAll());
}

QString DecodeTableText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return BSDecodeText(bytes.mid(3));
    return BSDecodeText(bytes);
}
