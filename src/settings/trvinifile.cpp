/*
 * Keeps one settings file as a parsed TBSIniText in memory and writes it back whole on every
 * change. Before each read or batch it compares the file's stat identity with the last one it knew
 * and reloads when another writer has replaced the file. Changes not yet written are kept as a
 * list and replayed on top of each reload. Writers run inside a Batch (BeginUpdate/EndUpdate,
 * nestable), so the outermost end writes once for all the changes made. The in-memory variant
 * records nothing and writes only through UpdateFile. SettingsFile creates the process-wide
 * instance lazily from ProgramPaths.
 */
#include "settings/trvinifile.h"
#include "base/stringlist.h"

#include "settings/inivalues.h"
#include "settings/programpaths.h"
#include "settings/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <memory>

namespace {

// Only the first line break is looked at: "a\r\nb" gives "\r\n". No line feed at all, or one at
// position 0, gives "\n".
QString detectLineEnd(const QString &text)
{
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    if (lf > 0 && text.at(lf - 1) == QLatin1Char('\r'))
        return QStringLiteral("\r\n");
    return QStringLiteral("\n");
}

QString lineKey(const QString &key, int line)
{
    return key + QStringLiteral("%1").arg(line, 3, 10, QLatin1Char('0'));
}

// Passed as the default when reading, to tell a missing key apart from one whose value is empty.
const QString kMissingLine = QStringLiteral("$@@$");

} // namespace

// ---- Batch -------------------------------------------------------------------------------------------

TTrvIniFile::Batch::Batch(TTrvIniFile &ini)
    : m_ini(ini)
{
    // Only the outermost BeginUpdate refreshes, so the batch starts from the file's current
    // contents.
    m_ini.BeginUpdate();
}

TTrvIniFile::Batch::~Batch()
{
    finish();
}

// Safe to call twice: the destructor calls it again, so a writer that returns early still ends its
// update. A second call answers true without ending the update again.
bool TTrvIniFile::Batch::finish()
{
    if (m_finished)
        return true;
    m_finished = true;
    return m_ini.EndUpdate();
}

// ---- TTrvIniFile -------------------------------------------------------------------------------------

TTrvIniFile::TTrvIniFile(const QString &fileName)
    : TTrvIniFile(fileName, QString())
{
}

TTrvIniFile::TTrvIniFile(const QString &fileName, const QString &seedFileName)
    : m_fileName(fileName)
{
    // Recording the identity before the read lets later refreshes skip reloading this same file.
    m_known = diskState();
    if (m_known.exists) {
        loadFromDisk();
    } else if (!seedFileName.isEmpty() && QFileInfo::exists(seedFileName)) {
        try {
            const QString text = ReadTextFile(seedFileName);
            m_document = TBSIniText::parse(text);
            m_lineEnd = detectLineEnd(text);
        } catch (const ETextFileError &error) {
            m_lastError = error.message();
        }
    }
}

TTrvIniFile::TTrvIniFile(const QString &fileName, InMemory)
    : m_fileName(fileName)
    , m_inMemory(true)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    try {
        setText(ReadTextFile(fileName));
    } catch (const ETextFileError &error) {
        // Unlike the seed, a failed read here blocks UpdateFile from overwriting the file.
        m_lastError = m_readError = error.message();
        m_readFailed = true;
    }
}

TTrvIniFile::~TTrvIniFile() = default;

void TTrvIniFile::BeginUpdate()
{
    // While a batch is open, refresh returns at once, so nested calls see one consistent document.
    if (m_batchDepth == 0)
        refresh();
    ++m_batchDepth;
}

bool TTrvIniFile::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (m_batchDepth == 0)
        return true;
    // Writes only when the outermost batch ends and something actually changed.
    if (--m_batchDepth > 0 || m_unsaved.empty())
        return true;
    return flush();
}

TTrvIniFile::DiskState TTrvIniFile::diskState() const
{
    DiskState state;
    if (m_inMemory || m_fileName.isEmpty())
        return state;
    // Every write puts a new file in place, so the file's identity changes with each write, also when
    // two writes fall into the same clock tick and leave the same size.
    struct stat info {};
    // A file that cannot be stat'ed counts as absent, with every field at its default.
    if (::stat(QFile::encodeName(m_fileName).constData(), &info) != 0)
        return state;
    state.exists = true;
    state.size = qint64(info.st_size);
    // Nanoseconds, so two writes within the same second still differ.
    state.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.device = quint64(info.st_dev);
    state.inode = quint64(info.st_ino);
    return state;
}

