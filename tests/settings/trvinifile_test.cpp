/*
 * Checks the INI value parsers, TTrvIniFile and its memory-only variant TTrvMemIniFile.
 * TTrvIniFile writes each change straight to its file and reads the file again when it changed on
 * disk. Changes it could not write stay in memory and are applied again to the file's next
 * contents. It does not write over a file it could not read. TTrvMemIniFile keeps every change in
 * memory until UpdateFile is called. Section and key names match in any case, and foreign lines
 * keep their place and spelling.
 */
#include "base/stringlist.h"
#include "settings/inivalues.h"
#include "settings/textfile.h"
#include "settings/trvinifile.h"

#include "filerights.h"
#include "settingsfixture.h"

#include <QDir>

#include <limits>

// A value is decimal with an optional sign, or hexadecimal after $, 0x or 0X. Hex digits form a
// 32-bit pattern, so $FFFFFFFF reads as -1 and $80000000 as the lowest qint32, while $100000000
// needs 33 bits and fails. Decimal must fit qint32, so 2147483648, one above the highest value,
// fails. The whole text must be the number: a trailing letter, a fraction, a bare sign or prefix,
// or a word gives no value.
TEST(IniValues, IntegerForms)
{
    struct Case {
        const char *text;
        std::optional<qint32> value;
    };
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+7", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"$FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<qint32>::min()},
        {"2147483647", std::numeric_limits<qint32>::max()},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"$1G", std::nullopt},
        {"yes", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseIniInteger(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Dates are stored as 14 digits from year to second, so 4 March 2006 05:06:07 becomes
// 20060304050607. On reading, the first eight digits must form a real date, or there is no value.
// A time part that is not a valid time is dropped, and the date is kept at midnight. The exact
// date-time zero reads as no value, while one second later is kept.
TEST(IniValues, DateTimeForms)
{
    EXPECT_EQ(FormatIniDateTime(QDateTime(QDate(2006, 3, 4), QTime(5, 6, 7))), QStringLiteral("20060304050607"));
    struct Case {
        const char *text;
        QDateTime value; // invalid: no value
    };
    const Case cases[] = {
        {"20060304050607", QDateTime(QDate(2006, 3, 4), QTime(5, 6, 7))},
        {"20060304", QDateTime(QDate(2006, 3, 4), QTime(0, 0))},       // a date alone: midnight
        {"20060304256000", QDateTime(QDate(2006, 3, 4), QTime(0, 0))}, // hour 25 is no time
        {"200603041230xx", QDateTime(QDate(2006, 3, 4), QTime(0, 0))},
        {"20060230120000", QDateTime()}, // 30 February
        {"abcdefgh", QDateTime()},
        {"2006", QDateTime()},
        {"", QDateTime()},
        {"18991230000000", QDateTime()}, // the date-time zero
        {"18991230000001", QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1))},
    };
    for (const Case &c : cases) {
        const auto parsed = ParseIniDateTime(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.has_value(), c.value.isValid()) << c.text;
        // Values are compared only when both sides have one; a mismatch in presence has already
        // been reported by the line above.
        if (parsed && c.value.isValid())
            EXPECT_EQ(*parsed, c.value) << c.text;
    }
}

// Each test's file is test.ini in the fixture's own temporary folder.
class IniFileTest : public SettingsFixture
{
protected:
    QString iniPath() const { return path(QStringLiteral("test.ini")); }
};

