#include "report/setup/pagesetup.h"

#include "report/document.h"
#include "report/setup/printsetupdlg.h"

bool EditPageSetup(TTrvDocument &document, bool htmlAllowed, QWidget *parent)
{
    bool accepted = false;
    {
        TtrvPrintSetupDlg dialog(parent);
        dialog.SetDocument(&document, htmlAllowed);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        document.SaveSettings();
    else
        document.LoadSettings();
    return accepted;
}
