#include "tablefiles/tabletextlines_p.h"

namespace {

// "[name]", or "[name]" followed by a comment after ";", as the table reader takes a section header.
bool headerName(QStringView line, QString *name)
{
    if (line.size() < 2 || !line.startsWith(QLatin1Char('[')))
        return false;
    if (line.endsWith(QLatin1Char(']'))) {
        *name = line.sliced(1, line.size() - 2).trimmed().toString();
        return true;
    }
    for (qsizetype close = line.indexOf(QLatin1Char(']')); close > 0; close = line.indexOf(QLatin1Char(']'), close + 1)) {
        if (line.sliced(close + 1).trimmed().startsWith(QLatin1Char(';'))) {
            *name = line.sliced(1, close - 1).trimmed().toString();
            return true;
        }
    }
    return false;
}

} // namespace

TScannedTableText ScanTableText(QStringView text)
{
    TScannedTableText scanned;
    int lineNumber = 0;
    for (qsizetype position = 0; position < text.size();) {
        qsizetype end = position;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        const QStringView line = text.sliced(position, end - position).trimmed();
        position = end + ((end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n')) ? 2 : 1);
        ++lineNumber;
        if (QString name; headerName(line, &name)) {
            scanned.sections.push_back({lineNumber, name, {}, {}});
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (scanned.sections.empty()) {
            scanned.linesBeforeSections.push_back(lineNumber);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QStringView key = eq > 0 ? line.first(eq).trimmed() : QStringView();
        if (key.isEmpty())
            scanned.sections.back().unreadLines.push_back(lineNumber);
        else
            scanned.sections.back().entries.push_back({lineNumber, key.toString(), line.sliced(eq + 1).trimmed().toString()});
    }
    return scanned;
}

