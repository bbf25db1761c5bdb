#pragma once

#include "controls/translation.h"

#include "englishfixture.h"

// The English fixture with the forms' translator installed, for tests that open real windows.
class EnglishFormsFixture : public EnglishFixture
{
protected:
    void SetUp() override
    {
        EnglishFixture::SetUp();
        if (HasFatalFailure())
            return;
        InstallFormTranslator();
    }
};
