/*
 * Tests ReadLenexXml through RecordingVisitor lines. They fix the order and content of the
 * callbacks for the meet.lef fixture and for reading from a device. They also cover age dates and
 * several meets, and elements found in the wrong places. Each refusal is checked for its line, its
 * column, part of its message, and the "line L, column C: " prefix of Text().
 */
#include "lenexfixtures.h"
#include "results/lenexfile.h"
#include "results/lenexreader.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Both outputs are optional. With no error pointer the reader still gets a local one to fill, so
// it is never handed null.
QStringList readCalls(const QByteArray &xml, TLenexError *error = nullptr, bool *ok = nullptr)
{
    RecordingVisitor visitor;
    TLenexError ignored;
    const bool read = ReadLenexXml(xml, visitor, error ? error : &ignored);
    if (ok)
        *ok = read;
    return visitor.calls;
}

TEST(LenexReader, HandsOverTheMeetInFileOrderWithNamesAsWritten)
{
    bool ok = false;
    const QStringList calls = readCalls(LenexFixture("meet.lef"), nullptr, &ok);
    ASSERT_TRUE(ok);
    // Sessions are numbered from 0 in file order, and each event carries the index of its session.
    // A session with no course stays empty rather than taking the meet's. Entities in names are
    // resolved as written, as in "Spring Meet & Masters".
    const QStringList expected = {
        QStringLiteral("meet|Spring Meet & Masters|Kraków|LCM||"),
        QStringLiteral("session|0|1|2025-03-15|"),
        QStringLiteral("event|101|1|M|100|1|FREE|0"),
        QStringLiteral("event|102|2|F|200|1|BREAST|0"),
        QStringLiteral("event|103|3|X|100|4|MEDLEY|0"),
        QStringLiteral("session|1|2|2025-03-16|SCM"),
        QStringLiteral("event|201|4|F|50|1|FLY|1"),
        QStringLiteral("event|202|5|M|50|4|FREE|1"),
        QStringLiteral("event|203|6||100|1|MEDLEY|1"),
        QStringLiteral("session|2|3|2025-03-16|SCM20"),
        QStringLiteral("event|301|7|F|100|1|BACK|2"),
        QStringLiteral("club|SC Łódź|LODZ"),
        QStringLiteral("athlete|1|Kowalski|Łukasz|M|2008-05-20"),
        QStringLiteral("result|1001|101|52340||785"),
        QStringLiteral("result|1002|203|58100||641"),
        QStringLiteral("athlete|2|Nowak|Zofia|F|2010-11-02"),
        QStringLiteral("result|1003|102|165670||571"),
        QStringLiteral("result|1004|201|31200|DSQ|-"),
        QStringLiteral("result|1005|301|70000||-"),
        QStringLiteral("result|1006|203|69990||-"),
        QStringLiteral("relay|1||M"),
        QStringLiteral("relayresult|2001|202|100120||720"),
        QStringLiteral("relay|2|Łódź Mixed|X"),
        QStringLiteral("relayresult|2002|103|260500||-"),
        QStringLiteral("club|Swim & Fun <Berlin>|SFB"),
        QStringLiteral("athlete|3|Schröder|Jörg|M|1990-03-16"),
        QStringLiteral("result|1007|101|2147483647||-"),
        QStringLiteral("result|1008|203|62370||-"),
        QStringLiteral("result|1009|101|2147483647|DNS|-"),
        QStringLiteral("athlete|4|Größ|Anna-Lena|F|2011-03-16"),
        QStringLiteral("result|1010|201|33450||512"),
        QStringLiteral("club|Klub \"Delfin\", Kraków|DEL"),
        QStringLiteral("athlete|5|O'Brien <Jr.>|Zoë|F|2009-12-31"),
        QStringLiteral("result|1011|102|181000|DNF|-"),
        QStringLiteral("result|1012|102|179990|EXH|-"),
        QStringLiteral("end"),
    };
    // Comparing the whole list makes an extra, missing or reordered call fail.
    EXPECT_EQ(calls, expected);
}

TEST(LenexReader, ReadsFromADeviceAsFromBytes)
{
    QByteArray bytes = LenexFixture("meet.lef");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    RecordingVisitor visitor;
    TLenexError error;
    ASSERT_TRUE(ReadLenexXml(buffer, visitor, &error)) << error.Text().toStdString();
    // The device read is compared with the byte read, so both ways into the reader must give
    // identical calls.
    EXPECT_EQ(visitor.calls, readCalls(bytes));
}

