/*
 * Loads and saves a file's lines and name=value pairs, and runs the file capturing its output.
 * Loads go through Reader, which is null for a missing file, so a missing file gives an empty list
 * or map. Saves build the whole text in memory with CR LF line ends and hand it to saveText in one
 * step. saveText throws EBSStreamError when the write fails.
 */
#include "base/files_p.h"

#include "base/osservices.h"
#include "base/streams.h"
#include "base/stringlist.h"
#include "base/stringmap.h"
#include "base/textcodec.h"
#include "base/wholefile.h"

#include <QProcess>

namespace {

// Replaces the file's content as a whole: a failed save never leaves a half-written file.
void saveText(const QString &path, const QString &text)
{
    QString reason;
    // BSWriteFileWhole fills reason on failure, and the reason becomes part of the exception's
    // message.
    if (!BSWriteFileWhole(path, BSEncodeText(text), &reason))
        throw EBSStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, reason));
}

} // namespace

BSRef<IBSStringList> TBSFile::LoadLines() const
{
    const BSRef<IBSStreamReader> reader = Reader();
    return reader ? reader->ReadLines() : NewStringList();
}

void TBSFile::SaveLines(const BSRef<IBSStringList> &lines)
{
    QString text;
    // A null list writes an empty file rather than leaving the old content.
    if (lines)
        for (const QString &line : lines->Items())
            text += line + QLatin1String("\r\n");
    saveText(m_path, text);
}

BSRef<IBSStringMap> TBSFile::LoadStringMap() const
{
    const BSRef<IBSStreamReader> reader = Reader();
    return reader ? reader->ReadStringMap() : NewStringMap();
}

void TBSFile::SaveStringMap(const BSRef<IBSStringMap> &map)
{
    QString text;
    // Pairs are written in index order as name=value; a null map empties the file.
    if (map)
        for (int i = 0; i < map->Count(); ++i)
            text += map->Name(i) + QLatin1Char('=') + map->Value(i) + QLatin1String("\r\n");
    saveText(m_path, text);
}

bool TBSFile::RunAndCapture(const QString &parameters, const BSRef<IBSStreamWriter> &writer)
{
    if (m_path.isEmpty())
        return false;
    // The callback runs once per output line; with a null writer the output is dropped, but the
    // program still runs and its result is still answered.
    return BSRunAndCapture(m_path, QProcess::splitCommand(parameters), [&writer](const QString &line) {
        if (writer)
            writer->WriteLine(line);
    });
}

BSRef<IBSStreamReader> TBSFile::Reader() const
{
    if (!Exists())
        return nullptr;
    return NewFileReader(m_path);
}

BSRef<IBSStreamWriter> TBSFile::Writer(bool append) const
{
    return NewFileWriter(m_path, append);
}
