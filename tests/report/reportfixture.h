#pragma once

#include "report/printerquery.h"

#include "englishfixture.h"

#include <QString>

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
// and a fake printer ("Office", A4) for the documents and reports a test gives it to.
class ReportFixture : public EnglishFixture
{
protected:
    void SetUp() override
    {
        EnglishFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_printer.name = QStringLiteral("Office");
        m_printer.paperCode = 9;
    }

    TFakePrinterQuery m_printer;
};
