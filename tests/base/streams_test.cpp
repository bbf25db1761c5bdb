/*
 * Exercises the stream layer: memory, file and resource readers split and decode lines, wide
 * characters, packed and raw integers and key-value maps, while memory and file writers emit text,
 * formatted lines, maps and tab-separated tables. Writers and readers expose their QIODevice
 * through IBSStreamHolder, and the tests cast it to QBuffer to compare the exact bytes written.
 * The FileStreams fixture gives each file test its own temporary directory. The last tests cover
 * the streamable class registry and BSFormat's Delphi-style specifiers; the format test switches
 * the process-wide default locale and sets it back to C at the end.
 */
#include "base/assertion.h"
#include "base/converterror.h"
#include "base/files.h"
#include "base/format.h"
#include "base/integermaps.h"
#include "base/lookupitems.h"
#include "base/standardfolders.h"
#include "base/streamable.h"
#include "base/streams.h"
#include "base/stringlist.h"
#include "base/stringmap.h"
#include "base/textcodec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../testfile.h"

#include <cmath>

namespace {

// Each value is narrowed to a char, so a test can spell binary input such as 0x80 or a zero byte,
// which a string literal would end early.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += char(v);
    return result;
}

// Drains the reader through HasMore and ReadLine, so an empty input yields an empty list rather
// than one empty line.
QStringList readLines(const BSRef<IBSStreamReader> &reader)
{
    QStringList lines;
    while (reader->HasMore())
        lines << reader->ReadLine();
    return lines;
}

// A CR or LF followed by either line-end character counts as one line end, so "a\n\rb" is two
// lines. "a\r\n\r\nb" holds two line ends and therefore an empty middle line. A trailing line end
// adds no empty last line, so "a\rb\n" gives two lines.
TEST(StreamReader, LineEndsPairCarriageReturnsAndLineFeeds)
{
    const struct {
        QByteArray input;
        QStringList lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\rb", {"a", "b"}},     // CR CR is one line end
        {"a\n\rb", {"a", "b"}},
        {"a\n\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\n", {"a", "b"}},
        {"\n", {""}},
        {"a\r\n\r", {"a", ""}},
        {"", {}},
    };
    for (const auto &c : cases) {
        auto reader = NewMemoryReader(c.input);
        // The input is printed as hex so that a failing case with control characters stays
        // readable.
        EXPECT_EQ(readLines(reader), c.lines) << c.input.toHex().constData();
        EXPECT_EQ(reader->LineCount(), c.lines.size()) << c.input.toHex().constData();
    }
    auto reader = NewMemoryReader("a\r\nb");
    EXPECT_EQ(reader->ReadLine(), QStringLiteral("a"));
    // LineCount must count without consuming: the position taken after the first ReadLine must be
    // unchanged after the call.
    const int64_t position = reader->Position();
    EXPECT_EQ(reader->LineCount(), 2);
    EXPECT_EQ(reader->Position(), position);
    EXPECT_EQ(reader->ReadLine(), QStringLiteral("b"));
    EXPECT_FALSE(reader->HasMore());
    // Reading past the end gives a null QString instead of throwing.
    EXPECT_EQ(reader->ReadLine(), QString());
}

