// Files made to hurt a reader: each is refused, and reading it does not take much memory.
#include "../testfile.h"
#include "lenexfixtures.h"
#include "peakmemory.h"
#include "results/lenexfile.h"
#include "testzip.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one refusal may add to the process's peak memory: far below what any of the files would expand to.
constexpr int64_t kMemoryBound = 64 * 1024 * 1024;

// One file that must be refused, and a part of the refusal message, matched without regard to
// case.
struct HostileCase {
    const char *name;
    QByteArray bytes;
    const char *messagePart;
};

class HostileFile : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileFile, IsRefusedWithBoundedMemory)
{
    const HostileCase &c = GetParam();
    // Every case goes to disk and through ReadLenexFile, which tells zip from XML by content, so
    // the XML cases can share the .lxf name.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hostile.lxf"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, c.bytes));

    // The measurement brackets the read alone, so building the case and writing the file above do
    // not count toward the bound.
    const int64_t before = PeakResidentBytes();
    RecordingVisitor visitor;
    TLenexError error;
    const bool ok = ReadLenexFile(path, visitor, &error);
    const int64_t growth = PeakResidentBytes() - before;

    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.message.contains(QLatin1String(c.messagePart), Qt::CaseInsensitive))
        << error.Text().toStdString();
    EXPECT_LT(growth, kMemoryBound);
    // Nothing read from outside the file reaches the results.
    EXPECT_FALSE(visitor.calls.join(QLatin1Char('\n')).contains(QLatin1String("root:")));
}

