#include "report/printerproperties.h"

#include "report/trvprinter.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool ShowPrinterProperties(TTrvPrinter &printer, QWidget *parent)
{
    const QString device = printer.DeviceName();
    QPrinter qprinter = device.isEmpty() ? QPrinter(QPrinter::HighResolution)
                                         : QPrinter(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
    qprinter.setPageLayout(printer.JobPageLayout());
    QPageSetupDialog dialog(&qprinter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.SetPageLayout(qprinter.pageLayout());
    return true;
}
