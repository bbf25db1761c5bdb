/*
 * A fuzz body for keyed catalogue data. The input bytes are decoded as text, split into lines and
 * served through ReadData of a TBSLanguage subclass, which is then loaded. Each DATA. section's
 * keys are read whole, by items -1 to 3 and through FormatText, and every other section is asked
 * for its form-entry count. An empty whole value calls abort, so the fuzzer reports it as a crash.
 * A final lookup uses up to 64 raw input bytes as a key.
 */
#include "base/stringlist.h"
#include "fuzzbodies.h"

#include "i18n/bslanguage.h"
#include "settings/textfile.h"

#include <QByteArray>

#include <cstdlib>

namespace {

class TFuzzLanguage : public TBSLanguage
{
public:
    explicit TFuzzLanguage(QStringList lines)
        : m_lines(std::move(lines))
    {
    }
    quint32 AvailableLanguages() const override { return 0; }
    QStringList ReadData() const override { return m_lines; }

private:
    QStringList m_lines;
};

} // namespace

void FuzzKeyedCatalogue(const uint8_t *data, size_t size)
{
    const QString text = DecodeText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    TFuzzLanguage catalogue(BSSplitLines(text));
    catalogue.LoadCatalogue();
    for (const QString &section : catalogue.SectionNames()) {
        const QString name = section.mid(5); // without "DATA." or "FORM."
        if (section.startsWith(QStringLiteral("DATA."))) {
            const BSRef<IBSStringMap> map = catalogue.DataSection(name);
            for (int i = 0; i < map->Count(); ++i) {
                const QString key = QLatin1Char('#') + name + QLatin1Char('.') + map->Name(i);
                const QString whole = catalogue.GetText(key);
                if (whole.isEmpty())
                    std::abort(); // a found value is never empty, a missing one gives the key
                for (int item = -1; item < 4; ++item)
                    (void)catalogue.GetText(key, item);
                (void)catalogue.FormatText(key, {QStringLiteral("x"), 1, 2.5});
            }
        } else {
            (void)catalogue.FormSection(name)->Count();
        }
    }
    (void)catalogue.GetText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size < 64 ? size : 64)), 1);
}