// Ten entities, each naming the one before ten times, so &lol9; would expand to 10^9 copies of
// "lol". The expected message shows the reader refuses the declarations instead of expanding them.
QByteArray laughs()
{
    QByteArray dtd = "<!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i)
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"" + QByteArray("&lol" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE LENEX [\n" + dtd
           + "]>\n<LENEX><MEETS><MEET name=\"&lol9;\"/></MEETS></LENEX>\n";
}

// The same growth through parameter entities, which expand inside the DTD itself. %p9; is used
// there, so the refusal has to come while the DTD is read; the message only needs a '%'.
QByteArray parameterLaughs()
{
    QByteArray dtd = "<!ENTITY % p0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i)
        dtd += "<!ENTITY % p" + QByteArray::number(i) + " \"" + QByteArray("%p" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE LENEX [\n" + dtd + "%p9;\n]>\n<LENEX/>\n";
}

// One entity of ten thousand characters, named a hundred thousand times: a billion characters.
QByteArray quadratic()
{
    // Only one entity is declared and none nests another, so a check on nesting depth alone would
    // let this through. The expected message shows that declaring any entity is enough for a
    // refusal.
    return "<!DOCTYPE LENEX [<!ENTITY big \"" + QByteArray(10000, 'x') + "\">]>\n<LENEX><MEETS><MEET name=\""
           + QByteArray("&big;").repeated(100000) + "\"/></MEETS></LENEX>";
}

// The entity names an outside file and is used both in an attribute and in element text, so
// neither path may pull the file in.
const QByteArray kExternalEntity =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE LENEX [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n"
    "<LENEX><MEETS><MEET name=\"&xxe;\">&xxe;</MEET></MEETS></LENEX>";
// The DTD itself lies outside the file, and &ext; is declared nowhere in the document, so the
// refusal must name that entity.
const QByteArray kExternalDtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE LENEX SYSTEM \"file:///etc/passwd\">\n"
                                "<LENEX><MEETS><MEET name=\"x\">&ext;</MEET></MEETS></LENEX>";

// Wraps a value as the only meet's name, the first field of the recorded meet line.
QByteArray lenexWith(const QByteArray &name)
{
    return "<LENEX><MEETS><MEET name=\"" + name + "\"/></MEETS></LENEX>";
}

INSTANTIATE_TEST_SUITE_P(
    Xml, HostileFile,
    testing::Values(HostileCase{"BillionLaughs", laughs(), "declares entities"},
                    HostileCase{"ParameterLaughs", parameterLaughs(), "%"},
                    HostileCase{"QuadraticBlowup", quadratic(), "declares entities"},
                    HostileCase{"ExternalEntity", kExternalEntity, "declares entities"},
                    HostileCase{"ExternalDtdEntity", kExternalDtd, "ext"}),
    [](const testing::TestParamInfo<HostileCase> &info) { return info.param.name; });

QByteArray meetEntryName()
{
    return QByteArrayLiteral("meet.lef");
}

// A well-formed entry, so that a bad neighbour or a cut archive is the only fault in the case.
TestZipEntry goodEntry()
{
    return DeflatedEntry(meetEntryName(), LenexFixture("meet.lef"));
}

constexpr uint32_t kThreeGiB = 3072; // in MiB

// The three-GiB entry is refused by its stated size. The same entry stating 4096 must fail while
// unpacking, once it passes that size. The 200 MiB run must get past the size check and fail as
// one piece that is too long. An unsafe name is refused even beside a good .lef, so every entry's
// name is checked, not only the chosen one. CutOffArchive keeps only the first 200 bytes, and
// CutOffXmlInside is a sound zip whose XML stops after 1500 bytes.
INSTANTIATE_TEST_SUITE_P(
    Zip, HostileFile,
    testing::Values(
        HostileCase{"GigabytesOfBlanks", BuildZip({BlanksEntry(meetEntryName(), kThreeGiB)}), "more than"},
        HostileCase{"GigabytesOfBlanksStatedSmall", BuildZip({BlanksEntry(meetEntryName(), kThreeGiB, 4096)}), "does not unpack"},
        HostileCase{"BlanksBelowTheSizeLimit", BuildZip({BlanksEntry(meetEntryName(), 200)}), "longer than"},
        HostileCase{"ClimbingName", BuildZip({DeflatedEntry("../x", LenexFixture("meet.lef"))}), "unsafe name"},
        HostileCase{"ClimbingNameBesideTheFile", BuildZip({goodEntry(), DeflatedEntry("a/../../x", "x")}),
                    "unsafe name 'a/../../x'"},
        HostileCase{"AbsoluteName", BuildZip({DeflatedEntry("/tmp/x.lef", "<LENEX/>")}), "unsafe name"},
        HostileCase{"BackslashName", BuildZip({DeflatedEntry("..\\x.lef", "<LENEX/>")}), "unsafe name"},
        HostileCase{"DriveName", BuildZip({DeflatedEntry("C:x.lef", "<LENEX/>")}), "unsafe name"},
        HostileCase{"NoResultFile", BuildZip({DeflatedEntry("a.txt", "a"), DeflatedEntry("b.txt", "b")}), "no .lef"},
        HostileCase{"CutOffArchive", BuildZip({goodEntry()}).left(200), "not a readable zip"},
        HostileCase{"CutOffXmlInside", BuildZip({DeflatedEntry(meetEntryName(), LenexFixture("meet.lef").left(1500))}),
                    "premature end"}),
    [](const testing::TestParamInfo<HostileCase> &info) { return info.param.name; });

// The file is before, then 64 MiB of filler, then after; the filler makes one piece of XML far
// longer than a token may be.
struct LongPieceCase {
    const char *name;
    QByteArray before;
    char filler;
    QByteArray after;
};

class LongPiece : public testing::TestWithParam<LongPieceCase>
{
};

// 64 MiB of one character inside a plain file, written in blocks so the test itself holds little.
TEST_P(LongPiece, IsRefusedWithoutHoldingItWhole)
{
    const LongPieceCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.lef"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One 1 MiB block is written 64 times, so the test holds 1 MiB rather than 64.
        const QByteArray block(1 << 20, c.filler);
        ASSERT_EQ(file.write(c.before), c.before.size());
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(file.write(block), block.size());
        ASSERT_EQ(file.write(c.after), c.after.size());
    }
    // The measurement starts after the file is closed, so only the reader's own memory counts.
    const int64_t before = PeakResidentBytes();
    RecordingVisitor visitor;
    TLenexError error;
    EXPECT_FALSE(ReadLenexFile(path, visitor, &error));
    EXPECT_LT(PeakResidentBytes() - before, kMemoryBound);
    EXPECT_TRUE(error.message.contains(QLatin1String("longer than"))) << error.Text().toStdString();
    EXPECT_EQ(error.line, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, LongPiece,
    testing::Values(LongPieceCase{"BlanksInAnElement", "<LENEX><MEETS><MEET name=\"x\">", ' ', "</MEET></MEETS></LENEX>"},
                    LongPieceCase{"BlanksInAnAttribute", "<LENEX><MEETS><MEET name=\"", ' ', "\"/></MEETS></LENEX>"},
                    LongPieceCase{"LongName", "<LENEX><MEETS><MEET name=\"", 'x', "\"/></MEETS></LENEX>"},
                    LongPieceCase{"LongComment", "<LENEX><!--", 'x', "--></LENEX>"},
                    LongPieceCase{"BlanksBeforeTheRoot", "", ' ', "<LENEX/>"}),
    [](const testing::TestParamInfo<LongPieceCase> &info) { return info.param.name; });

// Many short pieces must pass under a small limit even when the whole file is several times
// larger, while one piece over the limit fails.
TEST(LenexReaderSafety, TheLimitCountsOnePieceNotTheWholeFile)
{
    TLenexLimits limits;
    limits.maxTokenBytes = 16 * 1024;
    QByteArray clubs;
    for (int i = 0; i < 2000; ++i)
        clubs += "<CLUB name=\"Club " + QByteArray::number(i) + "\" code=\"C\"/>\n";
    const QByteArray many = "<LENEX><MEETS><MEET><CLUBS>\n" + clubs + "</CLUBS></MEET></MEETS></LENEX>";
    // With the file over four times the 16384-byte limit, a successful read shows the limit
    // applies to each piece, not to the whole.
    ASSERT_GT(many.size(), 4 * limits.maxTokenBytes);
    RecordingVisitor visitor;
    TLenexError error;
    EXPECT_TRUE(ReadLenexBytes(many, visitor, &error, limits)) << error.Text().toStdString();
    // One meet line, 2000 club lines and "end".
    EXPECT_EQ(visitor.calls.size(), 2002);

    const QByteArray longName = "<LENEX><MEETS><MEET name=\"" + QByteArray(40 * 1024, 'x') + "\"/></MEETS></LENEX>";
    // The visitor is reused here; only the refusal and its message matter, and the message must
    // quote the limit, 16384.
    EXPECT_FALSE(ReadLenexBytes(longName, visitor, &error, limits));
    EXPECT_TRUE(error.message.contains(QLatin1String("16384"))) << error.Text().toStdString();
}

TEST(LenexReaderSafety, TakesADocumentTypeThatDeclaresNoEntities)
{
    // A DOCTYPE with no internal subset is accepted, since only declarations are refused.
    // Predefined and character references still resolve, turning &amp; and &#321; into "A & B Ł".
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE LENEX>\n" + lenexWith("A &amp; B &#321;");
    RecordingVisitor visitor;
    TLenexError error;
    ASSERT_TRUE(ReadLenexBytes(xml, visitor, &error)) << error.Text().toStdString();
    // The four empty fields are city, course, age date and age-date type, none of which the file
    // gives.
    EXPECT_EQ(visitor.calls.value(0), QStringLiteral("meet|A & B Ł||||"));
}

} // namespace
