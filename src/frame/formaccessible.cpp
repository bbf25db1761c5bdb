#include "frame/formaccessible.h"

#include "frame/trvform.h"

#include <QAccessibleWidget>

namespace {

// Every form derives from QDialog, which Qt presents as a dialog. The main window is no dialog: it is a
// plain window (no Qt::Dialog or Qt::Tool type) that belongs to no other window, and a screen reader should
// announce it as the application's frame. A window opened over another one (the preview) stays a dialog.
QAccessibleInterface *formInterface(const QString &, QObject *object)
{
    auto *form = qobject_cast<TTrvForm *>(object);
    if (!form || form->windowType() != Qt::Window || form->parentWidget())
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}

} // namespace

void InstallFormAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    (void)installed;
}
