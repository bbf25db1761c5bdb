#include "report/setup/pagesetup.h"

#include "report/document.h"
#include "report/setup/printsetupdlg.h"
#include "report/trvprinter.h"

bool EditPageSetup(TTrvDocument &document, TTrvPrinter &printer, bool htmlAllowed, QWidget *parent)
{
    bool accepted = false;
    {
        TtrvPrintSetupDlg dialog(printer, parent);
        dialog.SetDocument(&document, htmlAllowed);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        document.SaveSettings();
    else
        document.LoadSettings();
    // A printer chosen in the dialog stays chosen, also when the setup is dropped.
    document.ReadPrinter(&printer);
    return accepted;
}
