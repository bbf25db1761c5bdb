/*
 * Holds the program's one language object: a registered factory builds it on first use, and
 * create() picks the active language and loads the built-in catalogue. parse() splits that
 * catalogue into [Data.*] sections of key=value entries and [Form.*] sections of lines. A language
 * file given to SetLanguageFileData adds Data sections that GetText consults before the built-in
 * ones, and a key without any entry comes back as its own text. Loading the catalogue, or a
 * language file that differs from the last one, runs the registered handlers. ApplyLocaleNames
 * copies month and day names, file-type descriptions and filter names out of the catalogue.
 */
#include "i18n/bslanguage.h"

#include "base/assertion.h"
#include "i18n/bsformat.h"
#include "i18n/catalogueitems.h"
#include "i18n/languagecodes.h"
#include "i18n/localenames.h"

namespace {

// Stored values, and names looked up by GetText, are cut to this length.
constexpr int kMaxValueLength = 999;

// The file types of the file layer, by extension.
const char *const kFileTypes[] = {".bmp", ".cf",  ".csv", ".dat", ".dbf", ".dgn", ".doc", ".dot", ".dsv",
                                  ".dxf", ".ecw", ".err", ".exe", ".fbk", ".fbz", ".fdb", ".gbk", ".gdf",
                                  ".gif", ".htm", ".ini", ".jpg", ".kml", ".lef", ".log", ".lxf", ".mdb",
                                  ".mif", ".p91", ".pdf", ".png", ".shp", ".sql", ".sr*", ".tif", ".txt",
                                  ".wmf", ".xls", ".xml", ".xlt", ".zip", ".x*"};

// Kept in a function-local static, built on first use, so its construction does not depend on the
// order of static initialisation across files.
struct Registry {
    TBSLanguageFactory factory;
    std::unique_ptr<TBSLanguage> instance;
    TActiveLanguageReader activeLanguageReader;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Trims blanks and control characters at both ends.
QString trimControl(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    // Every character up to 0x20 counts as blank, which covers ASCII control characters and the
    // space.
    while (begin < end && line.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && line.at(end - 1).unicode() <= 0x20)
        --end;
    return line.mid(begin, end - begin);
}

QString applyEscapes(QString text)
{
    // The two characters backslash and n, in either case, become a line break, and every
    // underscore becomes a space: "Line_one\nTwo" gives "Line one" and "Two" on two lines.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"), Qt::CaseInsensitive);
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

} // namespace

EBSLanguageError::EBSLanguageError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

TBSLanguage::TBSLanguage() = default;
TBSLanguage::~TBSLanguage() = default;

void TBSLanguage::create()
{
    // The user's language by the table of the numbered catalogue, shifted by one; English otherwise.
    const auto index = LanguageIndexForLocale(UserLanguageLocale());
    // The reader receives the computed default and may replace it; values outside 0 to 25 are
    // ignored.
    m_activeLanguage = index ? quint8(*index + 1) : quint8(4);
    if (const TActiveLanguageReader &reader = registry().activeLanguageReader) {
        const int stored = reader(m_activeLanguage);
        if (stored >= 0 && stored <= 25)
            m_activeLanguage = quint8(stored);
    }
    LoadCatalogue();
}

void TBSLanguage::parse(const QStringList &lines)
{
    m_sectionNames.clear();
    m_sectionList.clear();
    Section *current = nullptr;
    for (const QString &raw : lines) {
        QString line = trimControl(raw);
        // Dollar signs are removed anywhere in the line before it is classified.
        line.remove(QLatin1Char('$'));
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Headers are matched case-insensitively; the name is kept without its first and last
        // characters and in upper case, so "[Data.BS]" is stored as "DATA.BS".
        const bool data = line.startsWith(QStringLiteral("[Data."), Qt::CaseInsensitive);
        const bool form = !data && line.startsWith(QStringLiteral("[Form."), Qt::CaseInsensitive);
        if (data || form) {
            Section section;
            if (data)
                section.data = NewStringMap();
            else
                section.form = NewStringList();
            m_sectionNames << line.mid(1, line.size() - 2).toUpper();
            m_sectionList.push_back(section);
            current = &m_sectionList.back();
            continue;
        }
        if (!current)
            continue; // text before the first section belongs nowhere
        if (current->data) {
            // In a Data section a "." line is skipped; in a Form section it stands for an empty
            // line.
            if (line == QStringLiteral("."))
                continue;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Lines without a key in front of "=" are dropped.
            if (eq <= 0)
                continue;
            current->data->Put(line.left(eq), line.mid(eq + 1).left(kMaxValueLength));
        } else {
            current->form->Add(line == QStringLiteral(".") ? QString() : line);
        }
    }
}

void TBSLanguage::SetLanguageFileData(const QStringList &lines)
{
    QStringList names;
    std::vector<BSRef<IBSStringMap>> sections;
    QStringList data;
    bool inData = false;
    for (const QString &raw : lines) {
        QString line = trimControl(raw);
        line.remove(QLatin1Char('$'));
        // Any "[" line ends the current section; the lines of non-Data sections are then skipped.
        if (line.startsWith(QLatin1Char('['))) {
            // In a language file every "[" line starts a section.
            inData = line.startsWith(QStringLiteral("[Data."), Qt::CaseInsensitive);
            if (inData) {
                names << line.mid(1, line.size() - 2).toUpper();
                sections.push_back(NewStringMap());
                // data records section names and entries in order; comparing it with m_fileData
                // lets an unchanged file return without running the handlers.
                data << names.last();
            }
            continue;
        }
        if (!inData || line.isEmpty() || line.startsWith(QLatin1Char(';')) || line == QStringLiteral("."))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        // back() has an element here, because inData becomes true only after a section was pushed.
        sections.back()->Put(line.left(eq), line.mid(eq + 1).left(kMaxValueLength));
        data << line;
    }
    if (data == m_fileData)
        return;
    m_fileSectionNames = names;
    m_fileSections = std::move(sections);
    m_fileData = data;
    notifyHandlers();
}

void TBSLanguage::LoadCatalogue()
{
    parse(ReadData());
    // The locale names are refreshed before the handlers run, so handlers already see them.
    ApplyLocaleNames();
    notifyHandlers();
}

void TBSLanguage::ApplyLocaleNames()
{
    TLocaleNames names;
    for (int m = 0; m < 12; ++m) {
        // With an item, GetText picks one entry of the catalogue list, so month 0 is the list's
        // first entry.
        names.ShortMonthNames[m] = GetText(QStringLiteral("#BS.ShortMonthNames"), m);
        names.LongMonthNames[m] = GetText(QStringLiteral("#BS.LongMonthNames"), m);
    }
    for (int d = 0; d < 7; ++d) {
        names.ShortDayNames[d] = GetText(QStringLiteral("#BS.ShortDayNames"), d);
        names.LongDayNames[d] = GetText(QStringLiteral("#BS.LongDayNames"), d);
    }
    SetLocaleNames(names);

    m_fileAll = GetText(QStringLiteral("#BS.FileAll"));
    m_fileTypes.clear();
    for (const char *extension : kFileTypes) {
        // The dot is skipped: ".bmp" gives "BMP" and the key "#BS.FileBMP"; a missing entry comes
        // back as the key itself, which selects the generic description.
        const QString upper = QString::fromLatin1(extension + 1).toUpper();
        const QString key = QStringLiteral("#BS.File") + upper;
        QString description = GetText(key);
        if (description == key)
            description = FormatText(QStringLiteral("#BS.FileGeneric"), {upper});
        // Entries are keyed by the lower-case extension with its dot; FileTypeDescription
        // lowercases its argument, so ".PDF" finds ".pdf", while ".sr*" and ".x*" match only that
        // exact text.
        m_fileTypes.insert(QString::fromLatin1(extension), description);
    }
    // Slot 0 holds the whole text, and slots 1 to 4 hold its entries 0 to 3.
    m_filterNames[0] = GetText(QStringLiteral("#BS.FileFilterNames"));
    for (int i = 1; i <= 4; ++i)
        m_filterNames[i] = GetText(QStringLiteral("#BS.FileFilterNames"), i - 1);
}

QString TBSLanguage::FileTypeDescription(const QString &extension) const
{
    return m_fileTypes.value(extension.toLower());
}

QString TBSLanguage::FileFilterName(int i) const
{
    return i >= 0 && i <= 4 ? m_filterNames[i] : QString();
}

int TBSLanguage::findSection(const QString &fullName) const
{
    // Upper-casing makes section lookup case-insensitive, matching how parse stores the names.
    const QString upper = fullName.toUpper();
    for (int i = 0; i < m_sectionNames.size(); ++i)
        if (m_sectionNames.at(i) == upper)
            return i;
    return -1;
}

BSRef<IBSStringMap> TBSLanguage::DataSection(const QString &name) const
{
    const int i = findSection(QStringLiteral("Data.") + name);
    if (i >= 0 && m_sectionList[size_t(i)].data)
        return m_sectionList[size_t(i)].data;
    // A missing section gives a new empty map rather than null, so callers can query it without
    // checking.
    return NewStringMap();
}

BSRef<IBSStringList> TBSLanguage::FormSection(const QString &name) const
{
    const int i = findSection(QStringLiteral("Form.") + name);
    if (i >= 0 && m_sectionList[size_t(i)].form)
        return m_sectionList[size_t(i)].form;
    return NewStringList();
}

QString TBSLanguage::GetText(const QString &key, int item) const
{
    QString result;
    // A key "#BS.FileAll" looks in section "Data.BS" for the name "FileAll"; a key without "#" or
    // without a dot after it is returned as it is, with the escapes applied.
    if (key.startsWith(QLatin1Char('#'))) {
        const qsizetype dot = key.indexOf(QLatin1Char('.'), 1);
        if (dot > 0) {
            const QString section = QStringLiteral("Data.") + key.mid(1, dot - 1);
            const QString name = key.mid(dot + 1).left(kMaxValueLength);
            // The loaded language file's entry first, then the built-in one.
            for (int i = 0; i < m_fileSectionNames.size() && result.isEmpty(); ++i)
                if (m_fileSectionNames.at(i) == section.toUpper())
                    result = m_fileSections[size_t(i)]->ValueOf(name);
            const int i = findSection(section);
            if (result.isEmpty() && i >= 0 && m_sectionList[size_t(i)].data)
                result = m_sectionList[size_t(i)].data->ValueOf(name);
        }
    }
    // An empty value also falls back to the key.
    if (result.isEmpty())
        return applyEscapes(key);
    if (item >= 0)
        result = CatalogueItem(result, item + 1);
    return applyEscapes(result);
}

QString TBSLanguage::FormatText(const QString &key, const QVariantList &args) const
{
    return BSFormatText(GetText(key), args);
}

void TBSLanguage::AddLanguageHandler(int list, bool callNow, const void *owner, TNotification handler)
{
    // Other list numbers are ignored without notice.
    if (list != FormHandlers && list != VocabularyHandlers)
        return;
    m_handlers[list].push_back(Handler{owner, handler});
    // With callNow the new handler runs once at once, apart from later notifications.
    if (callNow && handler)
        handler(*this);
}

void TBSLanguage::RemoveLanguageHandler(const void *owner)
{
    // Every entry of that owner is removed from both lists.
    for (auto &list : m_handlers)
        std::erase_if(list, [owner](const Handler &h) { return h.owner == owner; });
}

void TBSLanguage::notifyHandlers()
{
    for (const auto &list : m_handlers) {
        // A handler may add or remove handlers; run over a copy.
        const std::vector<Handler> handlers = list;
        for (const Handler &h : handlers)
            if (h.notify)
                h.notify(*this);
    }
}

// ---- registration and the one instance ---------------------------------------------------------------

void RegisterLanguageClass(TBSLanguageFactory factory)
{
    // A second registration fails the assertion.
    BSAssert(!registry().factory,
             QStringLiteral("Pro Projekt darf nur eine Language Implementation eingebunden werden!"));
    registry().factory = std::move(factory);
}

TBSLanguage &BSLanguageInstance()
{
    Registry &r = registry();
    if (!r.instance) {
        // Without a registered factory, the first use throws EBSLanguageError.
        if (!r.factory)
            throw EBSLanguageError(QStringLiteral("Keine BSLanguage - Klasse definiert !"));
        r.instance = r.factory();
        // The instance is stored before create() runs, so code reached from create that calls
        // BSLanguageInstance gets this object instead of building a second one.
        r.instance->create();
    }
    return *r.instance;
}

TBSLanguage *ExistingBSLanguage()
{
    // Answers null before first use or after FreeBSLanguage, and never creates the instance.
    return registry().instance.get();
}

QString BSText(const QString &key, int item)
{
    return BSLanguageInstance().GetText(key, item);
}

void FreeBSLanguage(bool forgetClass)
{
    // The next BSLanguageInstance builds a fresh object with the kept factory, unless forgetClass
    // also dropped it.
    registry().instance.reset();
    if (forgetClass)
        registry().factory = nullptr;
}

void SetActiveLanguageReader(TActiveLanguageReader reader)
{
    registry().activeLanguageReader = std::move(reader);
}
