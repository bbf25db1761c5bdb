/*
 * Tests reading zipped result files: the entry an archive picks must read exactly like the plain
 * file, whatever the file name says. readEntry drains the archive's entry device block by block,
 * so a bad size or checksum shows up as a failed read and is turned into a TLenexError. readFile
 * runs the whole-file reader into a RecordingVisitor, so a plain read and a zipped read can be
 * compared call for call. The parameterized cases fix the choice of entry: the first .lef entry in
 * any letter case, or else the only file, with folder entries not counted.
 */
#include "../testfile.h"
#include "lenexfixtures.h"
#include "results/lenexarchive.h"
#include "results/lenexfile.h"
#include "testzip.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The whole entry an archive reads; nothing, with the reason in *error, when it is refused on opening
// or fails while it is read.
std::optional<QByteArray> readEntry(const QByteArray &zip, TLenexError *error, const TLenexLimits &limits = {})
{
    // The archive can refuse before any byte is read, for example when the entry's stated size is
    // above limits.maxEntryBytes, and it fills *error itself in that case.
    const auto archive = TLenexArchive::OpenBytes(zip, error, limits);
    if (!archive)
        return std::nullopt;
    QByteArray bytes;
    char block[4096];
    for (;;) {
        // Reading until the device returns 0, rather than one readAll, keeps a negative return
        // apart from the end. A checksum mismatch, or an entry that unpacks past its stated size,
        // then becomes a refusal instead of short data.
        const qint64 got = archive->Entry().read(block, sizeof block);
        if (got < 0) {
            *error = {archive->Entry().errorString(), 0, 0};
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        bytes.append(block, got);
    }
}

// Even when reading fails, the calls are returned after a non-fatal failure with the reader's
// message, so the comparison in the caller still runs.
QStringList readFile(const QString &path)
{
    RecordingVisitor visitor;
    TLenexError error;
    EXPECT_TRUE(ReadLenexFile(path, visitor, &error)) << error.Text().toStdString();
    return visitor.calls;
}

TEST(LenexArchive, AZippedFileReadsAsThePlainOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zipped = dir.filePath(QStringLiteral("meet.lxf"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(zipped, BuildZip({DeflatedEntry("meet.lef", LenexFixture("meet.lef"))})));
    const QStringList plain = readFile(LenexFixturePath("meet.lef"));
    // Without this check, an empty fixture would make the equality below pass trivially.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(readFile(zipped), plain);
}

TEST(LenexArchive, TheKindIsToldByTheContentNotTheName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zipNamedLef = dir.filePath(QStringLiteral("meet.lef"));
    const QString xmlNamedLxf = dir.filePath(QStringLiteral("meet.lxf"));
    // The zip is named .lef and the XML .lxf, and the entry name is in upper case, so only the
    // content can tell the reader which kind each file is.
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(zipNamedLef, BuildZip({DeflatedEntry("x.LEF", LenexFixture("meet.lef"))})));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(xmlNamedLxf, LenexFixture("meet.lef")));
    EXPECT_EQ(readFile(zipNamedLef), readFile(xmlNamedLxf));
}

struct ChoiceCase {
    const char *name;
    std::vector<TestZipEntry> entries;
    QByteArray expected; // the XML read, or empty for a refusal
};

class LenexArchiveEntry : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(LenexArchiveEntry, IsTheFirstLefOrTheOnlyFile)
{
    const ChoiceCase &c = GetParam();
    TLenexError error;
    // The archive is built in memory, so only TLenexArchive's choice of entry and its unpacking
    // are exercised.
    const auto xml = readEntry(BuildZip(c.entries), &error);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(xml);
        EXPECT_FALSE(error.message.isEmpty());
        EXPECT_EQ(error.line, 0);
    } else {
        ASSERT_TRUE(xml) << error.Text().toStdString();
        EXPECT_EQ(*xml, c.expected);
    }
}

// An empty expected value marks a refusal, and the case name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenexArchiveEntry,
    testing::Values(
        ChoiceCase{"OnlyEntry", {DeflatedEntry("results.xml", "<LENEX/>")}, "<LENEX/>"},
        ChoiceCase{"LefAmongOthers",
                   {DeflatedEntry("readme.txt", "hi"), DeflatedEntry("meet.LEF", "<LENEX a='1'/>"),
                    DeflatedEntry("other.lef", "<LENEX a='2'/>")},
                   "<LENEX a='1'/>"},
        ChoiceCase{"FolderAndFile", {DeflatedEntry("results/", ""), DeflatedEntry("results/m.xml", "<LENEX/>")},
                   "<LENEX/>"},
        ChoiceCase{"StoredEntry", {StoredEntry("m.lef", "<LENEX/>")}, "<LENEX/>"},
        ChoiceCase{"WrongChecksum", {TestZipEntry{"m.lef", "<LENEX/>", 0, 0x12345678, 8}}, ""},
        ChoiceCase{"Empty", {}, ""}),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return info.param.name; });

TEST(LenexArchive, AnEntryLargerThanTheLimitIsRefusedByItsStatedSize)
{
    const QByteArray xml = LenexFixture("meet.lef");
    const QByteArray zip = BuildZip({DeflatedEntry("meet.lef", xml)});
    TLenexError error;
    TLenexLimits limits;
    // The limit is one byte below the XML's size, so the entry is refused by its stated size. With
    // the limit set to exactly the size, the read must succeed, which pins the check as
    // greater-than.
    limits.maxEntryBytes = xml.size() - 1;
    EXPECT_FALSE(readEntry(zip, &error, limits));
    EXPECT_TRUE(error.message.contains(QLatin1String("more than"))) << error.Text().toStdString();
    limits.maxEntryBytes = xml.size();
    EXPECT_EQ(readEntry(zip, &error, limits), xml);
}

TEST(LenexArchive, AnEntryThatUnpacksToMoreThanItStatesFailsAtTheStatedSize)
{
    const QByteArray content(100000, 'x');
    TestZipEntry entry = DeflatedEntry("meet.lef", content);
    // The entry states 1000 bytes but inflates to 100000. The read must stop at 1000 and fail, not
    // trust the header or pass the extra bytes on.
    entry.statedSize = 1000;
    TLenexError error;
    EXPECT_FALSE(readEntry(BuildZip({entry}), &error));
    EXPECT_TRUE(error.message.contains(QLatin1String("does not unpack to the 1000 bytes"))) << error.Text().toStdString();
}

} // namespace
