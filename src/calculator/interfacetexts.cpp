/*
 * Loads the built-in English catalogue first, then the chosen language's file over it, and answers
 * whether that file was loaded.
 */
#include "calculator/interfacetexts.h"

#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "settings/textfile.h"

bool LoadInterfaceCatalogue(TLanguage &language)
{
    language.LoadFromStrings(BuiltInCatalogueLines());
    const TLanguageIndex chosen = language.ChosenLanguage();
    // An index at or above LanguageAutomatic names no language file, so the English texts stay and
    // the answer is false.
    if (chosen >= LanguageAutomatic)
        return false;
    try {
        return language.LoadLanguage(chosen, true);
    } catch (const ETextFileError &) {
        return false;
    }
}
