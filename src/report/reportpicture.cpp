/*
 * Reads page pictures in a format fixed by the caller and flattens each onto an opaque white RGB32
 * bitmap of the same size, so transparent pixels end up white. A failed read gives a null image
 * and, when asked, the reason.
 */
#include "report/reportpicture.h"

#include <QImageReader>
#include <QPainter>

namespace {

QImage loadAs(const QString &fileName, const char *format, QString *error)
{
    QImageReader reader(fileName, format);
    // The kind is the caller's: a PNG named .bmp is not a bitmap.
    reader.setDecideFormatFromContent(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("The picture %1 cannot be read: %2").arg(fileName, reader.errorString());
        return QImage();
    }
    QImage bitmap(image.size(), QImage::Format_RGB32);
    // The source's resolution is kept, so the bitmap has the same physical size as the picture.
    bitmap.setDotsPerMeterX(image.dotsPerMeterX());
    bitmap.setDotsPerMeterY(image.dotsPerMeterY());
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, image);
    return bitmap;
}

} // namespace

QImage LoadBitmapPicture(const QString &fileName, QString *error)
{
    return loadAs(fileName, "bmp", error);
}

QImage LoadGifPicture(const QString &fileName, QString *error)
{
    return loadAs(fileName, "gif", error);
}

QImage LoadPagePicture(const QString &fileName, QString *error)
{
    // Only the last three characters count, in any case: "logo.gif" and "LOGOGIF" both load as
    // GIF, and anything else loads as BMP.
    if (fileName.right(3).compare(QStringLiteral("GIF"), Qt::CaseInsensitive) == 0)
        return LoadGifPicture(fileName, error);
    return LoadBitmapPicture(fileName, error);
}
