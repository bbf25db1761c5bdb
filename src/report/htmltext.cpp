/*
 * Turns report texts into HTML text. HtmlEscaped turns the three markup characters into entities.
 * HtmlCellText builds on it with named entities for accented letters, non-breaking blank pairs and
 * bold, italic and underline tags.
 */
#include "report/htmltext.h"

#include <QLatin1StringView>

#include <array>
#include <utility>

namespace {

// The letters the page writes as named entities, in the order they are replaced.
constexpr std::array<std::pair<char16_t, const char *>, 24> Entities{{
    {u'ä', "&auml;"},   {u'ë', "&euml;"},   {u'ï', "&iuml;"},   {u'ö', "&ouml;"},   {u'ü', "&uuml;"},
    {u'Ä', "&Auml;"},   {u'Ö', "&Ouml;"},   {u'Ü', "&Uuml;"},   {u'á', "&aacute;"}, {u'é', "&eacute;"},
    {u'í', "&iacute;"}, {u'ó', "&oacute;"}, {u'ú', "&uacute;"}, {u'â', "&acirc;"},  {u'ê', "&ecirc;"},
    {u'î', "&icirc;"},  {u'ô', "&ocirc;"},  {u'û', "&ucirc;"},  {u'à', "&agrave;"}, {u'è', "&egrave;"},
    {u'ì', "&igrave;"}, {u'ò', "&ograve;"}, {u'ù', "&ugrave;"}, {u'ç', "&ccedil;"},
}};

QString wrapped(const QString &text, const char *tag)
{
    const QLatin1StringView name(tag);
    return QLatin1Char('<') + name + QLatin1Char('>') + text + QLatin1String("</") + name + QLatin1Char('>');
}

} // namespace

QString HtmlEscaped(const QString &text)
{
    QString result = text;
    // "&" goes first, so the "&" of a later "&lt;" is not escaped again into "&amp;lt;".
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return result;
}

QString HtmlCellText(const QString &text, TTextStyle style)
{
    QString result = HtmlEscaped(text);
    // This runs after escaping, so the "&" of each entity stays as it is.
    for (const auto &[letter, entity] : Entities)
        result.replace(QChar(letter), QLatin1String(entity));
    // Pairs are replaced without overlap. Three blanks give "&nbsp;&nbsp; ", and the third blank
    // stays a plain blank.
    result.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
    // With tsBold and tsUnderline, "x" becomes "<u><b>x</b></u>".
    if (style & tsBold)
        result = wrapped(result, "b");
    if (style & tsItalic)
        result = wrapped(result, "i");
    if (style & tsUnderline)
        result = wrapped(result, "u");
    return result;
}
