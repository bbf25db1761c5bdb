#include "results/lenexarchive.h"

#include <QFile>
#include <QStringList>

#include <zip.h>

#include <memory>

namespace {

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

bool fail(TLenexError *error, const QString &message)
{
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
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    const QString text = zipErrorText(&zipError);
    zip_error_fini(&zipError);
    return text;
}

// A name that could lead out of the folder an archive were unpacked in.
bool isUnsafeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return true;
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
    zip_int64_t lef = -1;
    zip_int64_t onlyFile = -1;
    int files = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (isUnsafeName(name)) {
            fail(error, QStringLiteral("the archive holds an entry with an unsafe name '%1'").arg(name));
            return -1;
        }
        if (isFolder(name))
            continue;
        ++files;
        onlyFile = i;
        if (lef < 0 && name.endsWith(QLatin1String(".lef"), Qt::CaseInsensitive))
            lef = i;
    }
    if (lef >= 0)
        return lef;
    if (files == 1)
        return onlyFile;
    fail(error, QStringLiteral("the archive holds no .lef file"));
    return -1;
}

std::optional<QByteArray> readEntry(zip_t *archive, zip_int64_t index, TLenexError *error,
                                    const TLenexLimits &limits)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        fail(error, QStringLiteral("the archive's entry cannot be read: %1").arg(zipErrorText(zip_get_error(archive))));
        return std::nullopt;
    }
    const QString name = QString::fromUtf8(stat.name ? stat.name : "");
    if (stat.size > zip_uint64_t(limits.maxEntryBytes)) {
        fail(error, QStringLiteral("the entry '%1' holds %2 bytes uncompressed, more than the %3 a result file may hold")
                        .arg(name)
                        .arg(stat.size)
                        .arg(limits.maxEntryBytes));
        return std::nullopt;
    }
    const Entry entry(zip_fopen_index(archive, zip_uint64_t(index), 0));
    if (!entry) {
        fail(error, QStringLiteral("the entry '%1' cannot be opened: %2").arg(name, zipErrorText(zip_get_error(archive))));
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const zip_int64_t got = zip_fread(entry.get(), bytes.data() + filled, zip_uint64_t(bytes.size() - filled));
        if (got < 0) {
            fail(error, QStringLiteral("the entry '%1' cannot be unpacked: %2")
                            .arg(name, QString::fromLocal8Bit(zip_file_strerror(entry.get()))));
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += qsizetype(got);
    }
    char beyond = 0;
    if (filled < bytes.size() || zip_fread(entry.get(), &beyond, 1) != 0) {
        fail(error, QStringLiteral("the entry '%1' does not unpack to the %2 bytes it states").arg(name).arg(stat.size));
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> readArchive(zip_t *archive, TLenexError *error, const TLenexLimits &limits)
{
    const zip_int64_t index = chooseEntry(archive, error);
    if (index < 0)
        return std::nullopt;
    return readEntry(archive, index, error, limits);
}

} // namespace

std::optional<QByteArray> ReadLenexArchive(const QString &path, TLenexError *error, const TLenexLimits &limits)
{
    int code = 0;
    const Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!archive) {
        fail(error, QStringLiteral("not a readable zip archive: %1").arg(zipErrorText(code)));
        return std::nullopt;
    }
    return readArchive(archive.get(), error, limits);
}

std::optional<QByteArray> ReadLenexArchiveBytes(const QByteArray &zip, TLenexError *error, const TLenexLimits &limits)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &zipError);
    if (!source) {
        fail(error, QStringLiteral("not a readable zip archive: %1").arg(zipErrorText(&zipError)));
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    const Archive archive(zip_open_from_source(source, ZIP_RDONLY, &zipError));
    if (!archive) {
        // The archive did not take the source over.
        zip_source_free(source);
        fail(error, QStringLiteral("not a readable zip archive: %1").arg(zipErrorText(&zipError)));
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    return readArchive(archive.get(), error, limits);
}

bool LooksLikeZip(const QByteArray &head)
{
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}
