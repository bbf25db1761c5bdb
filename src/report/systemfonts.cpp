#include "report/systemfonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// The font fontconfig picks for the pattern, after its substitutions; takes the pattern. Null when none.
FcPattern *bestMatch(FcPattern *pattern)
{
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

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
    FcPattern *match = bestMatch(pattern);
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

// Families whose characters have the same widths as those of the named ones, so texts take the room on
// paper they were laid out for; the free ones shipped by Linux distributions, most common first.
QStringList metricCompatibleFamilies(const QString &name)
{
    struct Substitute {
        QStringList names;
        QStringList families;
    };
    static const Substitute substitutes[] = {
        {{QStringLiteral("Arial"), QStringLiteral("Helvetica")},
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("Nimbus Sans L")}},
        {{QStringLiteral("Arial Narrow"), QStringLiteral("Helvetica Narrow")},
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")}},
        {{QStringLiteral("Courier New"), QStringLiteral("Courier")},
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS"),
          QStringLiteral("Nimbus Mono L")}},
        {{QStringLiteral("Times New Roman"), QStringLiteral("Times")},
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
          QStringLiteral("Nimbus Roman No9 L")}},
    };
    for (const Substitute &substitute : substitutes) {
        if (substitute.names.contains(name.trimmed(), Qt::CaseInsensitive))
            return substitute.families;
    }
    return {};
}

// The family fontconfig gives for the name; a monospaced one for fixed pitch.
QString fontconfigFamily(const QString &name, TFontPitch pitch)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray family = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    if (pitch == TFontPitch::Fixed)
        FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    FcPattern *match = bestMatch(pattern);
    if (!match)
        return QString();
    QString matched;
    FcChar8 *matchedFamily = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
        matched = QString::fromUtf8(reinterpret_cast<const char *>(matchedFamily));
    FcPatternDestroy(match);
    return matched;
}

QString resolveFamily(const QString &name, TFontPitch pitch)
{
    if (name.isEmpty() || QFontDatabase::hasFamily(name))
        return name;
    for (const QString &family : metricCompatibleFamilies(name)) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    const QString matched = fontconfigFamily(name, pitch);
    return !matched.isEmpty() && QFontDatabase::hasFamily(matched) ? matched : name;
}

} // namespace

QString ResolvedFontFamily(const QString &name, TFontPitch pitch)
{
    // Every text drawn asks again; the fonts of the machine do not change while the program runs.
    static QHash<QString, QString> resolved[3];
    QHash<QString, QString> &cache = resolved[int(pitch)];
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const QString family = resolveFamily(name, pitch);
    cache.insert(name, family);
    return family;
}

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
