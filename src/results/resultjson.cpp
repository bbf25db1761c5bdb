/*
 * Writes scored swims as a JSON array and quotes text as JSON strings. begin(), add() and finish()
 * must be called in that order: begin() starts the buffer with the bracket, each add() appends one
 * object, and finish() closes the array. Bytes collect in m_pending and reach the device in blocks
 * of about 64 KiB.
 */
#include "results/resultjson.h"

#include "results/resultcolumns.h"

#include <QIODevice>

namespace {

constexpr qsizetype kBlockBytes = 64 * 1024;

} // namespace

QString JsonString(const QString &text)
{
    QString json;
    json.reserve(text.size() + 2);
    json += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            json += QLatin1String("\\\"");
            break;
        case '\\':
            json += QLatin1String("\\\\");
            break;
        case '\n':
            json += QLatin1String("\\n");
            break;
        case '\r':
            json += QLatin1String("\\r");
            break;
        case '\t':
            json += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                json += c;
        }
    }
    json += QLatin1Char('"');
    return json;
}

TJsonScoreWriter::TJsonScoreWriter(QIODevice &out)
    : m_out(out)
{
}

void TJsonScoreWriter::begin(const QStringList &tableLabels)
{
    m_names = ResultColumnNames(tableLabels);
    m_tableCount = int(tableLabels.size());
    m_rows = 0;
    m_pending = "[";
}

void TJsonScoreWriter::add(const TScoredResult &result)
{
    const QStringList cells = ResultCells(result);
    QString object = QStringLiteral("{");
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            object += QLatin1Char(',');
        // Names and cells are paired by index, so ResultCells must give as many cells as
        // ResultColumnNames gave names, in the same order.
        object += JsonString(m_names.at(i)) + QLatin1Char(':');
        const QString &cell = cells.at(i);
        if (cell.isEmpty())
            object += QLatin1String("null");
        else if (IsNumberColumn(i, m_tableCount))
            object += cell;
        else
            object += JsonString(cell);
    }
    object += QLatin1Char('}');
    // The first object follows the bracket on a new line and each later one follows a comma and a
    // new line. With finish() this gives "[\n{…},\n{…}\n]\n".
    m_pending += m_rows++ ? ",\n" : "\n";
    m_pending += object.toUtf8();
    if (m_pending.size() >= kBlockBytes)
        flush();
}

void TJsonScoreWriter::finish()
{
    m_pending += "\n]\n";
    flush();
}

void TJsonScoreWriter::flush()
{
    if (m_pending.isEmpty())
        return;
    // A short write or a failed one (-1) differs from the buffer's size and marks the writer
    // failed.
    if (m_out.write(m_pending) != m_pending.size())
        m_failed = true;
    m_pending.resize(0); // keeps the block's room for the next swims
}
