/*
 * Decodes and encodes the program's text files. DecodeText looks for a byte order mark first and
 * otherwise leaves the UTF-8-or-legacy choice to the base text codec. ReadTextFile and
 * WriteTextFileSafely wrap the file access around it, reporting failures as ETextFileError or as
 * an error text respectively.
 */
#include "settings/textfile.h"

#include "base/textcodec.h"
#include "base/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

ETextFileError::ETextFileError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString DecodeWindows1252(const QByteArray &bytes)
{
    return BSDecodeWindows1252(bytes);
}

QString DecodeText(const QByteArray &bytes, TBSCodePage legacy)
{
    // The UTF-8 mark is tested first. The two UTF-16 marks cannot be confused with it or with each
    // other; the mark's bytes are stripped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Stateless, so each call decodes the whole buffer independently.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8.decode(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return utf16.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return utf16.decode(bytes.mid(2));
    }
    return BSDecodeText(bytes, legacy);
}

QString ReadTextFile(const QString &fileName, TBSCodePage legacy)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETextFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll does not throw, so a read error is only seen by checking the device afterwards;
    // otherwise partial contents would be decoded as the whole file.
    if (file.error() != QFileDevice::NoError)
        throw ETextFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
    return DecodeText(bytes, legacy);
}

bool WriteTextFileSafely(const QString &fileName, const QString &text, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, why);
        return false;
    };
    const QFileInfo info(fileName);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("The folder cannot be created."));
    QString why;
    if (!BSWriteFileWhole(fileName, text.toUtf8(), &why))
        return fail(why);
    // Cleared on success, so a caller that reuses one error string never sees a stale message.
    if (error)
        error->clear();
    return true;
}
