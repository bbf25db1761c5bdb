#pragma once

#include "i18n/languagecodes.h"

#include <QStringList>

// The language of the built-in catalogue: English ("us"). It needs no language file.
inline constexpr TLanguageIndex BuiltInCatalogueLanguage = 3;

// The built-in English numbered catalogue (sections G and S and the sections of the program's forms), as
// the main window hands it to Language().LoadFromStrings.
QStringList BuiltInCatalogueLines();