void TTrvIniFile::loadFromDisk() const
{
    // A file that has vanished leaves an empty document, on which the unsaved changes are then
    // replayed.
    if (!m_known.exists) {
        m_document = TBSIniText();
        m_readFailed = false;
    } else {
        try {
            const QString text = ReadTextFile(m_fileName);
            m_document = TBSIniText::parse(text);
            m_lineEnd = detectLineEnd(text);
            m_readFailed = false;
        } catch (const ETextFileError &error) {
            // The values read so far stay, with the waiting changes made on them already.
            m_lastError = m_readError = error.message();
            m_readFailed = true;
            return;
        }
    }
    // Replaying puts this process's pending changes on top of another process's write, key by key,
    // instead of discarding either side wholesale.
    for (const Change &change : m_unsaved)
        apply(change);
}

void TTrvIniFile::refresh() const
{
    if (m_inMemory || m_batchDepth > 0)
        return;
    const DiskState now = diskState();
    // A failed earlier read is retried on every refresh, even when the file looks unchanged.
    if (now == m_known && !m_readFailed)
        return;
    m_known = now;
    loadFromDisk();
}

void TTrvIniFile::apply(const Change &change) const
{
    switch (change.kind) {
    case Change::SetValue:
        m_document.setValue(change.section, change.key, change.value);
        break;
    case Change::RemoveKey:
        m_document.removeKey(change.section, change.key);
        break;
    case Change::EraseSection:
        m_document.eraseSection(change.section);
        break;
    }
}

void TTrvIniFile::change(Change change)
{
    // Applied at once so reads see it. Recorded only for a disk file, where a reload may have to
    // replay it.
    apply(change);
    if (!m_inMemory)
        m_unsaved.push_back(std::move(change));
}

bool TTrvIniFile::flush()
{
    // The in-memory variant never records changes, so there is nothing to flush and it answers
    // true.
    return m_inMemory || writeDocument();
}

bool TTrvIniFile::writeDocument()
{
    // Writing the document after a failed read would replace the file's unread contents with what
    // little was loaded.
    if (m_readFailed) {
        m_lastError = QStringLiteral("The file \"%1\" is not written, as it could not be read and what it holds "
                                     "would be lost. %2")
                          .arg(m_fileName, m_readError);
        return false;
    }
    QString error;
    if (!WriteTextFileSafely(m_fileName, m_document.toText(m_lineEnd), &error)) {
        m_lastError = error;
        return false;
    }
    m_lastError.clear();
    m_unsaved.clear();
    // Taking the new identity after the write stops the next refresh from reloading the file that
    // was just written.
    m_known = diskState();
    return true;
}

void TTrvIniFile::setText(const QString &text)
{
    m_document = TBSIniText::parse(text);
    m_lineEnd = detectLineEnd(text);
    // Contents given as a whole replace whatever the file held.
    m_readFailed = false;
}

QString TTrvIniFile::GetText() const
{
    refresh();
    return m_document.toText(m_lineEnd);
}

bool TTrvIniFile::UpdateFile()
{
    refresh();
    // Without a file name there is nothing to write, and the answer is true.
    return m_fileName.isEmpty() || writeDocument();
}

QString TTrvIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    refresh();
    return m_document.value(section, key, defaultValue);
}

bool TTrvIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // Blank section or key names are refused and nothing is recorded.
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return false;
    Batch batch(*this);
    // Skips a write that changes nothing. The stored value is compared with the trimmed new value,
    // so a value differing only in surrounding blanks counts as unchanged.
    if (!m_document.hasKey(section, key) || m_document.value(section, key) != value.trimmed())
        change({Change::SetValue, section, key, value});
    return batch.finish();
}

qint32 TTrvIniFile::ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    const QString text = ReadString(section, key, QString());
    // A missing key reads as empty text, which does not parse, so it gives the default, as does a
    // malformed value.
    return ParseIniInteger(text).value_or(defaultValue);
}

bool TTrvIniFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    return WriteString(section, key, QString::number(value));
}

bool TTrvIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any non-zero integer is true; text that is not an integer gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TTrvIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QDateTime TTrvIniFile::ReadDateTime(const QString &section, const QString &key, const QDateTime &defaultValue) const
{
    return ParseIniDateTime(ReadString(section, key, QString())).value_or(defaultValue);
}

bool TTrvIniFile::WriteDateTime(const QString &section, const QString &key, const QDateTime &value)
{
    return WriteString(section, key, FormatIniDateTime(value));
}

