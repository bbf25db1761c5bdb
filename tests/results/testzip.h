#pragma once

#include <QByteArray>

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <vector>

// Zip archives built byte by byte for the tests, so an entry can state any size and carry any name.

struct TestZipEntry {
    QByteArray name;
    QByteArray stored;      // the entry's bytes as they lie in the archive
    uint16_t method = 8;    // 0 stored, 8 deflated
    uint32_t crc = 0;
    uint32_t statedSize = 0; // the uncompressed size the headers state
};

namespace testzip {

inline void put16(QByteArray &out, uint32_t v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

inline void put32(QByteArray &out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Raw deflate (no zlib header) of the bytes with the flush given, continuing the stream's state.
inline QByteArray deflateMore(z_stream &stream, const QByteArray &bytes, int flush)
{
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    char buffer[65536];
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
    return out;
}

} // namespace testzip

// An entry holding the content deflated, stating its true size.
inline TestZipEntry DeflatedEntry(const QByteArray &name, const QByteArray &content)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    TestZipEntry entry;
    entry.name = name;
    entry.stored = testzip::deflateMore(stream, content, Z_FINISH);
    deflateEnd(&stream);
    entry.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
    entry.statedSize = uint32_t(content.size());
    return entry;
}

// An entry holding the content as it is (stored, not compressed).
inline TestZipEntry StoredEntry(const QByteArray &name, const QByteArray &content)
{
    TestZipEntry entry;
    entry.name = name;
    entry.stored = content;
    entry.method = 0;
    entry.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
    entry.statedSize = uint32_t(content.size());
    return entry;
}

// An entry that unpacks to `mebibytes` MiB of blanks, built from one deflated MiB repeated, so an archive
// of a few megabytes holds gigabytes. It states its true size unless statedSize is given.
inline TestZipEntry BlanksEntry(const QByteArray &name, uint32_t mebibytes, std::optional<uint32_t> statedSize = {})
{
    const QByteArray mebibyte(1 << 20, ' ');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    const QByteArray first = testzip::deflateMore(stream, mebibyte, Z_SYNC_FLUSH);
    // Each later MiB refers back only to blanks, and a sync flush ends it on a byte: its bytes decode to
    // the same MiB wherever they follow blanks.
    const QByteArray next = testzip::deflateMore(stream, mebibyte, Z_SYNC_FLUSH);
    const QByteArray last = testzip::deflateMore(stream, QByteArray(), Z_FINISH);
    deflateEnd(&stream);

    TestZipEntry entry;
    entry.name = name;
    entry.stored = first;
    entry.stored.reserve(first.size() + next.size() * (mebibytes - 1) + last.size());
    for (uint32_t i = 1; i < mebibytes; ++i)
        entry.stored += next;
    entry.stored += last;
    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef *>(mebibyte.constData()), uInt(mebibyte.size()));
    uLong crc = blockCrc;
    for (uint32_t i = 1; i < mebibytes; ++i)
        crc = crc32_combine(crc, blockCrc, z_off_t(mebibyte.size()));
    entry.crc = uint32_t(crc);
    entry.statedSize = statedSize ? *statedSize : uint32_t(uint64_t(mebibytes) << 20);
    return entry;
}

// The archive of the entries: local headers with their data, the central directory and its end record.
inline QByteArray BuildZip(const std::vector<TestZipEntry> &entries)
{
    using namespace testzip;
    QByteArray zip;
    std::vector<uint32_t> offsets;
    for (const TestZipEntry &e : entries) {
        offsets.push_back(uint32_t(zip.size()));
        put32(zip, 0x04034b50);
        put16(zip, 20);
        put16(zip, 0x0800); // names in UTF-8
        put16(zip, e.method);
        put16(zip, 0);
        put16(zip, 0x5a21); // 2025-01-01
        put32(zip, e.crc);
        put32(zip, uint32_t(e.stored.size()));
        put32(zip, e.statedSize);
        put16(zip, uint32_t(e.name.size()));
        put16(zip, 0);
        zip += e.name;
        zip += e.stored;
    }
    const uint32_t directoryStart = uint32_t(zip.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const TestZipEntry &e = entries[i];
        put32(zip, 0x02014b50);
        put16(zip, 20);
        put16(zip, 20);
        put16(zip, 0x0800);
        put16(zip, e.method);
        put16(zip, 0);
        put16(zip, 0x5a21);
        put32(zip, e.crc);
        put32(zip, uint32_t(e.stored.size()));
        put32(zip, e.statedSize);
        put16(zip, uint32_t(e.name.size()));
        put16(zip, 0);
        put16(zip, 0);
        put16(zip, 0);
        put16(zip, 0);
        put32(zip, 0);
        put32(zip, offsets[i]);
        zip += e.name;
    }
    const uint32_t directorySize = uint32_t(zip.size()) - directoryStart;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, uint32_t(entries.size()));
    put16(zip, uint32_t(entries.size()));
    put32(zip, directorySize);
    put32(zip, directoryStart);
    put16(zip, 0);
    return zip;
}
