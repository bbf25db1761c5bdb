/*
 * Breaks a column title at blanks, filling each line word by word for as long as the caller's fit
 * test accepts it.
 */
#include "resultsprint/headinglines.h"

QStringList BreakHeading(const QString &title, const std::function<bool(const QString &line)> &fits)
{
    const QString text = title.simplified();
    if (text.isEmpty() || fits(text))
        return {text};
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString longer = line + QLatin1Char(' ') + word;
        // A line's first word is taken even when it is too wide, so an overlong word stands alone.
        if (line.isEmpty()) {
            line = word;
        } else if (fits(longer)) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines;
}
