/*
 * Reads texts out of numbered catalogue lines: CatalogueLineText turns a line into its text,
 * CatalogueItem picks one ";"-item of a text, and NumberedCatalogueText finds a one-letter
 * section's header and reads the line that many places below it.
 */
#include "i18n/catalogueitems.h"

QString CatalogueItem(const QString &text, int item)
{
    if (item <= 0)
        return text;
    qsizetype start = 0;
    // Each pass skips one ";": for item 3 of "a;b;c", start moves to 2, then 4, and no ";"
    // follows, giving "c".
    for (int k = 1; k < item; ++k) {
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), start);
        if (semicolon < 0)
            return QString();
        start = semicolon + 1;
    }
    const qsizetype end = text.indexOf(QLatin1Char(';'), start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString CatalogueLineText(const QString &line)
{
    constexpr qsizetype maxTextLength = 999;
    QString text = line;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq >= 0)
        text = text.mid(eq + 1);
    // Truncation comes first; replacing the two-character "\N" with CR LF keeps the length at most
    // 999.
    text.truncate(maxTextLength);
    text.replace(QStringLiteral("\\N"), QStringLiteral("\r\n"));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

QString NumberedCatalogueText(const QStringList &lines, const QString &section, int number)
{
    if (number < 1)
        return {};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith(QLatin1Char('[')))
            continue;
        const QString name = line.size() >= 2 ? line.mid(1, line.size() - 2) : QString();
        if (name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        // The first header of a name wins; only one-letter sections are numbered.
        if (name.size() > 1)
            return {};
        // Counted from the header: with the header at index 4, number 2 reads index 6.
        const qsizetype position = i + number;
        return position < lines.size() ? CatalogueLineText(lines.at(position)) : QString();
    }
    return {};
}
