/*
 * Builds the windowed UI service: the abstract base sets the application title and creates the two
 * named menu actions, and the concrete class answers errors with a beeping message box and project
 * choice with the chooser dialog.
 */
#include "frame/bsuivisual.h"

#include "config/versioninfo.h"
#include "frame/configselect.h"
#include "frame/messagebox.h"
#include "frame/trvapplication.h"

#include <QAction>
#include <QApplication>

TBSUIVisualAbstract::TBSUIVisualAbstract()
{
    TTrvApplication::SetTitle(TBSVersionInfo::Build().ProductTitle());
    // Parented to qApp, so the application object frees the actions; the QPointer members then
    // turn null instead of dangling.
    m_debugMenu = new QAction(QStringLiteral("DEBUG"), qApp);
    m_debugMenu->setObjectName(QStringLiteral("DebugMenu"));
    m_adminMenu = new QAction(QStringLiteral("ADMIN"), qApp);
    m_adminMenu->setObjectName(QStringLiteral("AdminMenu"));
}

TBSUIVisualAbstract::~TBSUIVisualAbstract() = default;

void TBSUIVisual::ShowError(const QString &text)
{
    QApplication::beep();
    ExecMessageBox(QMessageBox::Critical, ErrorDialogText(text), QMessageBox::Ok, QStringLiteral("BSUIErrorDialog"));
}

int TBSUIVisual::ChooseConfiguration(const QString &productGroup, const QString &lastProject,
                                     const QStringList &projectNames)
{
    TFBSConfigSelect dialog(productGroup, projectNames, lastProject);
    // A cancelled or closed chooser answers -1; otherwise the answer is the index the dialog
    // reports as chosen.
    return dialog.exec() == QDialog::Accepted ? dialog.ChosenIndex() : -1;
}

QString TBSUIVisual::ErrorDialogText(const QString &text)
{
    // Either line-break kind counts as several lines; for example "Disk full" becomes "\nDisk
    // full".
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('\n') + text;
}
