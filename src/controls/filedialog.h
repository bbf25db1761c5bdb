#pragma once

#include <QFileDialog>

// The program's file dialog: Qt's file dialog whose list names a file's type by its extension alone.
// Qt's own list reads a file without a known extension to guess its type, and reading some files never
// ends (/proc/kmsg waits for the next kernel message), which froze the dialog and the whole program in such
// a folder, also each time the dialog started there again.
class TTrvFileDialog : public QFileDialog
{
public:
    explicit TTrvFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                            const QString &directory = QString());
};
