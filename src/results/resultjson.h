#pragma once

#include "results/scoresink.h"

#include <QByteArray>
#include <QStringList>

class QIODevice;

// Writes the scored swims as a JSON array with one object per swim, its members named and ordered as the
// CSV columns; birth_year, age, file_points and the points are numbers, the other cells strings, and a
// cell where nothing applies is null. UTF-8, one swim per line, written in blocks as the swims come.
class TJsonScoreWriter : public IScoreSink
{
public:
    explicit TJsonScoreWriter(QIODevice &out);

    void begin(const QStringList &tableLabels) override;
    void add(const TScoredResult &result) override;
    void finish() override;

    // True when the device refused some of the bytes.
    bool Failed() const { return m_failed; }

private:
    void flush();

    QIODevice &m_out;
    QStringList m_names;
    int m_tableCount = 0;
    qint64 m_rows = 0;
    QByteArray m_pending;
    bool m_failed = false;
};

// The text as a JSON string, quotes included.
QString JsonString(const QString &text);
