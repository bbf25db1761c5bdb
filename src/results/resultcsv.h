#pragma once

#include "results/scoresink.h"

#include <QByteArray>

class QIODevice;

// Writes the scored swims as CSV: UTF-8, comma-separated, one header row, one row per swim, each line
// ended by a line feed. A cell holding a comma, a quote or a line break is quoted, quotes doubled
// (RFC 4180); every other cell stands as it is. Rows are gathered and written in blocks.
class TCsvScoreWriter : public IScoreSink
{
public:
    explicit TCsvScoreWriter(QIODevice &out);

    void begin(const QStringList &tableLabels) override;
    void add(const TScoredResult &result) override;
    void finish() override;

    // True when the device refused some of the bytes.
    bool Failed() const { return m_failed; }

private:
    void appendLine(const QStringList &cells);
    void flush();

    QIODevice &m_out;
    QByteArray m_pending;
    bool m_failed = false;
};

// One CSV line (without its line end) of the cells, quoted where needed.
QString CsvLine(const QStringList &cells);
