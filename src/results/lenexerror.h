#pragma once

#include <QString>

// Why a result file was refused, and where: the line and column (both counted from 1) of the character at
// which the XML reader saw the fault, or 0 for a fault that has no place in the XML (an archive that cannot
// be opened, an entry that is too large). Text in a wrong encoding is seen where the reader decodes it,
// which may be ahead of the faulty bytes.
struct TLenexError {
    QString message;
    qint64 line = 0;
    qint64 column = 0;

    // "line 3, column 17: <message>", or the message alone when it has no place.
    QString Text() const;
};

// The bounds a reader keeps to, whatever the file says.
struct TLenexLimits {
    // The most bytes a zipped file's entry may hold uncompressed; it is read in memory.
    qint64 maxEntryBytes = qint64(256) * 1024 * 1024;
    // The most bytes one tag, run of text or comment may take: the XML reader holds such a piece whole.
    qint64 maxTokenBytes = qint64(4) * 1024 * 1024;
    // The most characters one entity may expand to. A LENEX file declares no entities at all, and one that
    // does is refused; this bounds the expansion of anything the XML reader still expands.
    int entityExpansionLimit = 1024;
};
