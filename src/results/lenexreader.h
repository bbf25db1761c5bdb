#pragma once

#include "results/lenexerror.h"
#include "results/lenexvisitor.h"

class QByteArray;
class QIODevice;

// Reads the XML of a LENEX file in one streaming pass and hands its meets, sessions, events, clubs,
// athletes, relays and results to the visitor as they come. Only elements in their LENEX places count
// (an ATHLETE of a record list is not a meet's athlete); everything else is passed over.
//
// Refused, with the place of the fault in *error: XML that is not well-formed or is cut off, a root
// element other than LENEX, a document type that declares entities (which also keeps external entities
// out), an entity reference the reader cannot expand, expansion beyond limits.entityExpansionLimit, and a
// tag, text or comment longer than limits.maxTokenBytes (so the memory held stays small for any file).
// What the visitor received before a refusal is to be thrown away.
bool ReadLenexXml(QIODevice &device, ILenexVisitor &visitor, TLenexError *error, const TLenexLimits &limits = {});
bool ReadLenexXml(const QByteArray &xml, ILenexVisitor &visitor, TLenexError *error,
                  const TLenexLimits &limits = {});
