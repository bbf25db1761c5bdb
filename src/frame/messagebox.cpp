/*
 * Builds each message box on the stack, titled from TTrvApplication::Title() and parented to the
 * window that is active at the call.
 */
#include "frame/messagebox.h"

#include "frame/trvapplication.h"

#include <QApplication>

QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString &text,
                                           QMessageBox::StandardButtons buttons, const QString &objectName)
{
    QMessageBox box(icon, TTrvApplication::Title(), text, buttons, QApplication::activeWindow());
    box.setObjectName(objectName);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}
