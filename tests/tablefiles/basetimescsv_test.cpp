// Reading a user's CSV list of base times: dialects, event names and keys, pools, genders and ages, and
// every kind of problem with its line.
#include "tablefiles/basetimescsv.h"
#include "tablefiles/basetimewords.h"
#include "tablefiles/csvrecords.h"
#include "points/basetimetable.h"

#include "tablefilesfixture.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Joins texts with newlines, so a failed expectation prints every problem or section in full.
std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Uses the English event names, so both table keys such as 100_FR and names such as "100m
// Freestyle" are read. Tests that read keys only call ReadBaseTimesCsvBytes with an empty
// TEventNames instead.
TBaseTimesCsv read(const QByteArray &bytes)
{
    return ReadBaseTimesCsvBytes(bytes, EnglishEventNames());
}

// Prepends a byte order mark to the UTF-16LE encoding, the form the "UTF-16 with byte order mark"
// case below expects the reader to detect.
QByteArray utf16le(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(encoder(text));
}

} // namespace

// Every dialect encodes the same four rows. Each must read with no problem into the same two
// sections, in row order: LC Men 20-24 holding two events, and SC Women without ages. Separator,
// line end, decimal comma, quoting, column order and case, encoding and missing fields must not
// change the result.
TEST(BaseTimesCsv, ReadsEverySpreadsheetDialectToTheSameList)
{
    const QStringList expected = {QStringLiteral("LC Men 20-24: 100_FR 48.30, 50_FR 21.88"),
                                  QStringLiteral("SC Women: 100_FR 1:02.37, 4_100_IM 4:01.96")};
    struct Case {
        const char *dialect;
        QByteArray bytes;
    };
    // In the last case the women rows hold four fields under a six-column header; fewer fields
    // than the header counts as empty trailing fields and is no problem.
    const Case cases[] = {
        {"comma, LF",
         "pool,gender,age_from,age_to,event,time\n50m,men,20,24,100_FR,48.30\n50m,men,20,24,50_FR,21.88\n"
         "25m,women,,,100m Freestyle,1:02.37\n25m,women,,,4 x 100m Medley Relay,4:01.96\n"},
        {"semicolon, CR LF, decimal comma",
         "pool;gender;age_from;age_to;event;time\r\n50m;men;20;24;100_FR;48,30\r\n50m;men;20;24;50_FR;21,88\r\n"
         "25m;women;;;100m Freestyle;1:02,37\r\n25m;women;;;4_100_IM;4:01,96\r\n"},
        {"tab, byte order mark, CR only",
         "\xEF\xBB\xBFpool\tgender\tage_from\tage_to\tevent\ttime\r50m\tmen\t20\t24\t100_FR\t48.30\r"
         "50m\tmen\t20\t24\t50_FR\t21.88\r25m\twomen\t\t\t100m Freestyle\t1:02.37\r25m\twomen\t\t\t4_100_IM\t4:01.96"},
        {"quoted fields, a decimal comma inside quotes, repeated blanks in a name",
         "\"pool\",\"gender\",\"age_from\",\"age_to\",\"event\",\"time\"\n\"50m\",\"men\",\"20\",\"24\",\"100_FR\",\"48,30\"\n"
         "50m,men,20,24,\"50_FR\",\"21,88\"\n\"25m\",\"women\",\"\",\"\",\"100m  Freestyle\",\"1:02.37\"\n"
         "25m,women,,,\"4 x 100m Medley Relay\",4:01.96\n"},
        {"columns in another order and case, pools and genders in other words",
         "EVENT,Time,Pool,GENDER,Age_To,age_from\n100_fr,48.30,LCM,m,24,20\n50_FR,21.88,lc,M,24,20\n"
         "100m freestyle,1:02.37,SCM,f,,\n4_100_im,4:01.96,sc,W,,\n"},
        {"blank rows, rows of separators, trailing empty fields, blanks around values",
         "\n\npool,gender,age_from,age_to,event,time\n\n 50m , men , 20 , 24 , 100_FR , 48.30 \n,,,,,\n"
         "50m,men,20,24,50_FR,21.88,,\n25m,women,,,100m Freestyle,1:02.37\n25m,women,,,4_100_IM,4:01.96\n\n"},
        {"UTF-16 with byte order mark, tab",
         utf16le(QStringLiteral("pool\tgender\tage_from\tage_to\tevent\ttime\r\n50m\tmen\t20\t24\t100_FR\t48.30\r\n"
                                "50m\tmen\t20\t24\t50_FR\t21.88\r\n25m\twomen\t\t\t100m Freestyle\t1:02.37\r\n"
                                "25m\twomen\t\t\t4_100_IM\t4:01.96\r\n"))},
        {"the age columns left out",
         "pool,gender,event,time,age_from,age_to\n50m,men,100_FR,48.30,20,24\n50m,men,50_FR,21.88,20,24\n"
         "25m,women,100m Freestyle,1:02.37\n25m,women,4_100_IM,4:01.96\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialect);
        const TBaseTimesCsv csv = read(c.bytes);
        EXPECT_TRUE(csv.problems.isEmpty()) << joined(ProblemTexts(csv.problems));
        EXPECT_EQ(DescribeList(csv.list), expected) << joined(DescribeList(csv.list));
    }
}

// The doubled quote inside a quoted field reads as one quote, giving 5"0_FR. The name broken over
// a line end still reads as 100m Freestyle, so 100_FR.
TEST(BaseTimesCsv, QuotedFieldsHoldSeparatorsLineEndsAndQuotes)
{
    // A quoted field may run over a line end; the rows after it keep their own line numbers.
    const TBaseTimesCsv csv = read("pool,gender,event,time\n50m,men,\"100m\nFreestyle\",48.30\n"
                                   "50m,men,\"5\"\"0_FR\",21.88\n");
    ASSERT_EQ(ProblemTexts(csv.problems), QStringList{QStringLiteral("line 4: unknown event \"5\"0_FR\"")});
    EXPECT_EQ(DescribeList(csv.list), QStringList{QStringLiteral("LC Men: 100_FR 48.30")});
    // An entry records the line on which its row starts, not where it ends.
    EXPECT_EQ(csv.list.front().entries.front().line, 2);

    const TBaseTimesCsv unclosed = read("pool,gender,event,time\n50m,men,100_FR,48.30\n50m,men,50_FR,\"21.88\n");
    EXPECT_EQ(ProblemTexts(unclosed.problems), QStringList{QStringLiteral("line 3: a quoted field is not closed")});
}

TEST(BaseTimesCsv, EventsAsTableKeysOrTheProgramsNames)
{
    // Keys are taken in any case and returned in upper case. Names are matched with any case and
    // any runs of blanks. For example, "  100M   FREESTYLE " gives 100_FR.
    const TEventNames names = EnglishEventNames();
    struct Case {
        const char *text;
        const char *key; // null: not an event
    };
    // Relay keys in these cases take teams of 4 and 10, and relay names map to the relay's own
    // key.
    const Case cases[] = {
        {"100_FR", "100_FR"},
        {"100_fr", "100_FR"},
        {"4_100_FR", "4_100_FR"},
        {"10_100_fr", "10_100_FR"},
        {"25_BU", "25_BU"},
        {"1650_FR", "1650_FR"},
        {"id_211", "ID_211"},
        {"100m Freestyle", "100_FR"},
        {"  100M   FREESTYLE ", "100_FR"},
        {"400m Individual Medley", "400_IM"},
        // A relay's name is the relay's own line of the table.
        {"4 x 100m Freestyle Relay", "4_100_FR"},
        {"4 x 50m Medley Relay", "4_50_IM"},
        {"10 x 50m Freestyle Relay", "10_50_FR"},
        {"100_FX", nullptr},
        {"0100_FR", nullptr},  // the tables compare keys as texts: 0100_fr never meets 100_fr
        {"1_100_FR", nullptr}, // a team of one is no relay
        {"7_100_FR", nullptr}, // no relay of seven
        {"110_FR", nullptr},   // no such distance
        {"-100_FR", nullptr},
        {"100_FR_X", nullptr},
        {"100m Freestlye", nullptr},
        {"Freestyle", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        // The message after << is built only when the expectation fails, that is when key holds a
        // value, so key-> is reached only then.
        const auto key = names.KeyOf(QString::fromUtf8(c.text));
        if (c.key)
            EXPECT_EQ(key.value_or(QStringLiteral("(none)")), QLatin1String(c.key)) << c.text;
        else
            EXPECT_FALSE(key.has_value()) << c.text << " read as " << key->toStdString();
    }
    // Without names only keys are read.
    EXPECT_FALSE(TEventNames().KeyOf(QStringLiteral("100m Freestyle")).has_value());
    // Even without names a key is read in any case and returned in upper case.
    EXPECT_EQ(TEventNames().KeyOf(QStringLiteral("200_im")).value_or(QString()), QStringLiteral("200_IM"));
}

// Every calculator row's key reads back through ReadEventKey unchanged. Row 1 is 100_FR and row 19
// is 4_100_FR. The row one past the last gives an empty key.
TEST(BaseTimesCsv, EventKeyOfEveryCalculatorRowIsAKey)
{
    for (int row = 0; row < CalcEventCount; ++row)
        EXPECT_EQ(ReadEventKey(EventKeyOfRow(row)).value_or(QString()), EventKeyOfRow(row)) << row;
    EXPECT_EQ(EventKeyOfRow(19), QStringLiteral("4_100_FR"));
    EXPECT_EQ(EventKeyOfRow(1), QStringLiteral("100_FR"));
    EXPECT_TRUE(EventKeyOfRow(CalcEventCount).isEmpty());
}

// Pools come as lengths (25m, 25y, 33m), codes (SCM33, SCY) or any, which becomes XX; gender any
// becomes $. A missing age_from means 0, a missing age_to means 99, and an age_to above 99 becomes
// 99. Ages 0 to 99 give no age part at all.
TEST(BaseTimesCsv, PoolsGendersAndAgesMakeTheSections)
{
    struct Case {
        const char *pool;
        const char *gender;
        const char *from;
        const char *to;
        const char *section;
    };
    const Case cases[] = {
        {"25m", "men", "", "", "SC Men"},
        {"50m", "women", "", "", "LC Women"},
        {"25y", "x", "", "", "SCY Mixed"},
        {"33m", "mixed", "", "", "SC33 Mixed"},
        {"16m", "w", "", "", "SC16 Women"},
        {"SCM33", "m", "", "", "SC33 Men"},
        {"scm16", "f", "", "", "SC16 Women"},
        {"SCY", "men", "", "", "SCY Men"},
        {"any", "men", "", "", "XX Men"},
        {"ANY", "any", "", "", "XX $"},
        {"50m", "men", "20", "24", "LC Men 20-24"},
        {"50m", "men", "", "9", "LC Men 0-9"},
        {"50m", "men", "0", "9", "LC Men 0-9"},
        {"50m", "men", "10", "10", "LC Men 10-10"},
        {"50m", "men", "90", "", "LC Men 90-99"},
        {"50m", "men", "90", "99", "LC Men 90-99"},
        {"50m", "men", "90", "999", "LC Men 90-99"},
        {"50m", "men", "0", "", "LC Men"},
        // 72-99 is the one range that ends at 99; 72 and over is written so that it does not.
        {"50m", "men", "72", "99", "LC Men 72-99"},
        {"50m", "men", "72", "", "LC Men 72-999"},
    };
    for (const Case &c : cases) {
        // Builds a one-row CSV per case with the fixed event 100_FR, so only the section's parts
        // vary.
        const QByteArray csv = QByteArray("pool,gender,age_from,age_to,event,time\n") + c.pool + ',' + c.gender + ','
                               + c.from + ',' + c.to + ",100_FR,1:00.00\n";
        // No names are needed, since the event is already a key.
        const TBaseTimesCsv read = ReadBaseTimesCsvBytes(csv, TEventNames());
        ASSERT_TRUE(read.problems.isEmpty()) << csv.constData() << joined(ProblemTexts(read.problems));
        ASSERT_EQ(read.list.size(), 1u);
        const TBaseTimeGroup &group = read.list.front();
        EXPECT_EQ(group.SectionName(), QLatin1String(c.section)) << csv.constData();
        // The section's name, read back as the tables read it, gives the same pool, gender and ages.
        const TBaseTimeTable section(group.SectionName());
        EXPECT_EQ(section.Course(), group.course) << c.section;
        EXPECT_EQ(section.Gender(), group.gender) << c.section;
        EXPECT_EQ(section.AgeRange()->MinAge(), group.ages.minAge) << c.section;
        EXPECT_EQ(section.AgeRange()->MaxAge(), group.ages.maxAge) << c.section;
    }
}

TEST(BaseTimesCsv, RowsOfOnePoolGenderAndAgeRangeFormOneSectionInOrderOfTheirFirstRow)
{
    const TBaseTimesCsv csv = read("pool,gender,age_from,age_to,event,time,time2\n"
                                   "any,women,0,9,50_FR,44.10,55.00\n"
                                   "25m,men,,,100_FR,1:00.00,\n"
                                   "any,women,,9,100_FR,1:38.00,\n" // 0-9 and -9 are one range
                                   "25m,men,,,100_FR,1:00.00,\n"    // the same time again is no problem
                                   "any,women,10,10,50_FR,40.00,\n"
                                   "25m,men,,99,200_FR,2:10.00,\n"); // up to 99 is every age
    EXPECT_TRUE(csv.problems.isEmpty()) << joined(ProblemTexts(csv.problems));
    EXPECT_EQ(DescribeList(csv.list),
              (QStringList{QStringLiteral("XX Women 0-9: 50_FR 44.10/55.00, 100_FR 1:38.00"),
                           QStringLiteral("SC Men: 100_FR 1:00.00, 200_FR 2:10.00"),
                           QStringLiteral("XX Women 10-10: 50_FR 40.00")}));
}

// A group for any pool or gender counts as a fallback only when it comes after the groups it
// covers. Given before them, the table would match it first, so each hidden group is reported on
// its own first line, naming the earlier group and its line. In the second list 25m any 20-29
// hides 25m women 25-34 because the ages 25-29 overlap.
TEST(BaseTimesCsv, RowsForEveryPoolOrGenderComeAfterTheRowsTheyWouldHide)
{
    // Given after the rows for one pool or gender, rows for every pool or gender answer for the others.
    const TBaseTimesCsv fallback = read("pool,gender,event,time\n50m,men,100_FR,48.30\nany,men,100_FR,50.00\n"
                                        "25m,women,100_FR,55.00\n25m,any,100_FR,49.00\n");
    EXPECT_TRUE(fallback.Usable()) << joined(ProblemTexts(fallback.problems));
    // Given before them, they would hide them.
    const TBaseTimesCsv hiding = read("pool,gender,age_from,age_to,event,time\nany,men,,,100_FR,50.00\n"
                                      "50m,men,,,100_FR,48.30\n25m,any,20,29,100_FR,49.00\n25m,women,25,34,100_FR,55.00\n");
    EXPECT_EQ(ProblemTexts(hiding.problems),
              (QStringList{QStringLiteral("line 3: any pool men (line 2) comes first and holds for ages of 50m men, so the "
                                          "table would not use these rows for them: give the rows of 50m men first"),
                           QStringLiteral("line 5: 25m any gender 20-29 (line 4) comes first and holds for ages of 25m women "
                                          "25-34, so the table would not use these rows for them: give the rows of 25m "
                                          "women 25-34 first")}));
}

// Times are in milliseconds. 1:02.37 is 62 s plus 370 ms, giving 62370, and 1h02:03.45 is 3723 s
// plus 450 ms, giving 3723450. A point or comma may start up to two fraction digits. Seconds after
// minutes need two digits and stay below 60, minutes after hours too, and hours reach 99. Bare
// seconds may pass 59, as 75.10 shows. Outer blanks are trimmed, inner blanks rejected, and zero
// counts as no time.
TEST(BaseTimesCsv, TimesAsWritten)
{
    struct Case {
        const char *text;
        TBSSwTime time; // 0: not a time
    };
    const Case cases[] = {
        {"48.30", 48300},      {"48,3", 48300},      {"48", 48000},        {"9.64", 9640},
        {"1:02.37", 62370},    {"1:02,37", 62370},   {"14:48.88", 888880}, {"75.10", 75100},
        {"1h02:03.45", 3723450}, {"1:02:03.45", 3723450}, {"00:01:02.37", 62370}, {"59:59.99", 3599990},
        {"99h59:59.99", 359999990}, {" 1:02.37 ", 62370},
        {"0.00", 0},    {"0", 0},         {"", 0},          {"NT", 0},        {"1:2.37", 0},
        {"1:60.00", 0}, {"1h60:00.00", 0}, {"48.305", 0},   {"48.", 0},       {".30", 0},
        {"1.02.37", 0}, {"1 :02.37", 0},  {"-48.30", 0},    {"100h00:00.00", 0}, {"48.30s", 0},
        {"4 8.30", 0},  {"1:02;37", 0},
    };
    for (const Case &c : cases) {
        const auto time = ReadWrittenTime(QString::fromUtf8(c.text));
        // As above, *time is dereferenced only when the expectation fails, so only when a value is
        // present.
        if (c.time > 0)
            EXPECT_EQ(time.value_or(-1), c.time) << c.text;
        else
            EXPECT_FALSE(time.has_value()) << c.text << " read as " << *time;
    }
}

TEST(BaseTimesCsv, EveryProblemWithItsLine)
{
    const TBaseTimesCsv csv = read("pool,gender,age_from,age_to,event,time,time2\n"
                                   "50m,men,20,24,100_FR,58.30,\n"          // 2
                                   "50m,men,20,24,100_FX,58.30,\n"          // 3
                                   "50m,men,20,24,200_FR,2:0x.00,\n"        // 4
                                   "40m,men,20,24,200_FR,2:05.00,\n"        // 5
                                   "50m,q,20,24,200_FR,2:05.00,\n"          // 6
                                   "50m,men,30,25,200_FR,2:05.00,\n"        // 7
                                   "50m,men,20,24,100_FR,58.40,\n"          // 8
                                   "50m,men,20,24,100_FR,58.30,\n"          // 9: the same again
                                   "50m,men,22,29,50_FR,26.00,\n"           // 10
                                   "50m,men,20,24,50_FR,,\n"                // 11
                                   "50m,men,20,24,50_BA,30.00,29.00\n"      // 12
                                   "50m,men,20,24,50_BR,30.00,3O.00\n"      // 13
                                   ",,20,24,50_BU,,\n"                      // 14
                                   "50m,men,x,,50_BU,30.00,\n"              // 15
                                   "50m,men,,0,50_BU,30.00,\n"              // 16
                                   "50m,men,20,24,50_BU,30.00,,extra\n"     // 17
                                   "50m,women,,,100m Freestyle,1:05.00,\n"  // 18
                                   "50m,women,,,100_FR,1:05.10,\n"          // 19
                                   "25m,women,10,12,100_FR,1:05.00,\n"      // 20
                                   "25m,women,,,100_FR,1:05.00,\n");        // 21
    EXPECT_EQ(ProblemTexts(csv.problems),
              (QStringList{
                  QStringLiteral("line 3: unknown event \"100_FX\""),
                  QStringLiteral("line 4: bad time \"2:0x.00\""),
                  QStringLiteral("line 5: unknown pool \"40m\""),
                  QStringLiteral("line 6: unknown gender \"q\""),
                  QStringLiteral("line 7: age_from 30 is above age_to 25"),
                  QStringLiteral("line 8: 100_FR of 50m men 20-24 is given twice with different times (first on line 2)"),
                  QStringLiteral("line 10: the ages of 50m men 22-29 overlap those of 50m men 20-24 (line 2)"),
                  QStringLiteral("line 11: no time"),
                  QStringLiteral("line 12: time2 29.00 is not slower than time 30.00"),
                  QStringLiteral("line 13: bad time2 \"3O.00\""),
                  QStringLiteral("line 14: no pool"),
                  QStringLiteral("line 14: no gender"),
                  QStringLiteral("line 14: no time"),
                  QStringLiteral("line 15: bad age_from \"x\""),
                  QStringLiteral("line 16: bad age_to \"0\""),
                  QStringLiteral("line 17: 8 fields, the header row has 7"),
                  QStringLiteral("line 19: 100_FR of 50m women is given twice with different times (first on line 18)"),
                  QStringLiteral("line 21: the ages of 25m women overlap those of 25m women 10-12 (line 20)"),
              }));
    EXPECT_FALSE(csv.Usable());
}

// Required columns are pool, gender, event and time; the age and time2 columns may be absent.
// Column names compare without case, so TIME repeats time; Pool is known, the German names are
// not. Unknown columns are listed first, then each missing one. When the header has problems, no
// row problems follow, as the pool,gender,event case shows.
TEST(BaseTimesCsv, HeaderProblems)
{
    struct Case {
        QByteArray csv;
        QStringList problems;
    };
    const Case cases[] = {
        {"", {QStringLiteral("the file holds no header row and no base times")}},
        {"\r\n,,,\r\n", {QStringLiteral("the file holds no header row and no base times")}},
        {"pool,gender,event,time\n", {QStringLiteral("the file holds no base times")}},
        {"pool,gender,event\n50m,men,100_FR\n", {QStringLiteral("line 1: the header row has no column \"time\"")}},
        {"Pool;Geschlecht;Strecke;Zeit\n",
         {QStringLiteral("line 1: unknown column \"Geschlecht\""), QStringLiteral("line 1: unknown column \"Strecke\""),
          QStringLiteral("line 1: unknown column \"Zeit\""), QStringLiteral("line 1: the header row has no column \"gender\""),
          QStringLiteral("line 1: the header row has no column \"event\""),
          QStringLiteral("line 1: the header row has no column \"time\"")}},
        // A misspelt optional column would drop its values without a word.
        {"pool,gender,event,time,tiem2\n50m,men,100_FR,48.30,50.00\n", {QStringLiteral("line 1: unknown column \"tiem2\"")}},
        {"pool,gender,event,time,TIME\n50m,men,100_FR,48.30,48.30\n", {QStringLiteral("line 1: column \"time\" appears twice")}},
    };
    for (const Case &c : cases) {
        const TBaseTimesCsv csv = read(c.csv);
        EXPECT_EQ(ProblemTexts(csv.problems), c.problems) << c.csv.constData();
    }
}

// The separator comes from the first non-blank line only: the semicolons of the header win over
// the commas of the next line. A single column or empty text falls back to a comma.
TEST(BaseTimesCsv, SeparatorFromTheHeaderLine)
{
    struct Case {
        const char *text;
        char separator;
    };
    const Case cases[] = {
        {"pool,gender,event,time\n", ','},
        {"pool;gender;event;time\n1,2;3,4;5,6\n", ';'},
        {"pool\tgender\tevent\ttime\n", '\t'},
        {"\n\npool;gender;event;time", ';'},
        {"\"a,b\";\"c,d\";e\n", ';'}, // separators inside quotes do not count
        {"pool\n", ','},
        {"", ','},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CsvSeparator(QString::fromUtf8(c.text)), QLatin1Char(c.separator)) << c.text;
}
