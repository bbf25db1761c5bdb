/*
 * Writes scored results as CSV through the sink calls: begin once, add for each result, then
 * finish. Each line is encoded as UTF-8 into a pending buffer, which is written to the device when
 * it reaches 64 KiB and at finish. Rows still pending are lost if finish is never called. A short
 * write sets the failed flag for good but does not stop later writes.
 */
#include "results/resultcsv.h"

#include "results/resultcolumns.h"

#include <QIODevice>

namespace {

constexpr qsizetype kBlockBytes = 64 * 1024;

bool needsQuotes(const QString &cell)
{
    for (const QChar c : cell)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    return false;
}

} // namespace

QString CsvLine(const QStringList &cells)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        const QString &cell = cells.at(i);
        if (needsQuotes(cell)) {
            line += QLatin1Char('"');
            // Quotes are doubled inside quotes: a"b is written as "a""b".
            line += QString(cell).replace(QLatin1Char('"'), QLatin1String("\"\""));
            line += QLatin1Char('"');
        } else {
            line += cell;
        }
    }
    return line;
}

TCsvScoreWriter::TCsvScoreWriter(QIODevice &out)
    : m_out(out)
{
}

void TCsvScoreWriter::begin(const QStringList &tableLabels)
{
    appendLine(ResultColumnNames(tableLabels));
}

void TCsvScoreWriter::add(const TScoredResult &result)
{
    appendLine(ResultCells(result));
}

void TCsvScoreWriter::finish()
{
    flush();
}

void TCsvScoreWriter::appendLine(const QStringList &cells)
{
    m_pending += CsvLine(cells).toUtf8();
    m_pending += '\n';
    // A block is written once it reaches the threshold, so it may exceed 64 KiB by up to one line.
    if (m_pending.size() >= kBlockBytes)
        flush();
}

void TCsvScoreWriter::flush()
{
    if (m_pending.isEmpty())
        return;
    // The pending bytes are dropped after a write even when only part of them was written.
    if (m_out.write(m_pending) != m_pending.size())
        m_failed = true;
    m_pending.resize(0); // keeps the block's room for the next rows
}
