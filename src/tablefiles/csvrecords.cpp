/*
 * Turns CSV bytes into records. DecodeCsvBytes picks the text encoding, CsvSeparator chooses the
 * separator from the first line that is not empty, and SplitCsv walks the text once, cutting
 * fields and records with that separator and tracking the line each record starts on. A quoted
 * field may span lines, so the line counter also advances inside quotes. An unclosed quote becomes
 * a problem, and its field keeps everything up to the end of the text.
 */
#include "tablefiles/csvrecords.h"

#include "points/tabletext.h"

#include <QStringDecoder>

namespace {

const QChar kQuote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Moves past the line end at *i (CR LF counts as one).
void skipLineEnd(QStringView text, qsizetype *i)
{
    if (text[*i] == QLatin1Char('\r') && *i + 1 < text.size() && text[*i + 1] == QLatin1Char('\n'))
        ++*i;
    ++*i;
}

} // namespace

bool TCsvRecord::IsBlank() const
{
    for (const QString &field : fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

QString DecodeCsvBytes(const QByteArray &bytes)
{
    // A UTF-16 byte order mark sets the byte order and is dropped before decoding; all other bytes
    // go to the table-text decoder.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder(bytes.sliced(2));
    }
    return DecodeTableText(bytes);
}

QChar CsvSeparator(QStringView text)
{
    const QChar candidates[] = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    bool seenText = false;
    for (const QChar c : text) {
        // A doubled quote toggles the state twice and so leaves it unchanged. Separators and line
        // ends inside quotes are not counted.
        if (c == kQuote)
            quoted = !quoted;
        if (quoted)
            continue;
        // Empty lines before the first text are passed over; the first line end after any text
        // stops the count.
        if (isLineEnd(c)) {
            if (seenText)
                break;
            continue;
        }
        seenText = true;
        for (int i = 0; i < 3; ++i)
            if (c == candidates[i])
                ++counts[i];
    }
    // Only a strictly higher count replaces the current best, so "," wins every tie it is part of,
    // and tab wins a tie with ";".
    int best = 2;
    for (int i = 0; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

TCsvRecords SplitCsv(QStringView text)
{
    TCsvRecords result;
    result.separator = CsvSeparator(text);
    int line = 1;
    qsizetype i = 0;
    while (i < text.size()) {
        TCsvRecord record;
        record.line = line;
        QString field;
        bool recordEnded = false;
        while (!recordEnded) {
            if (i < text.size() && text[i] == kQuote) {
                // A quoted field: up to the quote that is not doubled; what follows it before the next
                // separator is kept as written.
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const QChar c = text[i];
                    if (c == kQuote) {
                        if (i + 1 < text.size() && text[i + 1] == kQuote) {
                            field += kQuote;
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // A line end inside quotes is kept as written (CR LF stays two characters) and
                    // still counts as a new line, so later records get the right line number.
                    if (isLineEnd(c)) {
                        ++line;
                        const qsizetype start = i;
                        skipLineEnd(text, &i);
                        field += text.sliced(start, i - start);
                        continue;
                    }
                    field += c;
                    ++i;
                }
                // The problem names the line where the record started, not the line where the text
                // ended.
                if (!closed)
                    result.problems.append(TableProblem(record.line, TTableMessage::QuoteNotClosed));
            }
            while (i < text.size() && text[i] != result.separator && !isLineEnd(text[i]))
                field += text[i++];
            record.fields << field;
            field.clear();
            // Text that ends right after a separator gives a last empty field. Text that ends with
            // a line end adds no empty record, because the outer loop stops at the end of the
            // text.
            if (i >= text.size()) {
                recordEnded = true;
            } else if (text[i] == result.separator) {
                ++i;
            } else {
                skipLineEnd(text, &i);
                ++line;
                recordEnded = true;
            }
        }
        result.records.push_back(std::move(record));
    }
    return result;
}
