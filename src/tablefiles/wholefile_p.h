#pragma once

#include "tablefiles/tableproblem.h"

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole of the file (see base/wholefile.h), making its folder first when needed:
// a failure leaves the old file as it was and no part of the new one. False with "<path> cannot be
// written (<reason>)" in *error when it fails.
bool WriteTableFileWhole(const QString &path, const QByteArray &bytes, TTableProblem *error);