// Each line is decoded on its own. The first line is valid UTF-8. The second line is not valid
// UTF-8, so its bytes are read as Windows-1252, in which 0x80 is the euro sign. BSDecodeText also
// drops a leading UTF-8 byte order mark.
TEST(StreamReader, LinesDecodeUtf8OrWindows1252)
{
    auto reader = NewMemoryReader(QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\nGr\xFC\xDF" "e \x80\r\n"));
    EXPECT_EQ(reader->ReadLine(), QStringLiteral("Grüße"));
    EXPECT_EQ(reader->ReadLine(), QStringLiteral("Grüße €"));
    EXPECT_EQ(BSDecodeText("\xEF\xBB\xBF" "abc"), QStringLiteral("abc"));
}

// ReadWideChar reads one little-endian 16-bit unit. ASCII comes back as the character; others come
// back as a numeric reference, e.g. 0xAC 0x20 is 0x20AC, written "&#8364;". A CR or LF unit
// followed by the other line-end unit is returned as one piece holding the first character, so
// three CR units give two pieces.
TEST(StreamReader, WideCharactersAndLines)
{
    const struct {
        QByteArray input;
        QStringList pieces;
    } cases[] = {
        {bytes({0x41, 0x00}), {"A"}},
        {bytes({0xAC, 0x20}), {"&#8364;"}},
        {bytes({0x41}), {"A"}}, // a single byte left
        {bytes({0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00}), {"\r", "B"}},
        {bytes({0x0D, 0x00, 0x0D, 0x00, 0x0D, 0x00}), {"\r", "\r"}},
        {bytes({0x0A, 0x00, 0x42, 0x01}), {"\n", "&#322;"}},
        {bytes({0x0A, 0x00, 0x0D}), {"\n", "\r"}}, // an odd byte after a line end is not swallowed
    };
    for (const auto &c : cases) {
        auto reader = NewMemoryReader(c.input);
        QStringList pieces;
        // The loop stops at the first empty piece, which ReadWideChar returns once the input is
        // used up.
        for (QString piece = reader->ReadWideChar(); !piece.isEmpty(); piece = reader->ReadWideChar())
            pieces << piece;
        EXPECT_EQ(pieces, c.pieces) << c.input.toHex().constData();
    }
    // The length 10 must be given because the literal contains zero bytes, at which the
    // char-pointer constructor would stop.
    auto lines = NewMemoryReader(QByteArray("a\0b\0\r\0\n\0c\0", 10));
    EXPECT_EQ(lines->ReadWideLine(), QStringLiteral("ab"));
    EXPECT_EQ(lines->ReadWideLine(), QStringLiteral("c"));
    EXPECT_EQ(lines->ReadWideLine(), QString());
}

// The cases fix the layout. The first byte holds a continuation flag 0x80, a sign flag 0x40 and
// six value bits; each later byte adds seven bits. Example: 0x81 0x01 is 1 + (1 << 6) = 65, and
// 0xC1 sets the sign, giving -65. In the long case the fifth byte 0x81 contributes 1 << 27 and the
// 0x07 after it is never read. Empty input reads as 0.
TEST(StreamReader, PackedIntegers)
{
    const struct {
        QByteArray input;
        int64_t value;
    } cases[] = {
        {bytes({0x05}), 5},
        {bytes({0x45}), -5},
        {bytes({0x81, 0x01}), 65},
        {bytes({0xC1, 0x01}), -65},
        {bytes({0xBF, 0xFF, 0xFF, 0xFF, 0x7F}), (int64_t(1) << 34) - 1},
        {bytes({0x80, 0x80, 0x80, 0x80, 0x81, 0x07}), int64_t(1) << 27}, // a fifth byte ends the value
        {{}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewMemoryReader(c.input)->ReadPackedInteger(), c.value) << c.input.toHex().constData();
    // try and catch are used instead of EXPECT_THROW so that the message of a value cut off
    // mid-way can be checked too.
    try {
        NewMemoryReader(bytes({0x81}))->ReadPackedInteger();
        ADD_FAILURE() << "truncated value accepted";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Stream read error!"));
    }
}

// The argument picks a width, not a byte count. Width 1 reads two bytes: 01 02 gives 0x0201 = 513
// little-endian and 0x0102 = 258 big-endian. The widths 5 and 3 together consume the five 0xFF
// bytes, each read as -1, leaving the big-endian and then the little-endian 1.0.
TEST(StreamReader, RawNumbers)
{
    auto reader = NewMemoryReader(bytes({0x01, 0x02, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x07}));
    EXPECT_EQ(reader->ReadInteger(1), 513);
    EXPECT_EQ(reader->ReadIntegerBE(1), 258);
    EXPECT_EQ(reader->ReadInteger(5), -1);
    EXPECT_EQ(reader->ReadInteger(3), -1);
    EXPECT_DOUBLE_EQ(reader->ReadDoubleBE(), 1.0);
    EXPECT_DOUBLE_EQ(reader->ReadDouble(), 1.0);
    EXPECT_EQ(reader->ReadInteger(2), 7); // missing bytes count as 0
    // Once the input is exhausted, every width, including 99, and every double read as zero.
    EXPECT_EQ(reader->ReadInteger(6), 0);
    EXPECT_EQ(reader->ReadIntegerBE(2), 0);
    EXPECT_DOUBLE_EQ(reader->ReadDouble(), 0.0);
    EXPECT_EQ(reader->ReadInteger(99), 0);
    // Width 2 reads four bytes, so the two present bytes land in the high half: 0x12340000.
    EXPECT_EQ(NewMemoryReader(bytes({0x12, 0x34}))->ReadIntegerBE(2), 0x12340000);
}

// ReadBuffer advances the position, but ReadAll still returns the whole text from the start.
// Asking for more bytes than remain, or for a negative count, throws EBSStreamError; a count of
// zero returns an empty array.
TEST(StreamReader, BuffersAndTheWholeText)
{
    auto reader = NewMemoryReader("abcdef");
    EXPECT_EQ(reader->ReadBuffer(2), QByteArray("ab"));
    EXPECT_EQ(reader->ReadAll(), QStringLiteral("abcdef"));
    reader->SetPosition(4);
    EXPECT_THROW(reader->ReadBuffer(3), EBSStreamError);
    EXPECT_THROW(reader->ReadBuffer(-1), EBSStreamError);
    EXPECT_EQ(reader->ReadBuffer(0), QByteArray());
    auto holder = Supports<IBSStreamHolder>(reader);
    ASSERT_TRUE(holder);
    EXPECT_NE(holder->Stream(), nullptr);
}

// Names compare without regard to case, and the first value of a repeated name is kept, so "a=1"
// and later "A=2" produce "A=1". Blank and space-only lines are skipped. Only the first '=' splits
// a line, and a line without '=' becomes a name with an empty value.
TEST(StreamReader, MapsTakeTheFirstValueOfARepeatedName)
{
    auto map = NewMemoryReader("a=1\r\n\r\nA=2\r\nb=x=y\r\n  \r\nnoequals\r\n")->ReadStringMap();
    EXPECT_EQ(map->GetText(), QStringLiteral("A=1\nb=x=y\nnoequals=\n"));

    // ReadIntegerMap starts at the current position, so the already consumed "skip" line is not
    // parsed. "2=x" is still stored with value 0, which is why the default 5 is not returned.
    // Negative keys are accepted.
    auto reader = NewMemoryReader("skip\r\n1=10\r\n2=x\r\n1=11\r\n \r\n-3=7\r\n");
    reader->ReadLine();
    auto ints = reader->ReadIntegerMap();
    EXPECT_EQ(ints->Count(), 3);
    EXPECT_EQ(ints->ValueOf(1), 10);
    EXPECT_EQ(ints->ValueOf(2, 5), 0);
    EXPECT_EQ(ints->ValueOf(-3), 7);

    // Key 3 keeps "c" and the later "3=z" is dropped. Text reads by position, while TextOf looks
    // an item up by its key.
    auto items = NewMemoryReader("3=c\r\n\r\n1=a\r\n3=z\r\nx=y\r\n")->ReadLookupItems();
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Key(0), 3);
    EXPECT_EQ(items->Text(0), QStringLiteral("c"));
    EXPECT_EQ(items->Key(1), 0);
    EXPECT_EQ(items->Text(1), QStringLiteral("y")); // the blank line, then "x" both read as key 0
    EXPECT_EQ(items->TextOf(1), QStringLiteral("a"));

    // ReadLines accepts a lone CR or a lone LF as a line end as well as CR LF.
    auto lines = NewMemoryReader("x\r\ny\rz\n")->ReadLines();
    EXPECT_EQ(lines->Items(), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(NewMemoryReader("")->ReadLines()->Count(), 0);
    EXPECT_EQ(NewMemoryReader("")->ReadStringMap()->Count(), 0);
}

TEST(StreamReader, ReadsTheProgramsResources)
{
    // A resource can be named with or without the ":/" prefix. After ReadLine takes the first of
    // the three lines, ReadStringMap reads only the rest.
    for (const char *name : {"ReaderFixture", ":/ReaderFixture"}) {
        auto reader = NewResourceReader(QString::fromUtf8(name));
        EXPECT_EQ(reader->LineCount(), 3) << name;
        EXPECT_EQ(reader->ReadLine(), QStringLiteral("Name=Mirevo"));
        EXPECT_EQ(reader->ReadStringMap()->GetText(), QStringLiteral("1=FINA\n"));
    }
}

// Each factory throws at construction for a missing file, for an unknown resource and for an empty
// resource name.
TEST(StreamReader, MissingFilesAndResources)
{
    EXPECT_THROW(NewFileReader(QStringLiteral("/nonexistent/file.txt")), EBSStreamError);
    EXPECT_THROW(NewResourceReader(QStringLiteral("NoSuchResource")), EBSStreamError);
    EXPECT_THROW(NewResourceReader(QString()), EBSStreamError);
}

// In-memory row source for WriteTable. row is the cursor, and Value finds a cell through the
// column's index in columns.
class Rows : public IBSTableRows
{
public:
    QStringList columns;
    QList<QStringList> data;
    int row = 0;
    void First() override { row = 0; }
    bool HasCurrent() const override { return row < data.size(); }
    void Next() override { ++row; }
    QStringList ColumnNames() const override { return columns; }
    QString Value(const QString &column) const override { return data[row][columns.indexOf(column)]; }
};

TEST(StreamWriter, WritesTextsLinesMapsAndTables)
{
    auto writer = NewMemoryWriter();
    auto holder = Supports<IBSStreamHolder>(writer);
    ASSERT_TRUE(holder);
    QBuffer *buffer = qobject_cast<QBuffer *>(holder->Stream());
    ASSERT_TRUE(buffer);

    // Write and WriteLine return the writer, so calls chain. Write adds no line end, which is why
    // "ä" and "b" share a line and "7-x" runs into "005".
    writer->Write(QStringLiteral("ä")).WriteLine(QStringLiteral("b")).WriteFormat(QStringLiteral("%d-%s"),
                                                                                   {7, QStringLiteral("x")});
    writer->WriteLineFormat(QStringLiteral("%.3d"), {5});
    writer->WriteLines(*NewStringListFromStrings({"l1", "l2"}));
    auto map = NewStringMap();
    map->Put(QStringLiteral("n"), QStringLiteral("v"));
    writer->WriteStringMap(*map);
    EXPECT_EQ(buffer->data(), QByteArray("\xC3\xA4" "b\r\n7-x005\r\nl1\r\nl2\r\nn=v\r\n"));

    auto table = NewMemoryWriter();
    Rows rows;
    rows.columns = {"Name", "Time, best", "Pts"};
    rows.data = {{"Ann", "1:02.34", "512"}, {"Bo\tb", "say \"x\"", ""}};
    // The cursor is left on the second row on purpose: both rows in the output show that
    // WriteTable rewinds with First.
    rows.row = 1;
    table->WriteTable(rows);
    // Cells are separated by tabs and rows end with CR LF. A cell holding a comma, tab or quote is
    // wrapped in double quotes with inner quotes doubled; other cells, and empty ones, are written
    // as they are.
    EXPECT_EQ(qobject_cast<QBuffer *>(Supports<IBSStreamHolder>(table)->Stream())->data(),
              QByteArray("Name\t\"Time, best\"\tPts\r\nAnn\t1:02.34\t512\r\n\"Bo\tb\"\t\"say \"\"x\"\"\"\t\r\n"));

    // Close releases the device, so Stream() becomes null and any later write throws
    // EBSStreamError.
    writer->Close();
    EXPECT_EQ(holder->Stream(), nullptr);
    EXPECT_THROW(writer->Write(QStringLiteral("late")), EBSStreamError);
    writer->Close(); // closing twice is harmless
}

class FileStreams : public ::testing::Test
{
protected:
    // A temporary directory is made for every test and is removed when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        // An unreadable file yields the "<missing>" marker, so a missing file fails a comparison
        // differently from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString &file, const QByteArray &content) { WriteTestFile(file, content); }
    QTemporaryDir m_dir;
};

TEST_F(FileStreams, AWriterEmptiesTheFileOrAppends)
{
    const QString file = path(QStringLiteral("data.txt"));
    write(file, QByteArray(100, 'x'));
    {
        // With append false the existing file is cut to zero length as soon as the writer is
        // created.
        auto writer = NewFileWriter(file, false);
        EXPECT_EQ(read(file).size(), 0); // emptied until something is written
        writer->Write(QStringLiteral("new"));
    }
    // Leaving the scope destroys the writer, which puts "new" into the file.
    EXPECT_EQ(read(file), QByteArray("new"));

    write(file, QByteArray(100, 'x'));
    {
        auto writer = NewFileWriter(file, true);
        // With append true the writer starts at the end of the existing 100 bytes.
        EXPECT_EQ(writer->Position(), 100);
        writer->WriteLine(QStringLiteral("end"));
        writer->Close();
        EXPECT_EQ(read(file), QByteArray(100, 'x') + "end\r\n"); // on disk once closed
    }

    // Append mode also creates a file that does not exist; only a missing directory makes the
    // factory throw.
    auto created = NewFileWriter(path(QStringLiteral("created.txt")), true);
    created->Write(QStringLiteral("c"));
    created->Close();
    EXPECT_EQ(read(path(QStringLiteral("created.txt"))), QByteArray("c"));
    EXPECT_THROW(NewFileWriter(path(QStringLiteral("no/such/dir.txt")), false), EBSStreamError);
}

TEST_F(FileStreams, ASecondWriterIsRefusedAndLeavesTheFileAlone)
{
    const QString file = path(QStringLiteral("locked.txt"));
    // While one writer holds the file, a second writer is refused, NewFile reports the file as
    // read-only, and readers may still open it.
    auto first = NewFileWriter(file, false);
    first->Write(QStringLiteral("kept"));
    Supports<IBSStreamHolder>(first)->Stream()->waitForBytesWritten(0);
    EXPECT_THROW(NewFileWriter(file, false), EBSStreamError);
    EXPECT_TRUE(NewFile(file)->IsReadOnly());
    // Readers are welcome meanwhile.
    EXPECT_NO_THROW(NewFileReader(file));
    first->Close();
    // The kept content shows that the refused second writer did not truncate the file.
    EXPECT_EQ(read(file), QByteArray("kept"));
    EXPECT_FALSE(NewFile(file)->IsReadOnly());
}

TEST_F(FileStreams, FilesLoadAndSaveLinesAndMaps)
{
    // For a file that does not exist yet, Reader() is null and both loads return empty
    // collections.
    auto file = NewFile(path(QStringLiteral("lines.txt")));
    EXPECT_EQ(file->Reader(), nullptr);
    EXPECT_EQ(file->LoadLines()->Count(), 0);
    EXPECT_EQ(file->LoadStringMap()->Count(), 0);
    file->SaveLines(NewStringListFromStrings({"one", "", "zwei ä"}));
    // SaveLines writes UTF-8 and ends every line with CR LF, including the last and an empty one.
    EXPECT_EQ(read(file->FullName()), QByteArray("one\r\n\r\nzwei \xC3\xA4\r\n"));
    EXPECT_EQ(file->LoadLines()->Items(), (QStringList{"one", "", "zwei ä"}));
    file->SaveLines(NewStringList());
    EXPECT_EQ(read(file->FullName()), QByteArray());

    auto map = NewStringMap();
    map->Put(QStringLiteral("a"), QStringLiteral("1"));
    map->Put(QStringLiteral("b"), QStringLiteral("x=y"));
    file->SaveStringMap(map);
    EXPECT_EQ(read(file->FullName()), QByteArray("a=1\r\nb=x=y\r\n"));
    // The loaded map finds "b" under "B", so lookups ignore case.
    EXPECT_EQ(file->LoadStringMap()->ValueOf(QStringLiteral("B")), QStringLiteral("x=y"));

    // An appending writer adds a third entry to the saved map.
    auto writer = file->Writer(true);
    writer->WriteLine(QStringLiteral("c=3"));
    writer->Close();
    EXPECT_EQ(file->LoadStringMap()->Count(), 3);
    EXPECT_THROW(NewFile(path(QStringLiteral("missing/x.txt")))->SaveLines(NewStringList()), EBSStreamError);
}

TEST_F(FileStreams, ProgramsRunAndTheirOutputIsCaptured)
{
    const QString script = path(QStringLiteral("tool.sh"));
    // The script writes mixed line ends and no final one, and creates the file named by its second
    // argument, so each run leaves proof that it happened.
    write(script, "#!/bin/sh\nprintf 'first\\r\\nsecond %s\\nlast' \"$1\"\ntouch \"$2\"\nexit 0\n");
    // Without the execute bit the script could not be started.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto tool = NewFile(script);
    auto writer = NewMemoryWriter();
    // Double quotes group "a b" into one argument. Captured output is written with CR LF after
    // every line, including the unterminated "last". The result is true for exit code 0.
    EXPECT_TRUE(tool->RunAndCapture(QStringLiteral("\"a b\" ") + path(QStringLiteral("ran1")), writer));
    EXPECT_EQ(qobject_cast<QBuffer *>(Supports<IBSStreamHolder>(writer)->Stream())->data(),
              QByteArray("first\r\nsecond a b\r\nlast\r\n"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ran1"))));

    EXPECT_TRUE(tool->RunAndWait(QStringLiteral("x ") + path(QStringLiteral("ran2"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ran2"))));
    // Run and RunAndWait return false for a file that does not exist.
    EXPECT_FALSE(NewFile(path(QStringLiteral("none.sh")))->Run());
    EXPECT_FALSE(NewFile(path(QStringLiteral("none.sh")))->RunAndWait());

    const QString failing = path(QStringLiteral("fail.sh"));
    write(failing, "#!/bin/sh\necho out\nexit 3\n");
    QFile::setPermissions(failing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A non-zero exit code makes RunAndCapture return false; a null writer is accepted.
    EXPECT_FALSE(NewFile(failing)->RunAndCapture(QString(), nullptr));
}

// Writes a fixed marker, so the test can tell that the created object is an instance of the
// registered class.
struct Saved : public TBSManagedInterface, public IBSStreamable {
    void WriteToStream(IBSStreamWriter &writer) const override { writer.Write(QStringLiteral("saved")); }
    void ReadFromStream(IBSStreamReader &) override {}
};
// Lacks IBSStreamable, so registering it must be refused.
struct NotStreamable : public TBSManagedInterface {
};

// Class names compare without regard to case, so the second registration differs only in case and
// adds no entry. Unknown names give a null object. Registering a class without IBSStreamable
// throws an assertion and leaves no entry.
TEST(Streamable, RegistryKeepsClassesThatOfferTheInterface)
{
    RegisterStreamableClass<Saved>(QStringLiteral("TSaved"));
    RegisterStreamableClass<Saved>(QStringLiteral("tsaved")); // again: ignored
    EXPECT_EQ(StreamableClassNames().count(QStringLiteral("TSaved")), 1);
    EXPECT_TRUE(IsStreamableClass(QStringLiteral("TSAVED")));
    auto object = NewStreamableObject(QStringLiteral("TSaved"));
    ASSERT_TRUE(object);
    auto writer = NewMemoryWriter();
    object->WriteToStream(*writer);
    EXPECT_EQ(qobject_cast<QBuffer *>(Supports<IBSStreamHolder>(writer)->Stream())->data(), QByteArray("saved"));
    EXPECT_EQ(NewStreamableObject(QStringLiteral("Unknown")), nullptr);
    try {
        RegisterStreamableClass<NotStreamable>(QStringLiteral("TNot"));
        ADD_FAILURE() << "class without IBSStreamable accepted";
    } catch (const EBSAssertion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Klasse unterstützt IBSStreamable nicht!"));
    }
    EXPECT_FALSE(IsStreamableClass(QStringLiteral("TNot")));
}

// The expected results show Delphi rules. %.3d pads digits after the sign. %x gives upper-case
// hex, with -1 shown as 32-bit FFFFFFFF. %f defaults to two decimals. %n adds grouping. %e shows
// fifteen significant digits and a three-digit exponent. After an explicit index such as %0:s, the
// next plain %s takes the following argument, giving "b a b". %* takes the width from the argument
// list: 4 for 7, then -3 for 8.
TEST(Format, DelphiStyleSpecifiers)
{
    // The default locale is process-wide, so it is fixed first to make separators predictable.
    QLocale::setDefault(QLocale::c());
    const struct {
        const char *format;
        QVariantList arguments;
        const char *expected;
    } cases[] = {
        {"%s;%s;%s;%d;%s;%d Pt.", {"FINA 2004", "100m Freestyle", "Men", 99, "50.00", 901},
         "FINA 2004;100m Freestyle;Men;99;50.00;901 Pt."},
        {"%dh%.2d:%.2d.%.2d", {1, 2, 3, 4}, "1h02:03.04"},
        {"%.3d", {7}, "007"},
        {"%.3d", {-7}, "-007"},
        {"&#%d;", {8364}, "&#8364;"},
        {"%s_%d%s", {"p", 2, ".htm"}, "p_2.htm"},
        {"[%5s|%-5s]", {"ab", "cd"}, "[   ab|cd   ]"},
        {"%.2s", {"abcdef"}, "ab"},
        {"%x %.4x", {255, 10}, "FF 000A"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%u", {-1}, "4294967295"},
        {"%f %.1f %.0f", {1.0, 2.26, 3.7}, "1.00 2.3 4"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%e", {1500.0}, "1.50000000000000E+003"},
        {"%g %g %g", {0.5, 1e20, 100.0}, "0.5 1E+20 100"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d|%-*d|", {4, 7, 3, 8}, "   7|8  |"},
        {"100%%", {}, "100%"},
        {"", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BSFormat(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.expected)) << c.format;
    // Too few arguments, an unknown specifier, a lone '%' and a width with no type all throw
    // EBSConvertError, as does a type that does not match the argument.
    for (const char *bad : {"%d", "%s", "%", "%q", "%5"})
        EXPECT_THROW(BSFormat(QString::fromUtf8(bad), {}), EBSConvertError) << bad;
    EXPECT_THROW(BSFormat(QStringLiteral("%d"), {QStringLiteral("x")}), EBSConvertError);
    EXPECT_THROW(BSFormat(QStringLiteral("%s"), {3}), EBSConvertError);
    EXPECT_EQ(BSFormatArgs(QStringLiteral("%s %d"), QStringLiteral("n"), 3), QStringLiteral("n 3"));

    // Under a German locale %f and %n use a decimal comma and point grouping. The C locale is
    // restored so that later tests do not inherit this locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BSFormat(QStringLiteral("%.2f %n"), {1.5, 1234.5}), QStringLiteral("1,50 1.234,50"));
    QLocale::setDefault(QLocale::c());
}

} // namespace