// A new file gets LF line ends and UTF-8 text; integers are written in decimal, true as 1 and
// dates as 14 digits. Reads match section and key names in any case. The list calls return names
// as they are spelled in the file, in file order.
TEST_F(IniFileTest, ValuesRoundTripThroughTheFile)
{
    {
        TTrvIniFile ini(iniPath());
        EXPECT_TRUE(ini.WriteString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), QStringLiteral("/tmp/ä.pdf")));
        EXPECT_TRUE(ini.WriteInteger(QStringLiteral("Printer"), QStringLiteral("PreviewProzent"), -75));
        EXPECT_TRUE(ini.WriteBool(QStringLiteral("Special"), QStringLiteral("BBeta"), true));
        EXPECT_TRUE(ini.WriteDateTime(QStringLiteral("Special"), QStringLiteral("When"),
                                      QDateTime(QDate(2006, 1, 2), QTime(3, 4, 5))));
    }
    // Every write is on disk at once.
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[Printer]\nPdfFile=/tmp/\xc3\xa4.pdf\nPreviewProzent=-75\n"
                                               "[Special]\nBBeta=1\nWhen=20060102030405\n"));

    TTrvIniFile ini(iniPath());
    EXPECT_EQ(ini.ReadString(QStringLiteral("PRINTER"), QStringLiteral("pdffile"), QString()), QStringLiteral("/tmp/ä.pdf"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("printer"), QStringLiteral("PreviewProzent"), 0), -75);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("special"), QStringLiteral("bbeta"), false));
    EXPECT_EQ(ini.ReadDateTime(QStringLiteral("Special"), QStringLiteral("When"), QDateTime()),
              QDateTime(QDate(2006, 1, 2), QTime(3, 4, 5)));
    // A missing key or a missing section gives the caller's default.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Printer"), QStringLiteral("Missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Missing"), QStringLiteral("x"), 42), 42);
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Printer", "Special"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("printer")), (QStringList{"PdfFile", "PreviewProzent"}));
    // Section values come back as whole key=value lines.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Special")), (QStringList{"BBeta=1", "When=20060102030405"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("special")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("special"), QStringLiteral("WHEN")));

    // Deleting a key removes its line, and erasing a section removes its header together with all
    // its keys. Both reach the file at once, leaving only BBeta.
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("special"), QStringLiteral("when")));
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("PRINTER")));
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[Special]\nBBeta=1\n"));
}

TEST_F(IniFileTest, BooleansAndIntegersReadByTheirRules)
{
    // ReadBool reads the value as an integer, so any non-zero number is true and 0 is false. A
    // value that is no number, such as yes, gives the default either way. Integers accept the $
    // hex form, and an empty value gives the integer default.
    writeBytes(iniPath(), "[S]\nTwo=2\nZero=0\nHex=$10\nWord=yes\nEmpty=\n");
    TTrvIniFile ini(iniPath());
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("Two"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("Zero"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("Word"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("Word"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("Hex"), 0), 16);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("Empty"), 9), 9);
    // A key that is there with an empty value is not missing.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Empty"), QStringLiteral("d")), QString());
}

// A multi-line value is stored as a count under the key plus XX, followed by one entry per line
// with a three-digit index starting at 000. Writing accepts CRLF and LF, reading joins the lines
// with CRLF, and trailing empty lines are dropped, so "only\r\n\r\n\n" stores a count of 1. A
// shorter rewrite removes the entries beyond the new count.
TEST_F(IniFileTest, MultiLineValuesLeaveNoStaleLines)
{
    TTrvIniFile ini(iniPath());
    const QString section = QStringLiteral("Notes");
    ASSERT_TRUE(ini.WriteMultiLine(section, QStringLiteral("Memo"), QStringLiteral("one\r\ntwo\nthree")));
    EXPECT_EQ(ini.ReadSectionValues(section),
              (QStringList{"MemoXX=3", "Memo000=one", "Memo001=two", "Memo002=three"}));
    EXPECT_EQ(ini.ReadMultiLine(section, QStringLiteral("memo"), QString()), QStringLiteral("one\r\ntwo\r\nthree"));

    ASSERT_TRUE(ini.WriteMultiLine(section, QStringLiteral("Memo"), QStringLiteral("only\r\n\r\n\n")));
    EXPECT_EQ(ini.ReadSectionValues(section), (QStringList{"MemoXX=1", "Memo000=only"}));
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[Notes]\nMemoXX=1\nMemo000=only\n"));

    // Empty lines inside the text stay; an empty text stores only the count.
    ASSERT_TRUE(ini.WriteMultiLine(section, QStringLiteral("Memo"), QStringLiteral("a\n\nb\n")));
    EXPECT_EQ(ini.ReadMultiLine(section, QStringLiteral("Memo"), QString()), QStringLiteral("a\r\n\r\nb"));
    ASSERT_TRUE(ini.WriteMultiLine(section, QStringLiteral("Memo"), QString()));
    EXPECT_EQ(ini.ReadSectionValues(section), (QStringList{"MemoXX=0"}));
    // A stored count of 0 reads as empty text, not as the default; only a key with no count at all
    // gives the default.
    EXPECT_EQ(ini.ReadMultiLine(section, QStringLiteral("Memo"), QStringLiteral("dflt")), QString());
    EXPECT_EQ(ini.ReadMultiLine(section, QStringLiteral("Other"), QStringLiteral("dflt")), QStringLiteral("dflt"));
}

