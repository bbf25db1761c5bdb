#pragma once

#include <QString>
#include <QtGlobal>

// What a report document asks of the printer services: the selected printer and its default paper. The
// printer library installs the system's services; without them there is no printer.
class TPrinterQuery
{
public:
    virtual ~TPrinterQuery();
    // The device name of the selected printer; empty when there is none.
    virtual QString SelectedPrinterName() = 0;
    // The paper size code of the printer's default paper (the codes of the paper table); -1 when it has
    // none of those or cannot be asked.
    virtual qint32 DefaultPaperCode(const QString &printerName) = 0;
};

// The services in use, null when none are installed. Not owned.
TPrinterQuery *PrinterQuery();
// Installs services (null removes them); the caller keeps them alive while installed.
void SetPrinterQuery(TPrinterQuery *query);
