#pragma once

#include <QString>
#include <QtGlobal>

// What a report document asks of the printer it is measured on: the selected printer and its default
// paper. The system's printers provide one; a report without one has no printer.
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
