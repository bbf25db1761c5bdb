/*
 * Registers TBSLanguageEN as the keyed catalogue's class during static initialisation; its text is
 * resource "BSLanguageData_EN".
 */
#include "i18n/bslanguageen.h"

#include "settings/resourcetext.h"

namespace {

bool registerEnglish()
{
    RegisterLanguageClass<TBSLanguageEN>();
    return true;
}

const bool registered = registerEnglish();

} // namespace

QStringList TBSLanguageEN::ReadData() const
{
    return ReadResourceLines(QStringLiteral("BSLanguageData_EN"));
}

bool BSLanguageENRegistered()
{
    return registered;
}