TEST_F(IniFileTest, MultiLineReadOfDamagedEntries)
{
    writeBytes(iniPath(), "[N]\nMXX=4\nM000=a\nM002=c\nM003=d\nBigXX=2000000000\nBig000=x\nBig002=z\n");
    TTrvIniFile ini(iniPath());
    // A missing line reads as empty.
    EXPECT_EQ(ini.ReadMultiLine(QStringLiteral("N"), QStringLiteral("M"), QString()), QStringLiteral("a\r\n\r\nc\r\nd"));
    // A count far beyond the stored lines ends at the last line that is there.
    EXPECT_EQ(ini.ReadMultiLine(QStringLiteral("N"), QStringLiteral("Big"), QString()), QStringLiteral("x\r\n\r\nz"));
}

TEST_F(IniFileTest, ForeignContentSurvivesWrites)
{
    // The file has CRLF ends, comments, a blank line, a key with spaces around '=' and a line with
    // no '=' at all. A new key joins its section after the section's last non-blank line, so New=v
    // lands after the comment and before the blank line. A new section is appended at the end, and
    // every written line takes the CRLF ends the file already uses.
    const QByteArray original = "; written by hand\r\n"
                                "[Quelvar]\r\n"
                                "ProjectName=Club\r\n"
                                "; keep me\r\n"
                                "\r\n"
                                "[UserAliases]\r\n"
                                "jdoe = John\r\n"
                                "garbage line without equals\r\n"
                                "[Windows]\r\n"
                                "TFMain=1,2,3,4,0\r\n";
    writeBytes(iniPath(), original);
    TTrvIniFile ini(iniPath());
    // Changing an existing value rewrites only that line, in place.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("windows"), QStringLiteral("tfmain"), QStringLiteral("5,6,7,8,0")));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Quelvar"), QStringLiteral("New"), QStringLiteral("v")));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Printer"), QStringLiteral("Current"), QStringLiteral("PDF")));
    // Line ends, comments, blank lines and unknown lines stay where they were.
    EXPECT_EQ(readBytes(iniPath()), QByteArray("; written by hand\r\n"
                                               "[Quelvar]\r\n"
                                               "ProjectName=Club\r\n"
                                               "; keep me\r\n"
                                               "New=v\r\n"
                                               "\r\n"
                                               "[UserAliases]\r\n"
                                               "jdoe = John\r\n"
                                               "garbage line without equals\r\n"
                                               "[Windows]\r\n"
                                               "TFMain=5,6,7,8,0\r\n"
                                               "[Printer]\r\n"
                                               "Current=PDF\r\n"));
    // Spaces around '=' are trimmed on reading, so the key is found by its bare name and its value
    // has no leading space.
    EXPECT_EQ(ini.ReadString(QStringLiteral("UserAliases"), QStringLiteral("JDOE"), QString()), QStringLiteral("John"));
}

TEST_F(IniFileTest, WrongKeysAreKeptSpelledAsTheyWere)
{
    writeBytes(iniPath(), "[Windows]\nTFMain=1\n");
    TTrvIniFile ini(iniPath());
    // The section header keeps its spelling too, although the caller wrote it in capitals.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("WINDOWS"), QStringLiteral("tfmain"), QStringLiteral("2")));
    // The key keeps the spelling of the file; only the value changes.
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[Windows]\nTFMain=2\n"));
}

