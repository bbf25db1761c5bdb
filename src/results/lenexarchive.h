#pragma once

#include "results/lenexerror.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

struct zip;

// A zipped LENEX file (.lxf) opened for reading its result file, which is unpacked in memory as it is read
// and never written to disk. The entry read is the first whose name ends in ".lef" (any case), or the only
// file entry of an archive without one.
//
// Refused, with the reason in *error: an archive that cannot be opened, one with an entry whose name
// could climb out of a folder ("../x", "/etc/x", "C:\x") even if it is not the one read, no entry to read,
// and an entry larger than limits.maxEntryBytes uncompressed by its stated size, before anything is
// unpacked. While the entry is read, it fails once it unpacks to more (or less) than it states, or
// cannot be unpacked; its errorString() then tells why.
class TLenexArchive
{
public:
    static std::unique_ptr<TLenexArchive> Open(const QString &path, TLenexError *error, const TLenexLimits &limits = {});
    static std::unique_ptr<TLenexArchive> OpenBytes(const QByteArray &zip, TLenexError *error,
                                                    const TLenexLimits &limits = {});
    ~TLenexArchive();

    QString EntryName() const { return m_entryName; }
    // The entry's bytes, unpacked as they are read; sequential.
    QIODevice &Entry() { return *m_entry; }

private:
    TLenexArchive() = default;
    bool openEntry(TLenexError *error, const TLenexLimits &limits);

    QByteArray m_zipBytes; // what an archive opened from bytes reads from
    zip *m_archive = nullptr;
    QString m_entryName;
    std::unique_ptr<QIODevice> m_entry;
};

// True when the bytes begin like a zip archive.
bool LooksLikeZip(const QByteArray &head);
