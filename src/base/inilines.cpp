#include "base/inilines.h"

namespace {

// The name of a section header line (trimmed): "[name]", or "[name]" followed by a comment after ";".
// Answers false for any other line.
bool headerName(QStringView line, QStringView *name)
{
    if (line.size() < 2 || !line.startsWith(QLatin1Char('[')))
        return false;
    if (line.endsWith(QLatin1Char(']'))) {
        *name = line.sliced(1, line.size() - 2).trimmed();
        return true;
    }
    for (qsizetype close = line.indexOf(QLatin1Char(']')); close > 0; close = line.indexOf(QLatin1Char(']'), close + 1)) {
        if (line.sliced(close + 1).trimmed().startsWith(QLatin1Char(';'))) {
            *name = line.sliced(1, close - 1).trimmed();
            return true;
        }
    }
    return false;
}

// The line that starts at *position, without its end (CR LF, LF or CR); moves *position past the end.
QStringView nextLine(QStringView text, qsizetype *position)
{
    const qsizetype start = *position;
    qsizetype end = start;
    while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
        ++end;
    const bool crLf = end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n');
    *position = end + (crLf ? 2 : 1);
    return text.sliced(start, end - start);
}

} // namespace

TBSIniLine BSReadIniLine(QStringView text, qsizetype *position)
{
    TBSIniLine read;
    read.text = nextLine(text, position);
    const QStringView line = read.text.trimmed();
    if (headerName(line, &read.name)) {
        read.kind = TBSIniLine::Kind::Section;
        return read;
    }
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
        return read;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    read.key = eq > 0 ? line.first(eq).trimmed() : QStringView();
    if (read.key.isEmpty()) {
        read.kind = TBSIniLine::Kind::Unread;
        return read;
    }
    read.kind = TBSIniLine::Kind::Entry;
    read.value = line.sliced(eq + 1).trimmed();
    return read;
}
