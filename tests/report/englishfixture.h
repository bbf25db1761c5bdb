#pragma once

#include "i18n/builtincatalogue.h"
#include "i18n/language.h"

#include "../settings/settingsfixture.h"

// The program and its settings file in a fresh temporary folder, with the built-in English catalogue
// loaded from scratch.
class EnglishFixture : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        if (HasFatalFailure())
            return;
        FreeLanguage();
        Language().LoadFromStrings(BuiltInCatalogueLines());
    }
    void TearDown() override
    {
        FreeLanguage();
        SettingsFixture::TearDown();
    }
};