// A file in Windows-1252 is decoded on reading. The first write stores the whole file as UTF-8, so
// the old line changes its bytes as well, while its CRLF ends stay.
TEST_F(IniFileTest, OlderWindowsFilesReadAndAreWrittenBackAsUtf8)
{
    writeBytes(iniPath(), "[Printer]\r\nCurrent=Dr\xfc" "cker B\xfc" "ro\r\n");
    TTrvIniFile ini(iniPath());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Printer"), QStringLiteral("Current"), QString()), QStringLiteral("Drücker Büro"));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Printer"), QStringLiteral("PdfFile"), QStringLiteral("x")));
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[Printer]\r\nCurrent=Dr\xc3\xbc" "cker B\xc3\xbc" "ro\r\nPdfFile=x\r\n"));
}

// The object notices when the file changes under it. A hand edit is read on the next access, and
// the next write builds on the edited lines rather than on what the object held before. Once the
// file is deleted, reads fall back to the defaults.
TEST_F(IniFileTest, ChangesMadeOnDiskAreSeen)
{
    TTrvIniFile ini(iniPath());
    ASSERT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1")));
    writeBytes(iniPath(), "[A]\nk=edited by hand\nother=2\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("edited by hand"));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("third"), QStringLiteral("3")));
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[A]\nk=edited by hand\nother=2\nthird=3\n"));
    QFile::remove(iniPath());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("gone")), QStringLiteral("gone"));
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    // The settings file may also be opened as the project configuration; both views stay the same.
    TTrvIniFile first(iniPath());
    TTrvIniFile second(iniPath());
    // On its next read, each object sees the other's latest write, so neither writes back an old
    // copy. At the end the file holds both sections with their last values, in the order they were
    // first made.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(first.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), i % 10));
        EXPECT_EQ(second.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), -1), i % 10);
        ASSERT_TRUE(second.WriteInteger(QStringLiteral("B"), QStringLiteral("k"), i % 10));
        EXPECT_EQ(first.ReadInteger(QStringLiteral("B"), QStringLiteral("k"), -1), i % 10);
    }
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[A]\nk=9\n[B]\nk=9\n"));
}

TEST_F(IniFileTest, BadFilesLoadWithoutLosingWhatIsOnDisk)
{
    const QByteArray longLine(200000, 'x');
    // Each damaged input must load and accept a write: a file with no header, a cut header, a cut
    // UTF-8 sequence, NUL bytes, a line of 200000 characters, a lone UTF-16 mark with an odd byte,
    // and an empty file. The old bytes are decoded as the reader decodes them and compared line by
    // line. Nothing may be dropped or rewritten, only added at the end.
    const QByteArray cases[] = {
        QByteArray("no sections at all\nkey=value\n"),
        QByteArray("[Trunc"),
        QByteArray("[A]\nk=v\n[B]\nhalf=\xc3"),
        QByteArray("[A]\nk=v\0w\n\0\0\0[B]\n", 17),
        QByteArray("[A]\nk=") + longLine + "\n",
        QByteArray("\xff\xfe\x00"),
        QByteArray(),
    };
    for (const QByteArray &bytes : cases) {
        writeBytes(iniPath(), bytes);
        const QString before = DecodeText(bytes);
        TTrvIniFile ini(iniPath());
        (void)ini.ReadSections();
        (void)ini.ReadMultiLine(QStringLiteral("A"), QStringLiteral("k"), QString());
        ASSERT_TRUE(ini.WriteString(QStringLiteral("Mirevo"), QStringLiteral("Added"), QStringLiteral("1")));
        const QString after = DecodeText(readBytes(iniPath()));
        // Everything that was there is still there, line for line, followed by the new section.
        EXPECT_TRUE(after.endsWith(QStringLiteral("[Mirevo]\nAdded=1\n"))) << bytes.left(40).toHex().constData();
        const QStringList oldLines = BSSplitLines(before);
        const QStringList newLines = BSSplitLines(after);
        // ASSERT ends this case before the loop could index past the end of the new lines.
        ASSERT_GE(newLines.size(), oldLines.size());
        for (qsizetype i = 0; i < oldLines.size(); ++i)
            EXPECT_EQ(newLines.at(i), oldLines.at(i)) << "line " << i;
    }
}

