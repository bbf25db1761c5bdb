#pragma once

#include "results/lenexerror.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The XML of a zipped LENEX file (.lxf), read in memory and never written to disk. The entry read is the
// first whose name ends in ".lef" (any case), or the only file entry of an archive without one.
//
// Refused, with the reason in *error: an archive that cannot be opened, one with an entry whose name
// could climb out of a folder ("../x", "/etc/x", "C:\x") even if it is not the one read, no entry to read,
// an entry larger than limits.maxEntryBytes uncompressed (by its stated size, before anything is
// unpacked), and an entry that unpacks to more than it states.
std::optional<QByteArray> ReadLenexArchive(const QString &path, TLenexError *error, const TLenexLimits &limits = {});
std::optional<QByteArray> ReadLenexArchiveBytes(const QByteArray &zip, TLenexError *error,
                                                const TLenexLimits &limits = {});

// True when the bytes begin like a zip archive.
bool LooksLikeZip(const QByteArray &head);