TEST(LenexReader, TakesTheAgeDateAndAnnouncesTheMeetBeforeItsSessions)
{
    const QStringList calls = readCalls(
        "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\" course=\"SCM\">"
        "<AGEDATE value=\"2025-12-31\" type=\"YEAR\"/><SESSIONS/><CLUBS/></MEET>"
        "<MEET name=\"Second\"><CLUBS><CLUB name=\"C\"/></CLUBS></MEET></MEETS></LENEX>");
    // The meet line comes before SESSIONS is read, and each MEET ends with its own "end", so the
    // second meet starts again with empty fields.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("meet|M||SCM|2025-12-31|YEAR"), QStringLiteral("end"),
                                  QStringLiteral("meet|Second||||"), QStringLiteral("club|C|"),
                                  QStringLiteral("end")}));
}

TEST(LenexReader, PassesOverElementsOutOfTheirPlaces)
{
    // An athlete straight under the meet, a result under a club and a meet outside MEETS are none of the
    // meet's swims.
    const QStringList calls = readCalls(
        "<LENEX><MEET name=\"Outside\"/><MEETS><MEET name=\"M\"><ATHLETE lastname=\"Stray\"/>"
        "<CLUBS><CLUB name=\"C\"><RESULT resultid=\"1\"/><ATHLETES><ATHLETE athleteid=\"7\" lastname=\"A\">"
        "<RESULTS><RESULT resultid=\"2\" eventid=\"1\" swimtime=\"00:00:30.00\"><RESULT resultid=\"3\"/></RESULT>"
        "</RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>");
    // The RESULT nested inside result 2 is passed over too, while the outer result is still
    // reported.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("meet|M||||"), QStringLiteral("club|C|"),
                                  QStringLiteral("athlete|7|A|||"), QStringLiteral("result|2|1|30000||-"),
                                  QStringLiteral("end")}));
}

struct RefusalCase {
    const char *name;
    QByteArray xml;
    qint64 line;
    qint64 column;
    const char *messagePart;
};

class LenexReaderRefuses : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(LenexReaderRefuses, WithThePlaceOfTheFault)
{
    const RefusalCase &c = GetParam();
    TLenexError error;
    bool ok = true;
    readCalls(c.xml, &error, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.line, c.line) << error.Text().toStdString();
    EXPECT_EQ(error.column, c.column) << error.Text().toStdString();
    EXPECT_TRUE(error.message.contains(QLatin1String(c.messagePart), Qt::CaseInsensitive))
        << error.Text().toStdString();
    // Text() must begin with the place, so the message alone tells the user where the fault is.
    EXPECT_TRUE(error.Text().startsWith(QStringLiteral("line %1, column %2: ").arg(c.line).arg(c.column)))
        << error.Text().toStdString();
}

QByteArray cutOff()
{
    const QByteArray whole = LenexFixture("meet.lef");
    // The cut falls 30 bytes into athlete 2's start tag, so the reader meets the end of input in
    // the middle of a tag, at 56,42 in the fixture.
    return whole.left(whole.indexOf("<ATHLETE athleteid=\"2\"") + 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LenexReaderRefuses,
    testing::Values(
        RefusalCase{"CutOff", cutOff(), 56, 42, "premature end"},
        RefusalCase{"WrongEndTag", "<LENEX>\n<MEETS>\n</LENEX>", 3, 8, "mismatch"},
        RefusalCase{"NotLenex", "<?xml version=\"1.0\"?>\n<RESULTS/>", 2, 10, "not a LENEX file"},
        RefusalCase{"LessThanInAttribute", "<LENEX>\n  <MEETS><MEET name=\"a<b\"/></MEETS></LENEX>", 2, 23, ""},
        RefusalCase{"TextOnly", "just text", 1, 1, ""},
        RefusalCase{"Empty", "", 1, 1, ""},
        RefusalCase{"TwoRoots", "<LENEX/>\n<LENEX/>", 2, 8, "extra content"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

TEST(LenexReader, RefusesTextThatIsNotUtf8)
{
    TLenexError error;
    bool ok = true;
    // \xc3 starts a two-byte UTF-8 sequence, but \x28 is not a continuation byte, so the name is
    // not valid UTF-8; only a line of at least 1 is required.
    readCalls("<LENEX>\n<MEETS><MEET name=\"\xc3\x28\"/></MEETS></LENEX>", &error, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.message.contains(QLatin1String("encoded"))) << error.Text().toStdString();
    EXPECT_GE(error.line, 1);
}

} // namespace
