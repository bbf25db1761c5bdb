/*
 * Opens a zip archive from a path or from bytes with libzip and exposes one chosen entry as a
 * sequential QIODevice that unpacks on demand. Both open functions end in openEntry, which picks
 * the entry with chooseEntry, checks its stated size against the limit and wraps the opened entry
 * in ZipEntryDevice. The destructor closes the entry before it discards the archive. An archive
 * opened from bytes keeps them in m_zipBytes, since libzip reads from that buffer for as long as
 * the archive is open.
 */
#include "results/lenexarchive.h"

#include <QFile>
#include <QStringList>

#include <zip.h>

#include <algorithm>

namespace {

bool fail(TLenexError *error, const QString &message)
{
    // The error pointer may be null; the two further fields are zero, as the message concerns no
    // position in the file.
    if (error)
        *error = {message, 0, 0};
    return false;
}

QString zipErrorText(zip_error_t *zipError)
{
    return QString::fromLocal8Bit(zip_error_strerror(zipError));
}

QString zipErrorText(int code)
{
    // A bare libzip error code is turned into a zip_error to get its text, which is released
    // afterwards.
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    const QString text = zipErrorText(&zipError);
    zip_error_fini(&zipError);
    return text;
}

// A name that could lead out of the folder an archive were unpacked in.
bool isUnsafeName(const QString &name)
{
    // An empty name counts as unsafe too.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    // A drive letter, as in "C:x".
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return true;
    // Backslashes are treated as separators so "a\..\b" is caught; only a whole ".." component
    // counts, so "a..b" passes.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

bool isFolder(const QString &name)
{
    return name.endsWith(QLatin1Char('/'));
}

// The index of the entry to read; -1 with *error set when there is none or a name is unsafe.
zip_int64_t chooseEntry(zip_t *archive, TLenexError *error)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // The first ".lef" entry and the last file entry seen.
    zip_int64_t lef = -1;
    zip_int64_t onlyFile = -1;
    int files = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        // Every name is checked, including those after a ".lef" entry is found, since the loop
        // never stops early on success.
        if (isUnsafeName(name)) {
            fail(error, QStringLiteral("the archive holds an entry with an unsafe name '%1'").arg(name));
            return -1;
        }
        if (isFolder(name))
            continue;
        ++files;
        onlyFile = i;
        // The first match wins: with "a.LEF" then "b.lef" the entry "a.LEF" is read.
        if (lef < 0 && name.endsWith(QLatin1String(".lef"), Qt::CaseInsensitive))
            lef = i;
    }
    if (lef >= 0)
        return lef;
    // onlyFile holds the last file seen, which is the single file when folders are left out;
    // several files without a ".lef" fail.
    if (files == 1)
        return onlyFile;
    fail(error, QStringLiteral("the archive holds no .lef file"));
    return -1;
}

// One entry of an archive, unpacked as it is read. Fails when the entry unpacks to other than its stated
// size, so a size stated small cannot smuggle more bytes in.
class ZipEntryDevice : public QIODevice
{
public:
    ZipEntryDevice(zip_file_t *entry, const QString &name, zip_uint64_t statedSize)
        : m_entry(entry)
        , m_name(name)
        , m_statedSize(statedSize)
    {
        // Opened at once, unbuffered, so every read goes straight to readData.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Closes the zip entry; this must happen while the archive is still open.
    ~ZipEntryDevice() override { zip_fclose(m_entry); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failed)
            return -1;
        // One byte beyond the stated size is asked for, to see whether there is more.
        const zip_uint64_t room = m_statedSize - m_read + 1;
        const zip_int64_t got = zip_fread(m_entry, data, std::min<zip_uint64_t>(zip_uint64_t(maxSize), room));
        if (got < 0)
            return failWith(QStringLiteral("the entry '%1' cannot be unpacked: %2")
                                .arg(m_name, QString::fromLocal8Bit(zip_file_strerror(m_entry))));
        m_read += zip_uint64_t(got);
        // Zero bytes before the stated size is reached means the entry ended short.
        if (m_read > m_statedSize || (got == 0 && m_read < m_statedSize))
            return failWith(QStringLiteral("the entry '%1' does not unpack to the %2 bytes it states").arg(m_name).arg(m_statedSize));
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 failWith(const QString &message)
    {
        m_failed = true;
        setErrorString(message);
        return -1;
    }

    zip_file_t *m_entry;
    QString m_name;
    zip_uint64_t m_statedSize;
    zip_uint64_t m_read = 0;
    bool m_failed = false;
};

} // namespace

TLenexArchive::~TLenexArchive()
{
    // Reset first: the entry device closes its zip file, which needs the archive still open.
    m_entry.reset();
    if (m_archive)
        zip_discard(m_archive);
}

std::unique_ptr<TLenexArchive> TLenexArchive::Open(const QString &path, TLenexError *error, const TLenexLimits &limits)
{
    int code = 0;
    // encodeName gives the path in the file system's encoding.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        fail(error, QStringLiteral("not a readable zip archive: %1").arg(zipErrorText(code)));
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<TLenexArchive> opened(new TLenexArchive);
    opened->m_archive = archive;
    return opened->openEntry(error, limits) ? std::move(opened) : nullptr;
}

std::unique_ptr<TLenexArchive> TLenexArchive::OpenBytes(const QByteArray &zip, TLenexError *error,
                                                        const TLenexLimits &limits)
{
    std::unique_ptr<TLenexArchive> opened(new TLenexArchive);
    // Copied into the member before the source is built on it, so the buffer lives as long as the
    // archive.
    opened->m_zipBytes = zip;
    zip_error_t zipError;
    zip_error_init(&zipError);
    // With freep 0 libzip does not free the buffer; the member keeps it.
    zip_source_t *source = zip_source_buffer_create(opened->m_zipBytes.constData(),
                                                    zip_uint64_t(opened->m_zipBytes.size()), 0, &zipError);
    if (source)
        opened->m_archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (!opened->m_archive) {
        if (source)
            zip_source_free(source); // not taken over by an archive that did not open
        fail(error, QStringLiteral("not a readable zip archive: %1").arg(zipErrorText(&zipError)));
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return opened->openEntry(error, limits) ? std::move(opened) : nullptr;
}

bool TLenexArchive::openEntry(TLenexError *error, const TLenexLimits &limits)
{
    const zip_int64_t index = chooseEntry(m_archive, error);
    if (index < 0)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The stated size must be known, or neither the limit nor the device's size check can apply.
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return fail(error, QStringLiteral("the archive's entry cannot be read: %1").arg(zipErrorText(zip_get_error(m_archive))));
    m_entryName = QString::fromUtf8(stat.name ? stat.name : "");
    // Checked by the stated size before anything is unpacked; ZipEntryDevice then holds the bytes
    // actually unpacked to that size.
    if (stat.size > zip_uint64_t(limits.maxEntryBytes))
        return fail(error, QStringLiteral("the entry '%1' holds %2 bytes uncompressed, more than the %3 a result file may hold")
                               .arg(m_entryName)
                               .arg(stat.size)
                               .arg(limits.maxEntryBytes));
    zip_file_t *entry = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!entry)
        return fail(error, QStringLiteral("the entry '%1' cannot be opened: %2")
                               .arg(m_entryName, zipErrorText(zip_get_error(m_archive))));
    // The device takes over the opened entry and closes it when destroyed.
    m_entry = std::make_unique<ZipEntryDevice>(entry, m_entryName, stat.size);
    return true;
}

bool LooksLikeZip(const QByteArray &head)
{
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}
