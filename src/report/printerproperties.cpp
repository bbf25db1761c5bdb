#include "report/printerproperties.h"

#include "report/trvprinter.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool ShowPrinterProperties(TTrvPrinter &printer, QWidget *parent)
{
    // Without a printer there are no properties to set (Qt's dialog serves real printers only).
    const QString device = printer.DeviceName();
    if (device.isEmpty())
        return false;
    QPrinter qprinter(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
    qprinter.setPageLayout(printer.JobPageLayout());
    QPageSetupDialog dialog(&qprinter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.SetPageLayout(qprinter.pageLayout());
    return true;
}
