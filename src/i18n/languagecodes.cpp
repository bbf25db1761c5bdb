/*
 * Maps the language indexes 0 to 25 to their codes, English names and locales through three tables
 * kept in index order, and maps a locale back to an index. The user's locale comes from the system
 * unless SetUserLanguageLocale has stored an override, which ResetUserLanguageLocale clears. The
 * code of an index also builds the language and help file names next to the program, and a code
 * picks the Windows code page of older files.
 */
#include "i18n/languagecodes.h"

#include "settings/programpaths.h"

namespace {

// One code per index, with 25 ("xx", automatic) included; the name and locale tables stop at 24,
// so their lookups reject 25 and give an empty name or the C locale.
const char *const kCodes[LanguageCount] = {"ch", "de", "fr", "us", "it", "nl", "es", "ru", "dk",
                                            "pl", "pt", "fi", "is", "se", "no", "at", "ca", "hu",
                                            "cz", "si", "hr", "tr", "mx", "uk", "ua", "xx"};

const char *const kNames[LanguageCount - 1] = {
    "Swiss German", "German",    "French",   "English",   "Italian",         "Dutch",
    "Spanish",      "Russian",   "Danish",   "Polish",    "Portuguese",      "Finnish",
    "Icelandic",    "Swedish",   "Norwegian", "Austrian German", "Canadian French", "Hungarian",
    "Czech",        "Slovenian", "Croatian", "Turkish",   "Mexican Spanish", "British English",
    "Ukrainian"};

// In index order, as kCodes.
const char *const kLocales[LanguageCount - 1] = {
    "de_CH", "de_DE", "fr_FR", "en_US", "it_IT", "nl_NL", "es_ES", "ru_RU", "da_DK", "pl_PL", "pt_PT", "fi_FI",
    "is_IS", "sv_SE", "nb_NO", "de_AT", "fr_CA", "hu_HU", "cs_CZ", "sl_SI", "hr_HR", "tr_TR", "es_MX", "en_GB",
    "uk_UA"};

// A function-local static, so the override exists on first use whatever the static initialisation
// order; empty means the system locale is used.
std::optional<QLocale> &testLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QString LanguageCodeOf(int index)
{
    if (index < 0 || index >= LanguageCount)
        return QString();
    return QString::fromLatin1(kCodes[index]);
}

QString LanguageNameOf(int index)
{
    if (index < 0 || index >= LanguageCount - 1)
        return QString();
    return QString::fromLatin1(kNames[index]);
}

QLocale LanguageLocaleOf(int index)
{
    if (index < 0 || index >= LanguageCount - 1)
        return QLocale::c();
    return QLocale(QString::fromLatin1(kLocales[index]));
}

// Example: de_AT is German with Austria, so 15, the "at" entry of kCodes; de_DE falls through to 1
// ("de"). Serbian and Bosnian share 20 ("hr"), and Ukrainian reaches the default and gives
// nothing, though index 24 exists.
std::optional<TLanguageIndex> LanguageIndexForLocale(const QLocale &locale)
{
    const QLocale::Territory territory = locale.territory();
    switch (locale.language()) {
    case QLocale::German:
        if (territory == QLocale::Switzerland)
            return 0;
        if (territory == QLocale::Austria)
            return 15;
        return 1;
    case QLocale::French:
        return territory == QLocale::Canada ? 16 : 2;
    case QLocale::English:
        return territory == QLocale::UnitedKingdom ? 23 : 3;
    case QLocale::Spanish:
        return territory == QLocale::Mexico ? 22 : 6;
    case QLocale::Italian:
        return 4;
    case QLocale::Dutch:
        return 5;
    case QLocale::Russian:
        return 7;
    case QLocale::Danish:
        return 8;
    case QLocale::Polish:
        return 9;
    case QLocale::Portuguese:
        return 10;
    case QLocale::Finnish:
        return 11;
    case QLocale::Icelandic:
        return 12;
    case QLocale::Swedish:
        return 13;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return 14;
    case QLocale::Hungarian:
        return 17;
    case QLocale::Czech:
        return 18;
    case QLocale::Slovenian:
        return 19;
    case QLocale::Croatian:
    case QLocale::Serbian:
    case QLocale::Bosnian:
        return 20;
    case QLocale::Turkish:
        return 21;
    default:
        return std::nullopt;
    }
}

std::optional<TLanguageIndex> BaseLanguageOf(TLanguageIndex index)
{
    switch (index) {
    case 0:  // Swiss German
    case 15: // Austrian German
        return 1;
    case 16: // Canadian French
        return 2;
    case 22: // Mexican Spanish
        return 6;
    case 23: // British English
        return 3;
    default:
        return std::nullopt;
    }
}

QLocale UserLanguageLocale()
{
    if (testLocale())
        return *testLocale();
    return QLocale::system();
}

void SetUserLanguageLocale(const QLocale &locale)
{
    testLocale() = locale;
}

void ResetUserLanguageLocale()
{
    testLocale().reset();
}

TBSCodePage LegacyCodePageOf(const QString &languageCode)
{
    // The program's codes where it has the language ("cz", "si", "ua"), and the usual ones of the others.
    static const struct {
        // Six slots fit the longest list; shorter initialisers leave the remaining slots null, and
        // the loop below skips them.
        const char *codes[6];
        TBSCodePage page;
    } pages[] = {
        {{"pl", "cz", "sk", "hu", "si", "hr"}, TBSCodePage::Windows1250},
        {{"ru", "ua", "bg"}, TBSCodePage::Windows1251},
        {{"gr", "el"}, TBSCodePage::Windows1253},
        {{"tr"}, TBSCodePage::Windows1254},
    };
    // Codes are compared without regard to case, so "UA" finds 1251 as "ua" does; an empty or
    // unlisted code falls through to 1252.
    for (const auto &entry : pages)
        for (const char *code : entry.codes)
            if (code && languageCode.compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
                return entry.page;
    return TBSCodePage::Windows1252;
}

// An index outside 0..25 has an empty code, so the extension becomes ".x" alone.
QString LanguageFileName(int index)
{
    return ReplaceExtension(ProgramPaths().programFile(), QStringLiteral(".x") + LanguageCodeOf(index));
}

QString HelpFileNameOf(int index)
{
    return ReplaceExtension(ProgramPaths().programFile(), QString()) + QStringLiteral("-x") + LanguageCodeOf(index)
           + QStringLiteral(".hlp");
}
