#pragma once

#include "results/lenexerror.h"
#include "results/lenexvisitor.h"

#include <QByteArray>
#include <QString>

// A LENEX result file, plain XML (.lef) or zipped (.lxf): which one is told by its first bytes, not by its
// name. The XML is read in one pass (lenexreader.h); a zipped file's entry is unpacked in memory as it is
// read (lenexarchive.h).
// False with *error set when the file cannot be read or is refused; what the visitor received by then is
// to be thrown away.
bool ReadLenexFile(const QString &path, ILenexVisitor &visitor, TLenexError *error, const TLenexLimits &limits = {});
// The same for the bytes of a file.
bool ReadLenexBytes(const QByteArray &bytes, ILenexVisitor &visitor, TLenexError *error,
                    const TLenexLimits &limits = {});
