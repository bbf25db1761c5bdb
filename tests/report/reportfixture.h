#pragma once

#include "settings/programpaths.h"
#include "settings/trvinifile.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "report/printerquery.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

// A printer that answers what the test sets; throws when told to.
class TFakePrinterQuery : public TPrinterQuery
{
public:
    QString name;
    qint32 paperCode = -1;
    bool fails = false;

    QString SelectedPrinterName() override
    {
        if (fails)
            throw std::runtime_error("printer unreachable");
        return name;
    }
    qint32 DefaultPaperCode(const QString &printerName) override
    {
        return printerName == name ? paperCode : -1;
    }
};

// The program and its settings file in a fresh temporary folder, the built-in English catalogue loaded,
// and a fake printer ("Office", A4) installed.
class ReportFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramPaths().setProgramFile(path(QStringLiteral("mirevo")));
        ProgramPaths().setConfigFolder(path(QStringLiteral("config")));
        CloseSettingsFile();
        FreeLanguage();
        Language().LoadFromStrings(BuiltInCatalogueLines());
        m_printer.name = QStringLiteral("Office");
        m_printer.paperCode = 9;
        SetPrinterQuery(&m_printer);
    }
    void TearDown() override
    {
        SetPrinterQuery(nullptr);
        FreeLanguage();
        CloseSettingsFile();
        ProgramPaths().reset();
    }

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir m_dir;
    TFakePrinterQuery m_printer;
};