TEST_F(IniFileTest, AFailedWriteKeepsTheValueAndSaysWhy)
{
    // Nothing can be created under /proc, so the write fails and LastError says why. The value
    // still stays in the object and reads back.
    TTrvIniFile ini(QStringLiteral("/proc/mirevo-test/mirevo.INI"));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("v"));
}

// A file that exists but cannot be read is never written over: its settings and foreign lines would be
// lost. The new value waits in memory, and the file is read again at the next access.
TEST_F(IniFileTest, AnUnreadableFileIsNeverWrittenOver)
{
    const QByteArray contents("[A]\nk=1\n; a foreign comment\n[Foreign]\nx=y\n");
    writeBytes(iniPath(), contents);
    const ObeyFilePermissions obey;
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::WriteOwner));
    // A process that can read the file anyway, as root may, cannot show the rule.
    if (QFile file(iniPath()); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this process reads files without read permission";

    TTrvIniFile ini(iniPath());
    EXPECT_FALSE(ini.WriteString(QStringLiteral("B"), QStringLiteral("n"), QStringLiteral("2")));
    EXPECT_TRUE(ini.LastError().contains(iniPath())) << ini.LastError().toStdString();
    EXPECT_EQ(ini.ReadString(QStringLiteral("B"), QStringLiteral("n"), QString()), QStringLiteral("2"));
    // A write-back on request is refused as well while the file stays unreadable.
    EXPECT_FALSE(ini.UpdateFile());
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Read permission is restored only to check the bytes, which must be exactly as they were.
    EXPECT_EQ(readBytes(iniPath()), contents);

    // Readable again (the file itself unchanged): the next access reads it, and the waiting value stays.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("B"), QStringLiteral("n"), QString()), QStringLiteral("2"));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("B"), QStringLiteral("m"), QStringLiteral("3")));
    // The waiting value and the new one both land in a new section after the untouched old
    // contents.
    EXPECT_EQ(readBytes(iniPath()), contents + "[B]\nn=2\nm=3\n");
}

TEST_F(IniFileTest, AnUnreadableFileIsNeverWrittenFromAMemoryCopy)
{
    writeBytes(iniPath(), "[A]\nk=1\n");
    const ObeyFilePermissions obey;
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::WriteOwner));
    if (QFile file(iniPath()); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this process reads files without read permission";
    TTrvMemIniFile mem(iniPath());
    // The memory variant accepts the write because it only changes memory. UpdateFile refuses,
    // because the object never got the file's contents and writing them would lose them.
    ASSERT_TRUE(mem.WriteString(QStringLiteral("B"), QStringLiteral("n"), QStringLiteral("2")));
    EXPECT_FALSE(mem.UpdateFile());
    EXPECT_FALSE(mem.LastError().isEmpty());
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[A]\nk=1\n"));
    // Contents given as a whole may replace the file.
    mem.SetText(QStringLiteral("[C]\nz=9\n"));
    EXPECT_TRUE(mem.UpdateFile());
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[C]\nz=9\n"));
}

// A value counts as stored only once a write reached the disk: writing it again after a failure retries.
TEST_F(IniFileTest, AValueIsWrittenAgainAfterAFailedWrite)
{
    // The folder loses write permission while the file keeps it, and the write still fails, so a
    // writable file alone is not enough for a write. Writing the same value again fails again
    // instead of being taken as already stored. Once the folder is writable, the repeated write
    // succeeds and carries the other unwritten value along, and LastError is cleared.
    const QString folder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/mirevo.INI");
    writeBytes(file, "[A]\nk=1\n");
    const ObeyFilePermissions obey;
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Permissions are restored before skipping so that the temporary folder's entries can still be
    // removed.
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        ASSERT_TRUE(QFile::setPermissions(folder, writable));
        GTEST_SKIP() << "this process writes into folders without write permission";
    }

    TTrvIniFile ini(file);
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("other"), QStringLiteral("3")));
    ASSERT_TRUE(QFile::setPermissions(folder, writable));
    EXPECT_EQ(readBytes(file), QByteArray("[A]\nk=1\n"));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_EQ(readBytes(file), QByteArray("[A]\nk=2\nother=3\n"));
    EXPECT_TRUE(ini.LastError().isEmpty());
}

