/*
 * Converts between file bytes and text. BSDecodeText tries strict UTF-8 first and falls back to a
 * legacy code page. The Windows-1252 helpers map single bytes to characters and back through one
 * table covering 0x80 to 0x9F. Every other byte stands for the character with the same number.
 */
#include "base/textcodec.h"

#include <QStringDecoder>

namespace {

// 0x80 to 0x9F; 0 where Windows-1252 has no character (the byte then stands for itself).
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QChar BSWindows1252Char(unsigned char byte)
{
    // Bytes outside the table range, and unassigned slots, map to the character with the same
    // number.
    if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

bool BSWindows1252Byte(QChar c, unsigned char &byte)
{
    const char16_t u = c.unicode();
    // ASCII and 0xA0 to 0xFF have the same number in both encodings. Other characters are looked
    // up in the 32-entry table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        byte = static_cast<unsigned char>(u);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    // Characters at unassigned slots map back to their own byte, which matches BSWindows1252Char,
    // so such bytes round-trip.
    if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0) {
        byte = static_cast<unsigned char>(u);
        return true;
    }
    return false;
}

QString BSDecodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text += BSWindows1252Char(static_cast<unsigned char>(b));
    return text;
}

QString BSDecodeText(const QByteArray &bytes, TBSCodePage legacy)
{
    // Stateless decoding judges the whole buffer at once. Any invalid sequence sends all the bytes
    // to the legacy page, never a mix of the two.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return BSDecodeCodePage(bytes, legacy);
}

QByteArray BSEncodeText(const QString &text)
{
    return text.toUtf8();
}
