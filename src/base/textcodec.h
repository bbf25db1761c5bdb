#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The Windows code pages ("ANSI") of files written by older Windows tools.
enum class TBSCodePage { Windows1250, Windows1251, Windows1252, Windows1253, Windows1254 };

// Text of files: read as UTF-8, or in the legacy code page (Windows-1252 unless given) when the bytes are
// not valid UTF-8 (files written by older Windows tools); written as UTF-8.
QString BSDecodeText(const QByteArray &bytes, TBSCodePage legacy = TBSCodePage::Windows1252);
// The bytes as text of the code page.
QString BSDecodeCodePage(const QByteArray &bytes, TBSCodePage page);
QByteArray BSEncodeText(const QString &text);

// Windows-1252: the character of a byte, and the byte of a character (false when it has none).
QChar BSWindows1252Char(unsigned char byte);
bool BSWindows1252Byte(QChar c, unsigned char &byte);
QString BSDecodeWindows1252(const QByteArray &bytes);