// Changes that could not be written survive a change of the file on disk: they are made again on the
// file's new contents.
TEST_F(IniFileTest, UnwrittenChangesSurviveAChangeOnDisk)
{
    const QString folder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/mirevo.INI");
    writeBytes(file, "[A]\nk=1\ngone=x\n");
    const ObeyFilePermissions obey;
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    TTrvIniFile ini(file);
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        ASSERT_TRUE(QFile::setPermissions(folder, writable));
        GTEST_SKIP() << "this process writes into folders without write permission";
    }
    // The changed value and the deleted key both fail to reach the file and wait in memory.
    EXPECT_FALSE(ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_FALSE(ini.DeleteKey(QStringLiteral("A"), QStringLiteral("gone")));
    writeBytes(file, "[A]\nk=1\ngone=x\n[Edited]\nby=hand\n"); // the file itself stays writable
    EXPECT_EQ(ini.ReadString(QStringLiteral("Edited"), QStringLiteral("by"), QString()), QStringLiteral("hand"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("2"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("gone")));
    ASSERT_TRUE(QFile::setPermissions(folder, writable));
    // The merged contents reach the file once the folder is writable: the hand-added section
    // stays, k is 2, and gone is removed.
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(readBytes(file), QByteArray("[A]\nk=2\n[Edited]\nby=hand\n"));
}

// While the object's own file is missing, reads come from the seed file and nothing is created.
// The first write makes the own file, together with its folders, from the seed's contents plus the
// change, and the seed stays as it was.
TEST_F(IniFileTest, SeedFileSuppliesTheFirstContents)
{
    const QString seed = path(QStringLiteral("shipped.INI"));
    writeBytes(seed, "[Config]\nlbxLanguage=3\n");
    const QString own = path(QStringLiteral("config/mirevo/mirevo.INI"));
    TTrvIniFile ini(own, seed);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), -1), 3);
    EXPECT_FALSE(QFile::exists(own));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxPrnLanguage"), 1));
    EXPECT_EQ(readBytes(own), QByteArray("[Config]\nlbxLanguage=3\nlbxPrnLanguage=1\n"));
    EXPECT_EQ(readBytes(seed), QByteArray("[Config]\nlbxLanguage=3\n"));
}

TEST_F(IniFileTest, MemoryVariantNeverTouchesTheFile)
{
    writeBytes(iniPath(), "[A]\nk=1\n");
    // Loading from the path reads the file, but writes, multi-line ones included, stay in memory
    // until UpdateFile adds them to the file. A default-constructed object has no file, and it can
    // be filled from a list of lines that are then matched in any case.
    TTrvMemIniFile mem(iniPath());
    EXPECT_EQ(mem.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 0), 1);
    ASSERT_TRUE(mem.WriteMultiLine(QStringLiteral("A"), QStringLiteral("m"), QStringLiteral("x\ny")));
    EXPECT_EQ(mem.ReadMultiLine(QStringLiteral("A"), QStringLiteral("m"), QString()), QStringLiteral("x\r\ny"));
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[A]\nk=1\n"));
    ASSERT_TRUE(mem.UpdateFile());
    EXPECT_EQ(readBytes(iniPath()), QByteArray("[A]\nk=1\nmXX=2\nm000=x\nm001=y\n"));

    TTrvMemIniFile empty;
    empty.SetStrings({QStringLiteral("[S]"), QStringLiteral("a=b")});
    EXPECT_EQ(empty.ReadString(QStringLiteral("s"), QStringLiteral("A"), QString()), QStringLiteral("b"));
}

TEST_F(IniFileTest, SettingsFileIsTheProgramsIniFile)
{
    // SettingsFile() returns one shared object. Its file lies beside the program in the fixture's
    // writable folder, and its writes reach that file at once.
    TTrvIniFile &settings = SettingsFile();
    EXPECT_EQ(settings.FileName(), path(QStringLiteral("mirevo.INI")));
    EXPECT_EQ(&settings, &SettingsFile());
    ASSERT_TRUE(settings.WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 3));
    EXPECT_EQ(readBytes(path(QStringLiteral("mirevo.INI"))), QByteArray("[Config]\nlbxLanguage=3\n"));
}
