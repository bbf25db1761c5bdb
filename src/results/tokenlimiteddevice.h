#pragma once

#include <QIODevice>

// Hands the bytes of another device to an XML reader and stops once the reader has taken more than a
// limit since the last piece it finished (marked with markToken()). An XML reader holds a tag, a run of
// text or a comment whole in memory, so this bounds what it holds, whatever the file's size.
class TTokenLimitedDevice : public QIODevice
{
    Q_OBJECT

public:
    // Opens itself for reading; the source must be open.
    TTokenLimitedDevice(QIODevice &source, qint64 limit);

    bool isSequential() const override { return true; }
    // The reader has finished a piece: the count starts again.
    void markToken() { m_mark = m_total; }
    // True once bytes were held back because a piece grew beyond the limit.
    bool Exceeded() const { return m_exceeded; }
    // True once the source failed to read; its errorString() tells why.
    bool SourceFailed() const { return m_sourceFailed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QIODevice &m_source;
    qint64 m_limit;
    qint64 m_total = 0;
    qint64 m_mark = 0;
    bool m_exceeded = false;
    bool m_sourceFailed = false;
};
