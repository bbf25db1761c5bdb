#pragma once

#include "base/textcodec.h"

#include <QLocale>
#include <QString>

#include <optional>

// The languages of the text catalogues: an index 0 to 25 with a two-letter code. 25 means that no
// language is chosen (choose automatically).
using TLanguageIndex = quint8;
inline constexpr TLanguageIndex DefaultLanguage = 0;     // "ch", Swiss German
inline constexpr TLanguageIndex LanguageAutomatic = 25;  // "xx"
inline constexpr int LanguageCount = 26;

// "ch", "de", "fr", "us", ..., "ua", "xx"; empty outside 0..25.
QString LanguageCodeOf(int index);
// The language's name in English ("Swiss German"); empty outside 0..24.
QString LanguageNameOf(int index);

// The locale a language index stands for ("de_CH" for 0, "en_US" for 3); the C locale outside 0..24.
QLocale LanguageLocaleOf(int index);

// The language index for the user's language, as Windows would choose it from the user's default
// language: German in Switzerland "ch", in Austria "at", elsewhere "de"; French in Canada "ca", elsewhere
// "fr"; English in the United Kingdom "uk", elsewhere "us"; Spanish in Mexico "mx", elsewhere "es";
// Croatian (and the languages that share its Windows language number, Serbian and Bosnian) "hr"; and
// Italian, Dutch, Russian, Danish, Polish, Portuguese, Finnish, Icelandic, Swedish, Norwegian, Hungarian,
// Czech, Slovenian and Turkish by their own codes. Nothing for any other language (Ukrainian included).
std::optional<TLanguageIndex> LanguageIndexForLocale(const QLocale &locale);

// The language a regional variant is written in: German for Swiss and Austrian German, French for
// Canadian French, Spanish for Mexican Spanish, English for British English. Nothing for the others.
std::optional<TLanguageIndex> BaseLanguageOf(TLanguageIndex index);

// The user's language: the system locale unless a test sets another.
QLocale UserLanguageLocale();
void SetUserLanguageLocale(const QLocale &locale);
void ResetUserLanguageLocale();

// The Windows code page a language's files were written in by older tools: 1250 for Polish, Czech,
// Slovak, Hungarian, Slovenian and Croatian, 1251 for Russian, Ukrainian and Bulgarian, 1253 for Greek,
// 1254 for Turkish, 1252 for any other language.
TBSCodePage LegacyCodePageOf(const QString &languageCode);

// The language file of an index: the program path with its extension replaced by ".x" and the code
// (mirevo.xus for 3).
QString LanguageFileName(int index);
// The help file of an index: the program path without extension, "-x", the code and ".hlp"
// (mirevo-xus.hlp for 3).
QString HelpFileNameOf(int index);
