#include "report/systemfonts.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// The file fontconfig gives for a family and weight, when it is that family in that weight and a TrueType
// file (the PDF writer embeds nothing else); empty otherwise, for fontconfig always answers something.
QString fontconfigFile(const QString &family, bool bold)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return QString();
    QString file;
    FcChar8 *matchedFamily = nullptr;
    FcChar8 *path = nullptr;
    int weight = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch
        && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch
        && FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch
        && QString::fromUtf8(reinterpret_cast<const char *>(matchedFamily)).compare(family, Qt::CaseInsensitive) == 0
        && (weight >= FC_WEIGHT_BOLD) == bold) {
        file = QString::fromUtf8(reinterpret_cast<const char *>(path));
    }
    FcPatternDestroy(match);
    return file.endsWith(QStringLiteral(".ttf"), Qt::CaseInsensitive) && QFileInfo(file).isReadable() ? file
                                                                                                     : QString();
}

} // namespace

QString UnicodeFontFile(bool bold)
{
    if (const QString file = fontconfigFile(QStringLiteral("DejaVu Sans"), bold); !file.isEmpty())
        return file;
    // Without fontconfig's cache (a minimal system, a container): the folders where distributions put it.
    const QString fileName = bold ? QStringLiteral("DejaVuSans-Bold.ttf") : QStringLiteral("DejaVuSans.ttf");
    const QStringList folders = {QStringLiteral("fonts/truetype/dejavu/"), QStringLiteral("fonts/dejavu/"),
                                 QStringLiteral("fonts/dejavu-sans-fonts/"), QStringLiteral("fonts/TTF/")};
    for (const QString &folder : folders) {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation, folder + fileName);
        if (!file.isEmpty())
            return file;
    }
    for (const QString &folder : folders) {
        const QString file = QStringLiteral("/usr/share/") + folder + fileName;
        if (QFileInfo(file).isReadable())
            return file;
    }
    return QString();
}
