/*
 * Checks the text-file helpers and ProgramPaths: how stored bytes are decoded, how lines are
 * split, and how extensions are replaced. It also checks that whole-file writes either fully
 * succeed or leave the old file and folder untouched, and where the settings file goes. The
 * on-disk tests use the fixture's temporary folder as the program folder. The settings file sits
 * beside the program there unless that folder is marked installed, read-only or missing.
 */
#include "settings/programpaths.h"
#include "base/stringlist.h"
#include "settings/textfile.h"

#include "../fulldisk.h"
#include "settingsfixture.h"

#include <QDir>

#include <gtest/gtest.h>

// UTF-8, with or without a byte order mark, is tried first, and bytes that are not valid UTF-8
// fall back to Windows-1252. A cut sequence therefore turns into Ã rather than a replacement
// character. A UTF-16 LE mark switches the decoding, and NUL bytes stay in the text.
TEST(TextFile, DecodesUtf8AndFallsBackToWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"Gr\xc3\xb6\xc3\x9f" "e", QStringLiteral("Größe")},
        {"\xef\xbb\xbfGr\xc3\xb6\xc3\x9f" "e", QStringLiteral("Größe")},  // UTF-8 with byte order mark
        {"Gr\xf6\xdf" "e \x80 \x93x\x94", QStringLiteral("Größe € “x”")}, // Windows-1252
        {"ab\xc3", QStringLiteral("abÃ")},                                  // UTF-8 cut in the middle
        {"\x81\x8d", QString(QChar(0x81)) + QChar(0x8d)},                   // bytes 1252 leaves undefined
        {QByteArray("a\0b", 3), QString(QLatin1Char('a')) + QChar(0) + QLatin1Char('b')},
        {QByteArray("\xff\xfe" "A\0\xe4\0", 6), QStringLiteral("Aä")},    // UTF-16 LE
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes.toHex().constData();
}

