#include "tablefiles/wholefile_p.h"

#include "base/wholefile.h"

#include <QDir>
#include <QFileInfo>

bool WriteTableFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QString reason;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        reason = QStringLiteral("its folder cannot be made");
    else if (BSWriteFileWhole(path, bytes, &reason))
        return true;
    if (error)
        *error = QStringLiteral("%1 cannot be written (%2)").arg(path, reason);
    return false;
}
