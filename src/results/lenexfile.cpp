/*
 * Reads a LENEX file from a path or from bytes, choosing by the leading bytes whether it is a zip
 * archive or plain XML. An archive's entry is then read by the same XML pass as plain text.
 */
#include "results/lenexfile.h"

#include "results/lenexarchive.h"
#include "results/lenexreader.h"

#include <QFile>

bool ReadLenexFile(const QString &path, ILenexVisitor &visitor, TLenexError *error, const TLenexLimits &limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {QStringLiteral("cannot read '%1': %2").arg(path, file.errorString()), 0, 0};
        return false;
    }
    // peek leaves the bytes in the device, so plain XML is still read from its first byte below.
    if (LooksLikeZip(file.peek(4))) {
        // The archive is opened again from the path, so this handle is not needed any more.
        file.close();
        const auto archive = TLenexArchive::Open(path, error, limits);
        // A failed Open gives a null archive and false without reading any XML.
        return archive && ReadLenexXml(archive->Entry(), visitor, error, limits);
    }
    return ReadLenexXml(file, visitor, error, limits);
}

bool ReadLenexBytes(const QByteArray &bytes, ILenexVisitor &visitor, TLenexError *error, const TLenexLimits &limits)
{
    if (LooksLikeZip(bytes)) {
        const auto archive = TLenexArchive::OpenBytes(bytes, error, limits);
        return archive && ReadLenexXml(archive->Entry(), visitor, error, limits);
    }
    return ReadLenexXml(bytes, visitor, error, limits);
}
