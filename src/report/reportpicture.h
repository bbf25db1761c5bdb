#pragma once

#include <QImage>
#include <QString>

// Pictures of page images: BMP and GIF files, read as bitmaps (transparent pixels come out white).
// A file that is missing or cannot be read as the expected kind gives a null image and, when asked, the
// reason.
QImage LoadBitmapPicture(const QString &fileName, QString *error = nullptr);
QImage LoadGifPicture(const QString &fileName, QString *error = nullptr);
// A GIF picture when the name ends in "GIF" in any letter case, else a BMP picture.
QImage LoadPagePicture(const QString &fileName, QString *error = nullptr);
