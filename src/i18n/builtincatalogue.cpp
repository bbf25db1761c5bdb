/*
 * Reads the built-in English numbered catalogue from resource "LanguageTexts_EN".
 */
#include "i18n/builtincatalogue.h"

#include "settings/resourcetext.h"

QStringList BuiltInCatalogueLines()
{
    return ReadResourceLines(QStringLiteral("LanguageTexts_EN"));
}
