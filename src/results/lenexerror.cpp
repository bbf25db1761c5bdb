/*
 * Formats a refusal, prefixed with its place only when line is above 0.
 */
#include "results/lenexerror.h"

QString TLenexError::Text() const
{
    if (line <= 0)
        return message;
    return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
}
