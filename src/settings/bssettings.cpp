/*
 * Implements the settings library's sections and settings objects over an INI-style store.
 * TBSAbstractSection turns each typed read and write into a string read or write through the
 * primitives a concrete section supplies. It parses with the helpers in the anonymous namespace
 * and falls back to the caller's default when the text does not parse. TBSSection forwards those
 * primitives to one named section of the store, and TBSSectionWithDefaults consults the store
 * first and then a defaults section. TBSMemorySection keeps its pairs in a map. TBSSettings hands
 * out sections that hold it as their owner, and the factories choose the kind of store.
 */
#include "settings/bssettings.h"

#include "settings/programpaths.h"
#include "settings/resourcetext.h"
#include "settings/trvinifile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// Optional sign and decimal digits, within 32 bits.
std::optional<qint32> parseDecimal(const QString &text)
{
    // Parsing to 64 bits first means an out-of-range 32-bit value is refused rather than wrapped;
    // for example "3000000000" parses but exceeds INT32_MAX and gives nothing. Leading and
    // trailing whitespace is refused by the explicit checks.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || text.isEmpty() || text.front().isSpace() || text.back().isSpace() || value < INT32_MIN
        || value > INT32_MAX)
        return std::nullopt;
    return qint32(value);
}

std::optional<double> parseFloat(const QString &text)
{
    // The comma becomes a dot so that "1,5" and "1.5" both read as 1.5 in the C locale, whatever
    // the user's locale. "1,000.5" becomes "1.000.5" and fails. Infinities and NaN are refused.
    QString normalized = text.trimmed();
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(normalized, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> parseBool(const QString &text)
{
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A number counts as a Boolean only without a comma: "0.5" is true, "0" is false, and "0,5"
    // gives the default.
    if (const auto number = parseFloat(text); number && !text.contains(QLatin1Char(',')))
        return *number != 0;
    return std::nullopt;
}

const QString kDateTimeFormat = QStringLiteral("yyyyMMddHHmmsszzz");

std::optional<QDateTime> parseDateTime(const QString &text)
{
    // Exactly 17 ASCII digits, split by position: 0-3 year, 4-5 month, 6-7 day, 8-9 hour, 10-11
    // minute, 12-13 second and 14-16 milliseconds. Digits that make no valid date or time, such as
    // month 13, give nothing.
    if (text.size() != 17)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const QDate date(text.mid(0, 4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    const QTime time(text.mid(8, 2).toInt(), text.mid(10, 2).toInt(), text.mid(12, 2).toInt(), text.mid(14, 3).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Built in local time, matching WriteDateTime, which converts to local time before formatting.
    return QDateTime(date, time);
}

BSRef<IBSStringMap> mapOfLines(const QStringList &lines)
{
    auto map = NewStringMap();
    for (const QString &line : lines) {
        // Only the first '=' splits, so a value may itself contain '='. A line without '=' gives
        // indexOf -1, and then left(-1) and mid(0) both return the whole line, as name and as
        // value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        map->Put(line.left(eq), line.mid(eq + 1));
    }
    return map;
}

} // namespace

// ---- TBSAbstractSection ------------------------------------------------------------------------------

void TBSAbstractSection::Merge(const BSRef<IBSSection> &other)
{
    // Each pair goes through this section's own WriteString, so existing names are overwritten.
    // For a section with defaults, the pairs land in the store only.
    if (!other)
        return;
    const BSRef<IBSStringMap> values = other->Values();
    for (int i = 0; i < values->Count(); ++i)
        WriteString(values->Name(i), values->Value(i));
}

BSRef<IBSSection> TBSAbstractSection::MemoryCopy() const
{
    // The copy is taken from Values(), so a section with defaults copies the store's pairs merged
    // with the defaults'.
    return BSNew<TBSMemorySection>(Values());
}

void TBSAbstractSection::WriteBool(const QString &name, bool value)
{
    WriteString(name, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void TBSAbstractSection::WriteDateTime(const QString &name, const QDateTime &value)
{
    // Converted to local time first, because the stored text carries no time zone.
    WriteString(name, value.toLocalTime().toString(kDateTimeFormat));
}

void TBSAbstractSection::WriteDirectory(const QString &name, const BSRef<IBSDirectory> &value)
{
    WriteString(name, value ? value->FullName() : QString());
}

void TBSAbstractSection::WriteFile(const QString &name, const BSRef<IBSFile> &value)
{
    // An empty file object is stored as an empty value, like null, so it reads back as no object.
    WriteString(name, value && !value->IsEmpty() ? value->FullName() : QString());
}

void TBSAbstractSection::WriteFloat(const QString &name, double value)
{
    // Example: 0.1 is written "0.1" and 1e20 is written "1e+20", both of which parseFloat reads
    // back.
    WriteString(name, QString::number(value, 'g', 15));
}

void TBSAbstractSection::WriteInteger(const QString &name, qint32 value)
{
    WriteString(name, QString::number(value));
}

bool TBSAbstractSection::ReadBool(const QString &name, bool defaultValue) const
{
    // ReadString gets an empty default, so an absent key and an empty value both fail to parse and
    // give defaultValue.
    return parseBool(ReadString(name, QString())).value_or(defaultValue);
}

QDateTime TBSAbstractSection::ReadDateTime(const QString &name, const QDateTime &defaultValue) const
{
    return parseDateTime(ReadString(name, QString())).value_or(defaultValue);
}

// The stored path of a file or directory value: nothing for an absent key, so it can be told from an
// empty value (which means no object).
std::optional<QString> TBSAbstractSection::readPath(const QString &name) const
{
    // A marker that no stored value can equal.
    const QString absent(1, QChar(0xFFFF));
    const QString text = ReadString(name, absent);
    if (text == absent)
        return std::nullopt;
    return text;
}

BSRef<IBSDirectory> TBSAbstractSection::ReadDirectory(const QString &name, const BSRef<IBSDirectory> &defaultValue) const
{
    const auto path = readPath(name);
    if (!path)
        return defaultValue;
    // A present empty path means no object; only an absent key gives the caller's default.
    return path->isEmpty() ? BSRef<IBSDirectory>() : NewDirectory(*path);
}

BSRef<IBSFile> TBSAbstractSection::ReadFile(const QString &name, const BSRef<IBSFile> &defaultValue) const
{
    const auto path = readPath(name);
    if (!path)
        return defaultValue;
    return path->isEmpty() ? BSRef<IBSFile>() : NewFile(*path);
}

double TBSAbstractSection::ReadFloat(const QString &name, double defaultValue) const
{
    return parseFloat(ReadString(name, QString())).value_or(defaultValue);
}

qint32 TBSAbstractSection::ReadInteger(const QString &name, qint32 defaultValue) const
{
    return parseDecimal(ReadString(name, QString())).value_or(defaultValue);
}

// ---- TBSSection --------------------------------------------------------------------------------------

TBSSection::TBSSection(BSRef<IBSUnknown> owner, TTrvIniFile *store, const QString &name)
    : m_owner(std::move(owner))
    , m_store(store)
    , m_name(name)
{
}

BSRef<IBSStringMap> TBSSection::Values() const
{
    // The store's lines for the section are split at '=' by mapOfLines.
    return mapOfLines(m_store->ReadSectionValues(m_name));
}

void TBSSection::SetValues(const BSRef<IBSStringMap> &values)
{
    // The erase and the writes are bracketed by the store's BeginUpdate and EndUpdate. A null map
    // leaves the section erased.
    m_store->BeginUpdate();
    m_store->EraseSection(m_name);
    if (values)
        for (int i = 0; i < values->Count(); ++i)
            m_store->WriteString(m_name, values->Name(i), values->Value(i));
    m_store->EndUpdate();
}

void TBSSection::Clear()
{
    m_store->EraseSection(m_name);
}

bool TBSSection::IsEmpty() const
{
    return !m_store->SectionExists(m_name);
}

QString TBSSection::ReadString(const QString &name, const QString &defaultValue) const
{
    return m_store->ReadString(m_name, name, defaultValue);
}

void TBSSection::WriteString(const QString &name, const QString &value)
{
    m_store->WriteString(m_name, name, value);
}

// ---- TBSSectionWithDefaults --------------------------------------------------------------------------

TBSSectionWithDefaults::TBSSectionWithDefaults(BSRef<IBSUnknown> owner, TTrvIniFile *store, const QString &name,
                                               BSRef<IBSSection> defaults)
    : TBSSection(std::move(owner), store, name)
    , m_defaults(std::move(defaults))
{
}

BSRef<IBSStringMap> TBSSectionWithDefaults::Values() const
{
    // The store's pairs win; the defaults add only the names the store lacks.
    BSRef<IBSStringMap> values = TBSSection::Values();
    const BSRef<IBSStringMap> defaults = m_defaults->Values();
    for (int i = 0; i < defaults->Count(); ++i)
        if (!values->ContainsName(defaults->Name(i)))
            values->Put(defaults->Name(i), defaults->Value(i));
    return values;
}

bool TBSSectionWithDefaults::IsEmpty() const
{
    return TBSSection::IsEmpty() && m_defaults->IsEmpty();
}

QString TBSSectionWithDefaults::ReadString(const QString &name, const QString &defaultValue) const
{
    // The defaults' value becomes the default of the store read, so the lookup order is store,
    // then defaults section, then the caller's default.
    return TBSSection::ReadString(name, m_defaults->ReadString(name, defaultValue));
}

// ---- TBSMemorySection --------------------------------------------------------------------------------

TBSMemorySection::TBSMemorySection(const BSRef<IBSStringMap> &values)
    : m_values(NewStringMap())
{
    if (values)
        m_values->AddFrom(*values);
}

BSRef<IBSStringMap> TBSMemorySection::Values() const
{
    // Answers a fresh map filled from the section's pairs, not the section's own map.
    auto copy = NewStringMap();
    copy->AddFrom(*m_values);
    return copy;
}

void TBSMemorySection::SetValues(const BSRef<IBSStringMap> &values)
{
    m_values->Clear();
    if (values)
        m_values->AddFrom(*values);
}

void TBSMemorySection::Clear()
{
    m_values->Clear();
}

bool TBSMemorySection::IsEmpty() const
{
    return m_values->Count() == 0;
}

QString TBSMemorySection::ReadString(const QString &name, const QString &defaultValue) const
{
    return m_values->ContainsName(name) ? m_values->ValueOf(name) : defaultValue;
}

void TBSMemorySection::WriteString(const QString &name, const QString &value)
{
    m_values->Put(name, value);
}

// ---- TBSSettings -------------------------------------------------------------------------------------

TBSSettings::TBSSettings(std::unique_ptr<TTrvIniFile> store, BSRef<IBSSettings> defaults)
    : m_store(std::move(store))
    , m_defaults(std::move(defaults))
{
}

TBSSettings::~TBSSettings() = default;

BSRef<IBSSection> TBSSettings::GetSection(const QString &name)
{
    // The section keeps the settings object as its owner, which keeps the raw store pointer it
    // holds alive. shared_from_this requires this object to be owned by a shared pointer already.
    BSRef<IBSUnknown> self = std::dynamic_pointer_cast<IBSUnknown>(shared_from_this());
    // With defaults, the defaults' section of the same name is fetched again on each call.
    if (m_defaults)
        return BSNew<TBSSectionWithDefaults>(self, m_store.get(), name, m_defaults->GetSection(name));
    return BSNew<TBSSection>(self, m_store.get(), name);
}

void TBSSettings::SetSection(const QString &name, const BSRef<IBSSection> &source)
{
    // A null source clears the section, because the empty map writes nothing after the erase.
    const BSRef<IBSStringMap> values = source ? source->Values() : NewStringMap();
    m_store->BeginUpdate();
    m_store->EraseSection(name);
    for (int i = 0; i < values->Count(); ++i)
        m_store->WriteString(name, values->Name(i), values->Value(i));
    m_store->EndUpdate();
}

BSRef<IBSStringList> TBSSettings::SectionNames() const
{
    return NewStringListFromStrings(m_store->ReadSections());
}

// ---- factories ---------------------------------------------------------------------------------------

BSRef<IBSSettings> OpenIniSettings(const BSRef<IBSFile> &file, bool inMemory, const BSRef<IBSSettings> &defaults)
{
    std::unique_ptr<TTrvIniFile> store;
    // No file, or an empty file, wins over inMemory: the store is then an empty in-memory store.
    if (!file || file->IsEmpty())
        store = std::make_unique<TTrvMemIniFile>();
    else if (inMemory)
        store = std::make_unique<TTrvMemIniFile>(file->FullName());
    else
        store = std::make_unique<TTrvIniFile>(file->FullName());
    return BSNew<TBSSettings>(std::move(store), defaults);
}

BSRef<IBSSettings> OpenRegistrySettings(const QString &keyPath, const BSRef<IBSSettings> &defaults)
{
    return BSNew<TBSSettings>(std::make_unique<TTrvIniFile>(RegistryKeyFileName(keyPath)), defaults);
}

BSRef<IBSSettings> OpenResourceSettings(const QString &resourceName)
{
    // Resource settings are opened without defaults.
    return OpenTextSettings(ReadResourceText(resourceName));
}

BSRef<IBSSettings> OpenTextSettings(const QString &text, const BSRef<IBSSettings> &defaults)
{
    auto store = std::make_unique<TTrvMemIniFile>();
    store->SetText(text);
    return BSNew<TBSSettings>(std::move(store), defaults);
}

QString RegistryKeyFileName(const QString &keyPath)
{
    QStringList parts;
    for (QString part : keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        part.remove(QChar(0));
        part = part.trimmed();
        if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral(".."))
            continue;
        parts << part;
    }
    QString folder = ProgramPaths().registryFolder();
    // A path with no parts left maps to "(root).ini" directly in the registry folder.
    if (parts.isEmpty())
        return folder + QStringLiteral("/(root).ini");
    // Key names are not case-sensitive: reuse what is there in whatever case it was first written.
    const auto existing = [](const QString &dir, const QString &name, QDir::Filters filter) {
        // The first entry that matches without regard to case wins. With no match, the name is
        // used as given, so a new key is created in the case passed.
        for (const QString &entry : QDir(dir).entryList(filter | QDir::Hidden | QDir::NoDotAndDotDot))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return entry;
        return name;
    };
    // Every part but the last is a folder, matched inside the folder built so far; the last part
    // plus ".ini" is the file. Example: parts "Software", "A" with an existing folder "software"
    // give "software/A.ini" below the registry folder.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        folder += QLatin1Char('/') + existing(folder, parts.at(i), QDir::Dirs);
    return folder + QLatin1Char('/') + existing(folder, parts.last() + QStringLiteral(".ini"), QDir::Files);
}