QString TTrvIniFile::ReadMultiLine(const QString &section, const QString &key, const QString &defaultValue) const
{
    // The line count lives under the key plus "XX"; -1 stands for "no text stored". A count of 0
    // or below reads as empty text.
    const qint32 count = ReadInteger(section, key + QStringLiteral("XX"), -1);
    if (count == -1)
        return defaultValue;
    refresh();
    // Every stored line has its own key, so a count above the number of keys of the section comes from a
    // damaged file: read up to the last line that is there instead of producing millions of empty lines.
    qint32 lineCount = count;
    const auto entries = m_document.entries(section);
    // Example: count 1000000, the section holds 5 keys, and the highest valid line key is
    // "Notes002", so 3 lines are read. The round trip through lineKey rejects keys like "Notes7"
    // or "Notes+01" that toInt would also accept.
    if (count > entries.size()) {
        lineCount = 0;
        for (const auto &entry : entries) {
            if (!entry.first.startsWith(key, Qt::CaseInsensitive))
                continue;
            bool ok = false;
            const int index = entry.first.mid(key.size()).toInt(&ok);
            if (ok && index >= 0 && index < count && index + 1 > lineCount
                && lineKey(key, index).compare(entry.first, Qt::CaseInsensitive) == 0)
                lineCount = index + 1;
        }
    }
    QStringList lines;
    for (qint32 i = 0; i < lineCount; ++i)
        lines << m_document.value(section, lineKey(key, i));
    // Lines are joined with "\r\n" whatever the file's own line end is.
    return lines.join(QStringLiteral("\r\n"));
}

bool TTrvIniFile::WriteMultiLine(const QString &section, const QString &key, const QString &text)
{
    QStringList lines = BSSplitLines(text);
    // Dropping trailing empty lines means a text ending in a line break stores no extra empty
    // line.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // All the count, line and delete calls join this batch, so the file is written once.
    Batch batch(*this);
    WriteInteger(section, key + QStringLiteral("XX"), qint32(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        WriteString(section, lineKey(key, i), lines.at(i));
    // Removes the lines left over from a longer earlier text: old 5 lines, new 3, deletes 003 and
    // 004. It stops at the first gap.
    for (int i = int(lines.size());; ++i) {
        if (ReadString(section, lineKey(key, i), kMissingLine) == kMissingLine)
            break;
        DeleteKey(section, lineKey(key, i));
    }
    return batch.finish();
}

QStringList TTrvIniFile::ReadSection(const QString &section) const
{
    refresh();
    QStringList keys;
    for (const auto &entry : m_document.entries(section))
        keys << entry.first;
    return keys;
}

QStringList TTrvIniFile::ReadSections() const
{
    refresh();
    return m_document.sectionNames();
}

QStringList TTrvIniFile::ReadSectionValues(const QString &section) const
{
    refresh();
    QStringList lines;
    for (const auto &entry : m_document.entries(section))
        lines << entry.first + QLatin1Char('=') + entry.second;
    return lines;
}

bool TTrvIniFile::SectionExists(const QString &section) const
{
    refresh();
    return m_document.hasSection(section);
}

bool TTrvIniFile::ValueExists(const QString &section, const QString &key) const
{
    refresh();
    return m_document.hasKey(section, key);
}

bool TTrvIniFile::EraseSection(const QString &section)
{
    Batch batch(*this);
    // Records nothing for a section that does not exist, so no write happens.
    if (m_document.hasSection(section))
        change({Change::EraseSection, section, {}, {}});
    return batch.finish();
}

bool TTrvIniFile::DeleteKey(const QString &section, const QString &key)
{
    Batch batch(*this);
    if (m_document.hasKey(section, key))
        change({Change::RemoveKey, section, key, {}});
    return batch.finish();
}

// ---- TTrvMemIniFile ----------------------------------------------------------------------------------

TTrvMemIniFile::TTrvMemIniFile()
    : TTrvIniFile(QString(), InMemory{})
{
}

TTrvMemIniFile::TTrvMemIniFile(const QString &fileName)
    : TTrvIniFile(fileName, InMemory{})
{
}

void TTrvMemIniFile::SetStrings(const QStringList &lines)
{
    // Joined with "\n", which setText then takes as the line end.
    setText(lines.join(QLatin1Char('\n')));
}

// ---- SettingsFile ------------------------------------------------------------------------------------

namespace {

std::unique_ptr<TTrvIniFile> &settingsFileInstance()
{
    // Empty until the first SettingsFile call.
    static std::unique_ptr<TTrvIniFile> instance;
    return instance;
}

} // namespace

TTrvIniFile &SettingsFile()
{
    auto &instance = settingsFileInstance();
    if (!instance) {
        // Paths are read at creation time, so changes to ProgramPaths take effect only after
        // CloseSettingsFile.
        const TProgramPaths &paths = ProgramPaths();
        instance = std::make_unique<TTrvIniFile>(paths.settingsFileName(), paths.settingsSeedFileName());
    }
    return *instance;
}

void CloseSettingsFile()
{
    // Destroys the instance; references obtained from SettingsFile before this call must not be
    // used afterwards.
    settingsFileInstance().reset();
}
