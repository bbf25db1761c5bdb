/*
 * Reads the command line's values: table IDs, event, pool and gender names or row numbers, ages
 * and points. Each reader answers nullopt for text it does not accept. Event, pool and gender
 * names come from a vocabulary held in function-local statics and loaded lazily from the built-in
 * English catalogue by LoadCliVocabulary, either on first use through loadedVocabulary or earlier
 * by an explicit call. The display-name functions read from the same vocabulary.
 */
#include "cli/clivalues.h"

#include "domain/calculatorevents.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "i18n/swimtexts.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// Lower case with every run of blanks made one blank, ends trimmed.
QString folded(const QString &text)
{
    return text.simplified().toLower();
}

// Base-10 after trimming; empty text, non-digits and values that overflow qlonglong all make
// toLongLong fail and give nullopt.
std::optional<qlonglong> wholeNumber(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

// A row number within 0..count-1.
std::optional<int> rowNumber(const QString &text, int count)
{
    // Requiring a leading digit rejects signed text such as "+2", which toLongLong would otherwise
    // accept, so a row is only plain digits.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !trimmed.at(0).isDigit())
        return std::nullopt;
    const auto value = wholeNumber(trimmed);
    if (!value || *value < 0 || *value >= count)
        return std::nullopt;
    return int(*value);
}

// The vocabulary's names as the command line reads and writes them, taken once.
struct Vocabulary {
    QString eventNames[CalcEventCount];
    QHash<QString, int> eventRows; // folded name -> row
    QString poolNames[CalcPoolCount]; // folded
    QString genderNames[3];           // men, women, mixed
    QString genderKeys[3];            // folded
};

// One shared vocabulary for the whole process; vocabularyLoaded records whether LoadCliVocabulary
// has filled it.
Vocabulary &vocabulary()
{
    static Vocabulary words;
    return words;
}

bool &vocabularyLoaded()
{
    static bool loaded = false;
    return loaded;
}

// Every reader that needs names goes through here, so the first read of a name loads the catalogue
// once.
const Vocabulary &loadedVocabulary()
{
    if (!vocabularyLoaded())
        LoadCliVocabulary();
    return vocabulary();
}

} // namespace

std::optional<int32_t> ReadTableIdArg(const QString &text)
{
    const auto value = wholeNumber(text);
    // Rejects values outside int32_t instead of wrapping them: "3000000000" gives nullopt, while
    // "-1" passes.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(*value);
}

std::optional<int> ReadEventArg(const QString &text)
{
    // Digits are tried first as a row, so "3" is row 3 and never looked up as a name; an
    // out-of-range number such as "40" then falls through to the name lookup.
    if (const auto row = rowNumber(text, CalcEventCount))
        return row;
    const auto &rows = loadedVocabulary().eventRows;
    const auto found = rows.constFind(folded(text));
    if (found == rows.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<int> ReadPoolArg(const QString &text)
{
    static const char *const shortNames[CalcPoolCount] = {"25m", "50m", "25y", "33m", "16m"};
    // Folding lets "50M" or "  25m  " match "50m" as row 1; a pool's folded name matches too, and
    // the row number is tried last.
    const QString key = folded(text);
    for (int row = 0; row < CalcPoolCount; ++row)
        if (key == QLatin1String(shortNames[row]) || key == loadedVocabulary().poolNames[row])
            return row;
    return rowNumber(text, CalcPoolCount);
}

std::optional<TBSSwGender> ReadGenderArg(const QString &text)
{
    const QString key = folded(text);
    // The fixed English forms are checked before the vocabulary's names.
    if (key == QLatin1String("men") || key == QLatin1String("m"))
        return bssgMen;
    if (key == QLatin1String("women") || key == QLatin1String("w"))
        return bssgWomen;
    if (key == QLatin1String("mixed") || key == QLatin1String("x"))
        return bssgMixed;
    for (int i = 0; i < 3; ++i)
        if (!key.isEmpty() && key == loadedVocabulary().genderKeys[i])
            return TBSSwGender(bssgMen + i);
    return std::nullopt;
}

std::optional<int32_t> ReadAgeArg(const QString &text)
{
    const auto value = wholeNumber(text);
    if (!value || *value < 1 || *value > 99)
        return std::nullopt;
    return int32_t(*value);
}

std::optional<int32_t> ReadPointsArg(const QString &text)
{
    const auto value = wholeNumber(text);
    if (!value || *value < 0)
        return std::nullopt;
    // Very large values are cut to the int32 maximum instead of being refused: "5000000000" gives
    // 2147483647.
    return int32_t(std::min<qlonglong>(*value, std::numeric_limits<int32_t>::max()));
}

void LoadCliVocabulary()
{
    // The built-in English catalogue, held only while the swim lists are filled from it: the command
    // line neither reads language files nor touches the settings.
    TLanguage catalogue;
    // The swim texts are filled from the catalogue before the names are taken, so EventName,
    // PoolName and GenderName below answer in English.
    catalogue.LoadFromStrings(BuiltInCatalogueLines());
    LoadSwimTexts(catalogue);
    Vocabulary &words = vocabulary();
    // Clearing first lets a second call replace the names instead of leaving old entries behind;
    // if two events fold to the same name, insert keeps the higher row.
    words.eventRows.clear();
    for (int row = 0; row < CalcEventCount; ++row) {
        words.eventNames[row] = EventName(row);
        words.eventRows.insert(folded(words.eventNames[row]), row);
    }
    for (int row = 0; row < CalcPoolCount; ++row)
        words.poolNames[row] = folded(PoolName(row));
    for (int i = 0; i < 3; ++i) {
        words.genderNames[i] = GenderName(i);
        words.genderKeys[i] = folded(words.genderNames[i]);
    }
    // The flag is set only after every array is filled, so loadedVocabulary sees either no names
    // or all of them.
    vocabularyLoaded() = true;
}

QString EventDisplayName(int row)
{
    // Out-of-range rows answer an empty string instead of reading past the array.
    return row >= 0 && row < CalcEventCount ? loadedVocabulary().eventNames[row] : QString();
}

QString GenderDisplayName(TBSSwGender gender)
{
    // Gender codes 1..3; the vocabulary clamps anything else the same way.
    const int i = std::clamp(int(gender) - 1, 0, 2);
    return loadedVocabulary().genderNames[i];
}