// CRLF, LF and CR each end a line, and a final line end adds no empty line: "a\r\n\r\n" gives "a"
// and "". A lone "\n" gives one empty line, and an empty string gives no lines.
TEST(TextFile, SplitsLinesLikeAStringList)
{
    EXPECT_EQ(BSSplitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(BSSplitLines(QStringLiteral("a\r\n")), (QStringList{"a"}));
    EXPECT_EQ(BSSplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(BSSplitLines(QString()), QStringList());
    EXPECT_EQ(BSSplitLines(QStringLiteral("\n")), (QStringList{""}));
}

// The extension is appended when the name has none, and a dot inside a folder name does not count
// as one. An empty extension strips the last one, so "a.b.c" becomes "a.b".
TEST(TextFile, ReplaceExtension)
{
    EXPECT_EQ(ReplaceExtension(QStringLiteral("/opt/mirevo/mirevo"), QStringLiteral(".INI")),
              QStringLiteral("/opt/mirevo/mirevo.INI"));
    EXPECT_EQ(ReplaceExtension(QStringLiteral("c:/prog/mirevo.exe"), QStringLiteral(".xus")),
              QStringLiteral("c:/prog/mirevo.xus"));
    EXPECT_EQ(ReplaceExtension(QStringLiteral("/opt/v1.2/mirevo"), QStringLiteral(".INI")),
              QStringLiteral("/opt/v1.2/mirevo.INI"));
    EXPECT_EQ(ReplaceExtension(QStringLiteral("a.b.c"), QString()), QStringLiteral("a.b"));
}

class TextFileOnDisk : public SettingsFixture
{
};

// Missing folders are created, and the text is stored as UTF-8 with no byte order mark. A shorter
// second write leaves no tail of the first, and no helper file, hidden or not, is left beside the
// target.
TEST_F(TextFileOnDisk, WritesUtf8AndReplacesTheFileWhole)
{
    const QString file = path(QStringLiteral("sub/dir/out.txt"));
    QString error;
    ASSERT_TRUE(WriteTextFileSafely(file, QStringLiteral("Größe\n"), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(file), QByteArray("Gr\xc3\xb6\xc3\x9f" "e\n"));
    ASSERT_TRUE(WriteTextFileSafely(file, QStringLiteral("x"), &error));
    EXPECT_EQ(readBytes(file), QByteArray("x"));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(path(QStringLiteral("sub/dir"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("out.txt")});
    EXPECT_EQ(ReadTextFile(file), QStringLiteral("x"));
}

TEST_F(TextFileOnDisk, ReportsWhatCannotBeReadOrWritten)
{
    // Reading a missing file throws ETextFileError. Writing instead reports failure through its
    // result and an error message that names the path.
    EXPECT_THROW(ReadTextFile(path(QStringLiteral("missing.txt"))), ETextFileError);
    QString error;
    // /proc takes no new files, not even from root.
    EXPECT_FALSE(WriteTextFileSafely(QStringLiteral("/proc/mirevo-test.txt"), QStringLiteral("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/proc/mirevo-test.txt"))) << error.toStdString();
}

// The write must fail as a whole: the error names the file, the old bytes stay, and no partial or
// helper file is left in the folder.
TEST_F(TextFileOnDisk, FullDiskKeepsTheOldFile)
{
    const QString file = path(QStringLiteral("out.txt"));
    ASSERT_TRUE(WriteTextFileSafely(file, QStringLiteral("old")));
    bool written = true;
    QString error;
    // The new text is small enough to wait in a buffer until the file is complete.
    WithFullDisk(16, [&] { written = WriteTextFileSafely(file, QString(100, QLatin1Char('x')), &error); });
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_EQ(readBytes(file), QByteArray("old"));
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.txt")});
}

// The program file is the fixture's folder plus the program name. That folder is writable, so the
// settings file is the same name with .INI beside it, and there is no seed.
TEST_F(TextFileOnDisk, SettingsFileLiesBesideTheProgramWhenItsFolderIsWritable)
{
    EXPECT_EQ(ProgramPaths().programName(), QStringLiteral("mirevo"));
    EXPECT_EQ(ProgramPaths().settingsFileName(), path(QStringLiteral("mirevo.INI")));
    EXPECT_TRUE(ProgramPaths().settingsSeedFileName().isEmpty());
}

TEST_F(TextFileOnDisk, AnInstalledCopyKeepsItsFolderUntouchedEvenWhenItCouldBeWritten)
{
    // The folder is writable (the test may run as root, as an installed program may), but marked.
    QFile shipped(path(QStringLiteral("mirevo.INI")));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("[Config]\nlbxLanguage=1\n");
    shipped.close();
    EXPECT_FALSE(ProgramPaths().isInstalledCopy());
    EXPECT_TRUE(ProgramPaths().programFolderWritable());
    EXPECT_EQ(ProgramPaths().settingsFileName(), path(QStringLiteral("mirevo.INI")));

    // Only the marker decides. Once it exists, the settings move under the config folder, and
    // programFolderWritable reports false although the folder itself can still be written.
    QFile marker(path(QStringLiteral("mirevo.installed")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(ProgramPaths().isInstalledCopy());
    EXPECT_FALSE(ProgramPaths().programFolderWritable());
    EXPECT_EQ(ProgramPaths().settingsFileName(), path(QStringLiteral("config/mirevo/mirevo.INI")));
    // The file shipped beside the program still gives the first settings.
    EXPECT_EQ(ProgramPaths().settingsSeedFileName(), path(QStringLiteral("mirevo.INI")));
}

TEST_F(TextFileOnDisk, SettingsFileMovesToTheUsersConfigFolderWhenTheProgramFolderIsReadOnly)
{
    // When the program folder is read-only, the settings move into the config folder and the
    // registry folder sits beside them there.
    ProgramPaths().setProgramFile(QStringLiteral("/proc/mirevo"));
    EXPECT_FALSE(IsFolderWritable(QStringLiteral("/proc")));
    EXPECT_EQ(ProgramPaths().settingsFileName(), path(QStringLiteral("config/mirevo/mirevo.INI")));
    EXPECT_EQ(ProgramPaths().registryFolder(), path(QStringLiteral("config/mirevo/registry")));

    // A program folder that does not exist counts as not writable.
    ProgramPaths().setProgramFile(path(QStringLiteral("no such folder/mirevo")));
    EXPECT_EQ(ProgramPaths().settingsFileName(), path(QStringLiteral("config/mirevo/mirevo.INI")));

    // A settings file name set directly wins over the rules above and comes with no seed.
    ProgramPaths().setSettingsFileName(path(QStringLiteral("fixed.ini")));
    EXPECT_EQ(ProgramPaths().settingsFileName(), path(QStringLiteral("fixed.ini")));
    EXPECT_TRUE(ProgramPaths().settingsSeedFileName().isEmpty());
}
