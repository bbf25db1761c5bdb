#pragma once

#include "i18n/language.h"
#include "i18n/languagecodes.h"
#include "i18n/localenames.h"
#include "settings/textfile.h"

#include "../settings/settingsfixture.h"

#include <QStringList>

// The program lies in a fresh temporary folder (language files, help files and the settings file go
// there); the catalogue, the user's language and the month names start from scratch.
class I18nFixture : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        if (HasFatalFailure())
            return;
        FreeLanguage();
        SetUserLanguageLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        ResetLocaleNames();
    }
    void TearDown() override
    {
        FreeLanguage();
        ResetUserLanguageLocale();
        ResetLocaleNames();
        SettingsFixture::TearDown();
    }

    void writeFile(const QString &name, const QByteArray &bytes) { writeBytes(path(name), bytes); }
    // A small language file whose G 1 names the language, with month names of its own.
    void writeLanguageFile(const QString &code, const QString &name)
    {
        const QString text = QStringLiteral("; %1\r\n[G]\r\n1=%1\r\n2=Page_%2\r\n[S]\r\n1=%1 men;%1 women\r\n")
                                 .arg(name, code);
        writeFile(QStringLiteral("mirevo.x") + code, text.toUtf8());
    }
};

// A catalogue of the test's own, filled in SetUp with the lines catalogueLines() gives, and its texts by
// number.
class CatalogueFixture : public I18nFixture
{
protected:
    virtual QStringList catalogueLines() const = 0;

    void SetUp() override
    {
        I18nFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_catalogue.LoadFromStrings(catalogueLines());
    }
    QString g(int n, int item = 0) const { return m_catalogue.GetText(QStringLiteral("G"), n, item); }
    QString s(int n, int item = 0) const { return m_catalogue.GetText(QStringLiteral("S"), n, item); }

    TLanguage m_catalogue;
};
