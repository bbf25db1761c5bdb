#include "base/visibletext.h"

namespace {

bool obeyedByTerminals(char16_t c, bool keepLineEnds)
{
    // Only LF and tab depend on the mode; CR is always escaped.
    if (c == u'\n' || c == u'\t')
        return !keepLineEnds;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
           || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString visible(const QString &text, bool keepLineEnds)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!obeyedByTerminals(u, keepLineEnds))
            shown += c;
        else
            shown += (u < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                     + QString::number(u, 16).toUpper().rightJustified(u < 0x100 ? 2 : 4, QLatin1Char('0'));
    }
    return shown;
}

} // namespace

QString BSVisibleText(const QString &text)
{
    return visible(text, true);
}

QString BSVisibleLine(const QString &text)
{
    return visible(text, false);
}
