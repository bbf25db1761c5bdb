/*
 * A read-only pass-through device that counts the bytes taken from its source since the last mark.
 */
#include "results/tokenlimiteddevice.h"

TTokenLimitedDevice::TTokenLimitedDevice(QIODevice &source, qint64 limit)
    : m_source(source)
    , m_limit(limit)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TTokenLimitedDevice::readData(char *data, qint64 maxSize)
{
    // The check comes before the read, so a piece can run past the limit by up to one read's
    // maxSize before -1 ends it.
    if (m_total - m_mark > m_limit) {
        m_exceeded = true;
        return -1;
    }
    const qint64 got = m_source.read(data, maxSize);
    if (got < 0)
        m_sourceFailed = true;
    else
        m_total += got;
    return got;
}

qint64 TTokenLimitedDevice::writeData(const char *, qint64)
{
    return -1;
}
