/*
 * Loads the decoded fuzz bytes into a memory-only INI object and keeps a separate TBSIniText parse
 * of the same text as a reference. It then reads every key in every typed form and writes into a
 * section of its own. It aborts unless the reparsed text still holds every reference entry
 * unchanged, plus the new value.
 */
#include "inifuzzbody.h"

#include "base/initext.h"
#include "settings/textfile.h"
#include "settings/trvinifile.h"

#include <QByteArray>

#include <cstdlib>

void FuzzIniReader(const uint8_t *data, size_t size)
{
    const QString text = DecodeText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    TTrvMemIniFile ini;
    ini.SetText(text);
    const TBSIniText before = TBSIniText::parse(text);

    for (const QString &section : ini.ReadSections()) {
        for (const QString &key : ini.ReadSection(section)) {
            (void)ini.ReadInteger(section, key, 0);
            (void)ini.ReadBool(section, key, false);
            (void)ini.ReadDateTime(section, key, QDateTime());
            (void)ini.ReadMultiLine(section, key, QString());
            // A key such as MemoXX is also tried as the base name of a multi-line value; the guard
            // keeps that shortened name from being empty.
            if (key.size() > 2)
                (void)ini.ReadMultiLine(section, key.left(key.size() - 2), QString());
        }
    }
    if (!ini.WriteString(QStringLiteral("MirevoFuzz"), QStringLiteral("Added"), QStringLiteral("1")))
        std::abort();
    if (!ini.WriteMultiLine(QStringLiteral("MirevoFuzz"), QStringLiteral("Memo"), text.left(200)))
        std::abort();

    const TBSIniText after = TBSIniText::parse(ini.GetText());
    for (const QString &section : before.sectionNames()) {
        // Writes may land in an existing section of this name in any spelling, so that section's
        // old entries are not expected to survive.
        if (section.compare(QStringLiteral("MirevoFuzz"), Qt::CaseInsensitive) == 0)
            continue;
        for (const auto &entry : before.entries(section))
            if (after.value(section, entry.first, QStringLiteral("\x01missing")) != entry.second)
                std::abort();
    }
    if (after.value(QStringLiteral("MirevoFuzz"), QStringLiteral("Added")) != QStringLiteral("1"))
        std::abort();
}
