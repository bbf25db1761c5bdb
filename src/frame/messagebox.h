#pragma once

#include <QMessageBox>

// Shows a message box of the program, modal over the active window, with the program's title, and answers
// the button pressed. The text is plain: it quotes file names and file contents, which are shown as
// written and never read as markup. The name lets tests and screen readers tell the boxes apart.
QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString &text,
                                           QMessageBox::StandardButtons buttons, const QString &objectName);
