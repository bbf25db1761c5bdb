#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records the folders the program asks the desktop to open (a handler of QDesktopServices::setUrlHandler
// for the "file" scheme), instead of starting a file manager.
class FolderOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};
