// Files written whole: under a file-size limit (as on a full disk) a write fails with the reason and the
// file as it was stays; nothing half-written is left beside it.
#include "base/files.h"
#include "base/streams.h"
#include "base/stringlist.h"
#include "base/wholefile.h"

#include "../filesizelimit.h"
#include "../testfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No file may grow beyond this in the child processes of these tests.
constexpr rlim_t kLimit = 64;

QByteArray readFile(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// n bytes of text in lines ending CR LF, as every writer below can produce them.
QByteArray content(qsizetype n)
{
    return QByteArray(n - 2, 'x') + "\r\n";
}

// One way of the program to write a file: it writes the content to the target and answers "written" or
// "failed" with the reason where it gives one.
struct Writer {
    const char *name;
    std::function<QByteArray(const QString &target, const QByteArray &content, const QString &scratch)> write;
};

void PrintTo(const Writer &writer, std::ostream *out)
{
    *out << writer.name;
}

QByteArray answer(bool written, const QString &reason = {})
{
    return written ? QByteArray("written") : "failed: " + reason.toUtf8();
}

const Writer kWriters[] = {
    {"BSWriteFileWhole",
     [](const QString &target, const QByteArray &bytes, const QString &) {
         QString reason;
         return answer(BSWriteFileWhole(target, bytes, &reason), reason);
     }},
    {"BSCopyToFileWhole",
     [](const QString &target, const QByteArray &bytes, const QString &) {
         QByteArray copy = bytes;
         QBuffer source(&copy);
         source.open(QIODevice::ReadOnly);
         QString reason;
         return answer(BSCopyToFileWhole(source, target, &reason), reason);
     }},
    {"BSWriteFileWholeWith",
     [](const QString &target, const QByteArray &bytes, const QString &) {
         // The content written in small pieces, as a writer makes it.
         QString reason;
         const bool written = BSWriteFileWholeWith(
             target,
             [&bytes](QIODevice &file, QString &why) {
                 for (qsizetype at = 0; at < bytes.size(); at += 7) {
                     const QByteArray piece = bytes.mid(at, 7);
                     if (file.write(piece) != piece.size()) {
                         why = file.errorString();
                         return false;
                     }
                 }
                 return true;
             },
             &reason);
         return answer(written, reason);
     }},
    {"IBSFile::SaveLines",
     [](const QString &target, const QByteArray &bytes, const QString &) {
         const BSRef<IBSStringList> lines = NewStringList();
         lines->Add(QString::fromLatin1(bytes.chopped(2)));
         try {
             NewFile(target)->SaveLines(lines);
             return answer(true);
         } catch (const EBSStreamError &error) {
             return answer(false, QString::fromUtf8(error.what()));
         }
     }},
    {"IBSFile::CopyTo",
     [](const QString &target, const QByteArray &bytes, const QString &scratch) {
         // The source is written before the limit applies.
         const QString source = scratch + QStringLiteral("/source.txt");
         const bool copied = NewFile(source)->CopyTo(NewFile(target));
         Q_UNUSED(bytes);
         return answer(copied);
     }},
};

class WholeFileTest : public ::testing::TestWithParam<Writer>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_scratch.isValid());
    }

    // Writes the content through the writer in a child process under the file-size limit.
    ChildAnswer writeLimited(const QString &target, const QByteArray &bytes)
    {
        const QString scratch = m_scratch.path();
        WriteTestFile(scratch + QStringLiteral("/source.txt"), bytes);
        const Writer writer = GetParam();
        return RunWithFileSizeLimit(kLimit, [&] { return writer.write(target, bytes, scratch); });
    }

    QStringList filesInFolder() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_folder;
    QTemporaryDir m_scratch;
};

// A named pipe (as /dev/stdout or a shell's process substitution may be) takes the bytes as they come; a
// file put in its place would take the pipe away from its reader.
TEST_P(WholeFileTest, ANamedPipeStaysAPipeAndItsReaderGetsTheBytes)
{
    const QString pipe = m_folder.filePath(QStringLiteral("pipe"));
    const QByteArray path = QFile::encodeName(pipe);
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0) << std::strerror(errno);
    // The reader is there first, so the writer's open does not wait; the bytes fit the pipe's buffer.
    const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    const QByteArray bytes = content(kLimit);
    WriteTestFile(m_scratch.filePath(QStringLiteral("source.txt")), bytes);
    EXPECT_EQ(GetParam().write(pipe, bytes, m_scratch.path()).toStdString(), "written");
    struct stat after {};
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    QByteArray received(int(bytes.size()) + 16, '\0');
    const ssize_t n = ::read(reader, received.data(), size_t(received.size()));
    ::close(reader);
    EXPECT_EQ(received.left(n < 0 ? 0 : qsizetype(n)), bytes);
    EXPECT_EQ(filesInFolder(), QStringList());
}

TEST_P(WholeFileTest, WithinTheLimitTheFileIsWritten)
{
    const QString target = m_folder.filePath(QStringLiteral("new.txt"));
    const ChildAnswer result = writeLimited(target, content(kLimit));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.text.toStdString(), "written");
    EXPECT_EQ(readFile(target).toStdString(), content(kLimit).toStdString());
}

TEST_P(WholeFileTest, BeyondTheLimitTheWriteFailsAndTheFileAsItWasStays)
{
    const QByteArray reason = QByteArray(std::strerror(EFBIG));
    // A content that Qt keeps in its write buffer until the file is flushed, and one too large for it.
    for (const qsizetype size : {qsizetype(kLimit) + 1, qsizetype(100000)}) {
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, file existed: " << existed);
            const QString target = m_folder.filePath(QStringLiteral("kept.txt"));
            QFile::remove(target);
            if (existed)
                WriteTestFile(target, "old content\r\n");
            const ChildAnswer result = writeLimited(target, content(size));
            ASSERT_TRUE(result.finished);
            EXPECT_TRUE(result.text.startsWith("failed")) << result.text.toStdString();
            if (result.text.size() > qsizetype(sizeof "failed: ") - 1)
                EXPECT_TRUE(result.text.endsWith(reason)) << result.text.toStdString();
            if (existed)
                EXPECT_EQ(readFile(target).toStdString(), "old content\r\n");
            EXPECT_EQ(filesInFolder(), existed ? QStringList{QStringLiteral("kept.txt")} : QStringList{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, WholeFileTest, ::testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(QStringLiteral("::"));
                             return name.toStdString();
                         });

TEST(WholeFile, AMissingFolderIsAFailureWithTheReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("missing/file.txt"));
    QString reason;
    EXPECT_FALSE(BSWriteFileWhole(target, "text", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("missing"))).exists());
}

TEST(WholeFile, AnUnreadableSourceIsAFailureAndTheTargetStays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("target.txt"));
    WriteTestFile(target, "old");
    QBuffer notOpen;
    QString reason;
    EXPECT_FALSE(BSCopyToFileWhole(notOpen, target, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFile(target), QByteArray("old"));
}

} // namespace
