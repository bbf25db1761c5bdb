/*
 * Scores the test meet file under one or more point tables through `ScoreFile` and
 * `ScoreResultFile`, and checks the outcome against the table objects asked directly with the same
 * values. Each swim comes back as a `TScoredResult` in file order. It carries its event, session,
 * swimmer, status and one optional points value per requested table, in the order the tables were
 * given. The checks cover the age rules and the meet's age date, files whose results come before
 * their events, unreadable times, missing events or courses, and files that cannot be read. They
 * also cover opening tables from the repository or from table files, making table labels unique,
 * and how events are named and keyed.
 */
#include "../report/qstringprint.h"
#include "../testfile.h"
#include "points/controller.h"
#include "results/resultevent.h"
#include "scoringfixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kFina = 3000;      // built in: SC and LC, relay base times
constexpr int32_t kRudolph = 1125;   // table file: LC only, one age group per year up to 18
constexpr int32_t kWorld = 3026;     // table file: SC and LC, no relay base times

// What the model is asked for one swim: the values a coach would type into the calculator.
struct SwimCase {
    const char *resultId;
    TBSSwCourse course;
    int distance;
    TBSSwStroke stroke;
    int relayCount;
    TBSSwGender gender;
    // A relay has no age, so 99 is the value the table is asked with and what the row's missing
    // age is compared as.
    int age; // the age the table is asked with; 99 for relays
    TBSSwTime time;
};

// Every swim of the test meet that earns points: course from the session or the meet, gender from the
// event or the swimmer, age by year of the session.
const SwimCase kScoredSwims[] = {
    {"1001", bsscLC, 100, bssFR, 1, bssgMen, 17, 52340},     // LCM from the meet
    {"1002", bsscSC, 100, bssIM, 1, bssgMen, 17, 58100},     // SCM from the session, gender from the athlete
    {"1003", bsscLC, 200, bssBR, 1, bssgWomen, 15, 165670},
    {"1006", bsscSC, 100, bssIM, 1, bssgWomen, 15, 69990},
    {"2001", bsscSC, 50, bssFR, 4, bssgMen, 99, 100120},     // relay key 4_50_FR
    {"2002", bsscLC, 100, bssIM, 4, bssgMixed, 99, 260500},  // relay key 4_100_IM
    {"1008", bsscSC, 100, bssIM, 1, bssgMen, 35, 62370},
    {"1010", bsscSC, 50, bssBU, 1, bssgWomen, 14, 33450},
};

class ScoredSwim : public testing::TestWithParam<SwimCase>
{
};

TEST_P(ScoredSwim, EarnsWhatTheTableGivesForItsValues)
{
    const SwimCase &c = GetParam();
    // All three tables in one run: the row's points columns follow this order, which the loop
    // below relies on.
    const auto results = ScoreFile(LenexFixturePath("meet.lef"), {kFina, kRudolph, kWorld});
    const TScoredResult *row = FindResult(results, QString::fromLatin1(c.resultId));
    ASSERT_TRUE(row);
    // One points column per requested table, whether or not that table scored the swim.
    ASSERT_EQ(row->points.size(), 3u);
    // FINA 2004 has a base time for every swim of the meet.
    EXPECT_GT(row->points[0].value_or(0), 0);
    const auto style = NewSwimStyle(c.distance, c.stroke, c.relayCount);
    int column = 0;
    for (const int32_t id : {kFina, kRudolph, kWorld}) {
        const BSRef<IBSSwPoints> table = Controller().GetPointTable(id);
        ASSERT_EQ(table->Name().isEmpty(), false) << id;
        // The course is state on the shared table object, so it must be set before each
        // `PointsForTime` or the previous swim's course would be used.
        table->SetCourse(c.course);
        ASSERT_TRUE(row->points[size_t(column)].has_value()) << id;
        // The scorer must ask each table exactly what a coach would type into the calculator: the
        // same style, course, gender, age and time.
        EXPECT_EQ(*row->points[size_t(column)], table->PointsForTime(*style, c.gender, c.age, c.time))
            << "table " << id << ", key " << EventKey(*style).toStdString();
        ++column;
    }
    EXPECT_EQ(row->time, c.time);
    EXPECT_EQ(row->gender, c.gender);
    // A relay row has no age, so `value_or(99)` maps it to the 99 the relay cases expect.
    EXPECT_EQ(row->age.value_or(99), c.age);
}

INSTANTIATE_TEST_SUITE_P(TestMeet, ScoredSwim, testing::ValuesIn(kScoredSwims),
                         [](const testing::TestParamInfo<SwimCase> &info) {
                             return std::string("Result") + info.param.resultId;
                         });

TEST(ResultScoring, FinaPointsOfTheTestMeetWorkedOutByHand)
{
    // 1000 x (base / time)^3 with the FINA 2004 base times.
    const auto results = ScoreFile(LenexFixturePath("meet.lef"), {kFina});
    const struct {
        const char *resultId;
        int points;
    } expected[] = {
        {"1001", 786}, // 100 FR, LC men 48.30
        {"1002", 772}, // 100 IM, SC men 53.31
        {"2001", 627}, // 4 x 50 FR, SC men 1:25.69
        {"2002", 565}, // 4 x 100 IM, mixed as men, LC men 3:35.36
    };
    // For 1001 the ratio 48.30 / 52.34 is about 0.9228, whose cube times 1000 is about 785.9,
    // given as 786. The relay 2001 has 85.69 / 100.12 cubed, about 627.
    for (const auto &e : expected) {
        const TScoredResult *row = FindResult(results, QString::fromLatin1(e.resultId));
        ASSERT_TRUE(row) << e.resultId;
        EXPECT_EQ(row->points.at(0).value_or(-1), e.points) << e.resultId;
    }
}

TEST(ResultScoring, ARelayIsNeverScoredAgainstAnIndividualBaseTime)
{
    const auto results = ScoreFile(LenexFixturePath("meet.lef"), {kFina, kWorld});
    const TScoredResult *relay = FindResult(results, QStringLiteral("2001")); // 4 x 50 FR men, SCM, 1:40.12
    ASSERT_TRUE(relay);
    EXPECT_TRUE(relay->relay);
    const auto individual = NewSwimStyle(200, bssFR, 1);
    // FINA: the individual 200 FR (1:43.28) would give 1098 points, the relay's own base time gives 627.
    const BSRef<IBSSwPoints> fina = Controller().GetPointTable(kFina);
    // Course first, since points depend on it and the table object keeps the course.
    fina->SetCourse(bsscSC);
    // 103.28 / 100.12 cubed times 1000 is about 1098, far above the relay's own 627, which shows
    // the relay is not keyed as an individual 200.
    EXPECT_EQ(fina->PointsForTime(*individual, bssgMen, 99, 100120), 1098);
    EXPECT_EQ(relay->points.at(0), 627);
    // World Aquatics has no relay base times: no points, though it has a 200 FR.
    const BSRef<IBSSwPoints> world = Controller().GetPointTable(kWorld);
    world->SetCourse(bsscSC);
    EXPECT_GT(world->PointsForTime(*individual, bssgMen, 99, 100120), 0);
    // A table without relay base times gives 0 rather than no value, since the swim itself is
    // scorable.
    EXPECT_EQ(relay->points.at(1), 0);
}

struct UnscoredCase {
    const char *resultId;
    const char *status;
    const char *timeText;
};

class UnscoredSwim : public testing::TestWithParam<UnscoredCase>
{
};

TEST_P(UnscoredSwim, KeepsItsStatusAndGetsNoPoints)
{
    const UnscoredCase &c = GetParam();
    const auto results = ScoreFile(LenexFixturePath("meet.lef"), {kFina, kRudolph});
    const TScoredResult *row = FindResult(results, QString::fromLatin1(c.resultId));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, QString::fromLatin1(c.status));
    EXPECT_EQ(row->timeText, QString::fromLatin1(c.timeText));
    // One nullopt per table: an unscored swim gets no value at all, not 0, so writers leave the
    // cells empty.
    EXPECT_EQ(row->points, (std::vector<std::optional<int32_t>>{std::nullopt, std::nullopt}));
}

INSTANTIATE_TEST_SUITE_P(TestMeet, UnscoredSwim,
                         testing::Values(UnscoredCase{"1004", "DSQ", "31.20"},
                                         UnscoredCase{"1005", "course SCM20", "1:10.00"},
                                         UnscoredCase{"1007", "", "NT"}, UnscoredCase{"1009", "DNS", ""},
                                         UnscoredCase{"1011", "DNF", "3:01.00"},
                                         UnscoredCase{"1012", "EXH", "2:59.99"}),
                         [](const testing::TestParamInfo<UnscoredCase> &info) {
                             return std::string("Result") + info.param.resultId;
                         });

TEST(ResultScoring, EverySwimInFileOrderWithItsEventSessionAndSwimmer)
{
    const auto results = ScoreFile(LenexFixturePath("meet.lef"), {kFina});
    QStringList rows;
    // `birthYear` is missing for relays, so it is printed as 0, and file points print as empty
    // when the file gives none.
    for (const TScoredResult &r : results)
        rows << QStringList{r.resultId, r.sessionDate.toString(Qt::ISODate), r.eventNumber, r.eventName, r.course,
                            r.lastName, r.firstName, QString::number(r.birthYear.value_or(0)), r.club, r.clubCode,
                            r.filePoints ? QString::number(*r.filePoints) : QString()}
                    .join(QLatin1Char('|'));
    // A club's athletes come first, each with their results in file order, then the club's relays;
    // a relay has no first name or birth year.
    const QStringList expected = {
        QStringLiteral("1001|2025-03-15|1|100m Freestyle|LCM|Kowalski|Łukasz|2008|SC Łódź|LODZ|785"),
        QStringLiteral("1002|2025-03-16|6|100m Individual Medley|SCM|Kowalski|Łukasz|2008|SC Łódź|LODZ|641"),
        QStringLiteral("1003|2025-03-15|2|200m Breaststroke|LCM|Nowak|Zofia|2010|SC Łódź|LODZ|571"),
        QStringLiteral("1004|2025-03-16|4|50m Butterfly|SCM|Nowak|Zofia|2010|SC Łódź|LODZ|"),
        QStringLiteral("1005|2025-03-16|7|100m Backstroke|SCM20|Nowak|Zofia|2010|SC Łódź|LODZ|"),
        QStringLiteral("1006|2025-03-16|6|100m Individual Medley|SCM|Nowak|Zofia|2010|SC Łódź|LODZ|"),
        QStringLiteral("2001|2025-03-16|5|4 x 50m Freestyle Relay|SCM|||0|SC Łódź|LODZ|720"),
        QStringLiteral("2002|2025-03-15|3|4 x 100m Medley Relay|LCM|Łódź Mixed||0|SC Łódź|LODZ|"),
        QStringLiteral("1007|2025-03-15|1|100m Freestyle|LCM|Schröder|Jörg|1990|Swim & Fun <Berlin>|SFB|"),
        QStringLiteral("1008|2025-03-16|6|100m Individual Medley|SCM|Schröder|Jörg|1990|Swim & Fun <Berlin>|SFB|"),
        QStringLiteral("1009|2025-03-15|1|100m Freestyle|LCM|Schröder|Jörg|1990|Swim & Fun <Berlin>|SFB|"),
        QStringLiteral("1010|2025-03-16|4|50m Butterfly|SCM|Größ|Anna-Lena|2011|Swim & Fun <Berlin>|SFB|512"),
        QStringLiteral("1011|2025-03-15|2|200m Breaststroke|LCM|O'Brien <Jr.>|Zoë|2009|Klub \"Delfin\", Kraków|DEL|"),
        QStringLiteral("1012|2025-03-15|2|200m Breaststroke|LCM|O'Brien <Jr.>|Zoë|2009|Klub \"Delfin\", Kraków|DEL|"),
    };
    EXPECT_EQ(rows, expected);
}

TEST(ResultScoring, TheDayRuleCountsTheAgeOnTheSessionsDay)
{
    // The same file under both rules, so only the age rule differs between the two runs.
    const auto byYear = ScoreFile(LenexFixturePath("meet.lef"), {kRudolph}, TAgeRule::Year);
    const auto byDay = ScoreFile(LenexFixturePath("meet.lef"), {kRudolph}, TAgeRule::Day);
    const struct {
        const char *resultId;
        int byYear;
        int byDay;
    } ages[] = {
        {"1001", 17, 16}, // born 2008-05-20, swum 2025-03-15
        {"1003", 15, 14}, // born 2010-11-02
        {"1008", 35, 35}, // born 1990-03-16, swum on his birthday
        {"1010", 14, 14}, // born 2011-03-16, swum on her birthday
        {"1011", 16, 15}, // born 2009-12-31
    };
    for (const auto &a : ages) {
        const QString id = QString::fromLatin1(a.resultId);
        // Asserts first that both rows exist, because the two checks below dereference them.
        ASSERT_TRUE(FindResult(byYear, id) && FindResult(byDay, id)) << a.resultId;
        EXPECT_EQ(FindResult(byYear, id)->age, a.byYear) << a.resultId;
        EXPECT_EQ(FindResult(byDay, id)->age, a.byDay) << a.resultId;
    }
    // Rudolph groups by single years up to 18: the younger age is scored in its own group.
    const BSRef<IBSSwPoints> rudolph = Controller().GetPointTable(kRudolph);
    rudolph->SetCourse(bsscLC);
    const auto style = NewSwimStyle(200, bssBR, 1);
    // The two rules put 1003 into different single-year groups, so the points differ and each must
    // match its own group.
    EXPECT_EQ(FindResult(byDay, QStringLiteral("1003"))->points.at(0),
              rudolph->PointsForTime(*style, bssgWomen, 14, 165670));
    EXPECT_EQ(FindResult(byYear, QStringLiteral("1003"))->points.at(0),
              rudolph->PointsForTime(*style, bssgWomen, 15, 165670));
}

QByteArray meetWithAgeDate(const QByteArray &ageDate)
{
    QByteArray xml = LenexFixture("meet.lef");
    // This depends on the fixture holding that exact pool element; if the text were absent,
    // `replace` would leave the file without an age date.
    xml.replace("<POOL lanemax=\"8\" />", ageDate);
    return xml;
}

TEST(ResultScoring, TheMeetsAgeDateDecidesUnderTheYearRuleOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("agedate.lef"));
    // The age date takes the place of the pool element, so that element is absent from this copy
    // of the file.
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, meetWithAgeDate("<AGEDATE value=\"2025-01-01\" type=\"DATE\" />")));
    // Kowalski, born 2008-05-20: 16 on 1 January 2025; by the day of his swim 16 too; by year 17.
    // Nowak, born 2010-11-02: 14 on 1 January 2025; by the day 14; by year 15.
    const auto byYear = ScoreFile(path, {kFina}, TAgeRule::Year);
    const auto byDay = ScoreFile(path, {kFina}, TAgeRule::Day);
    EXPECT_EQ(FindResult(byYear, QStringLiteral("1001"))->age, 16);
    EXPECT_EQ(FindResult(byYear, QStringLiteral("1003"))->age, 14);
    // Under the year rule the age on the DATE age date counts, so 1008 is 34 there but 35 by the
    // day rule on the day of the swim.
    EXPECT_EQ(FindResult(byYear, QStringLiteral("1008"))->age, 34);
    EXPECT_EQ(FindResult(byDay, QStringLiteral("1008"))->age, 35);

    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, meetWithAgeDate("<AGEDATE value=\"2026-12-31\" type=\"YEAR\" />")));
    // A YEAR age date counts by its year alone: 2026 minus a birth year of 2008 is 18.
    EXPECT_EQ(FindResult(ScoreFile(path, {kFina}), QStringLiteral("1001"))->age, 18);
}

TEST(ResultScoring, ResultsBeforeTheirEventsAreScoredAsInOrder)
{
    QByteArray xml = LenexFixture("meet.lef");
    const qsizetype sessionsStart = xml.indexOf("      <SESSIONS>");
    const qsizetype clubsStart = xml.indexOf("      <CLUBS>");
    // 9 is the length of the closing tag together with its newline, so the cut ends just after the
    // CLUBS block.
    const qsizetype clubsEnd = xml.indexOf("</CLUBS>\n") + 9;
    // All three positions must be found and in this order, or the slicing below would mangle the
    // file.
    ASSERT_TRUE(sessionsStart > 0 && clubsStart > sessionsStart && clubsEnd > clubsStart);
    const QByteArray sessions = xml.mid(sessionsStart, clubsStart - sessionsStart);
    const QByteArray clubs = xml.mid(clubsStart, clubsEnd - clubsStart);
    // Swapping the two blocks puts every result before the event it refers to.
    xml.replace(sessionsStart, clubsEnd - sessionsStart, clubs + sessions);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clubsfirst.lef"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, xml));
    const auto inOrder = ScoreFile(LenexFixturePath("meet.lef"), {kFina});
    const auto clubsFirst = ScoreFile(path, {kFina});
    ASSERT_EQ(clubsFirst.size(), inOrder.size());
    // Rows are matched by result id, since the scoring order may follow the new file order.
    for (const TScoredResult &r : inOrder) {
        const TScoredResult *other = FindResult(clubsFirst, r.resultId);
        ASSERT_TRUE(other) << r.resultId.toStdString();
        EXPECT_EQ(other->eventName, r.eventName);
        EXPECT_EQ(other->points, r.points) << r.resultId.toStdString();
        EXPECT_EQ(other->status, r.status);
    }
}

TEST(ResultScoring, AResultOfAnEventTheFileLacksGetsNoPoints)
{
    QByteArray xml = LenexFixture("meet.lef");
    // The result points at an event id that no event has, while its swimmer stays unchanged.
    xml.replace("resultid=\"1001\" eventid=\"101\"", "resultid=\"1001\" eventid=\"999\"");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("noevent.lef"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, xml));
    const auto results = ScoreFile(path, {kFina});
    const TScoredResult *row = FindResult(results, QStringLiteral("1001"));
    ASSERT_TRUE(row);
    // The swimmer's fields are still filled and only the event's fields stay empty, so the row can
    // still be written.
    EXPECT_EQ(row->status, QStringLiteral("unknown event"));
    EXPECT_EQ(row->eventName, QString());
    EXPECT_FALSE(row->points.at(0));
    EXPECT_EQ(row->lastName, QStringLiteral("Kowalski"));
}

// A time the file writes that cannot be read gives no points and says so in the status, so that the swim
// is not taken for one without a time; "NT", an empty time and a status of the file stay as they are.
TEST(ResultScoring, AnUnreadableTimeIsNamedInTheStatus)
{
    struct Case {
        const char *attributes;
        const char *status;
        bool scored;
    };
    // A status from the file wins over a bad-time status. A quoted time longer than 20 characters
    // is cut there and ends in an ellipsis, and a zero time counts as unreadable.
    const Case cases[] = {
        {"swimtime=\"00:00:52.34\"", "", true},
        {"swimtime=\"NT\"", "", false},
        {"", "", false},
        {"swimtime=\"99:99:99.99\"", "bad time \"99:99:99.99\"", false},
        {"swimtime=\"0:52.34\"", "bad time \"0:52.34\"", false},
        {"swimtime=\"00:00:00.00\"", "bad time \"00:00:00.00\"", false},
        {"swimtime=\"00:00:52.34 and then some more\"", "bad time \"00:00:52.34 and then\u2026\"", false},
        {"swimtime=\"99:99:99.99\" status=\"DSQ\"", "DSQ", false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("times.lef"));
    // The same path is rewritten for every case, so each run reads only that case's one result.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        // A minimal file: one LCM event and one athlete whose single result takes the case's
        // attributes.
        const QByteArray lenex = QByteArray("<LENEX><MEETS><MEET name=\"Times\" course=\"LCM\"><SESSIONS>"
                                            "<SESSION number=\"1\" date=\"2025-03-15\"><EVENTS>"
                                            "<EVENT eventid=\"1\" number=\"1\" gender=\"M\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\"/></EVENT>"
                                            "</EVENTS></SESSION></SESSIONS>"
                                            "<CLUBS><CLUB name=\"C\"><ATHLETES><ATHLETE lastname=\"A\" gender=\"M\" birthdate=\"2000-01-01\"><RESULTS>"
                                            "<RESULT resultid=\"1\" eventid=\"1\" ")
                                 + c.attributes + "/></RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>";
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, lenex));
        const auto results = ScoreFile(path, {kFina});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].status, QString::fromUtf8(c.status));
        EXPECT_EQ(results[0].points.at(0).has_value(), c.scored);
    }
}

TEST(ResultScoring, ASwimWithoutACourseOrAKnownStrokeGetsNoPoints)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nocourse.lef"));
    // Event 1 sits in a session without a course in a meet without one. Event 3 has LCM from its
    // session. Event 2 is a relay whose stroke yields no style.
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(
        path, "<LENEX><MEETS><MEET name=\"No course\"><SESSIONS>"
              "<SESSION number=\"1\" date=\"2025-03-15\"><EVENTS>"
              "<EVENT eventid=\"1\" number=\"1\" gender=\"M\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\"/></EVENT>"
              "</EVENTS></SESSION>"
              "<SESSION number=\"2\" date=\"2025-03-16\" course=\"LCM\"><EVENTS>"
              "<EVENT eventid=\"2\" number=\"2\" gender=\"M\"><SWIMSTYLE distance=\"100\" relaycount=\"4\" stroke=\"IMRELAY\"/></EVENT>"
              "<EVENT eventid=\"3\" number=\"3\" gender=\"M\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\"/></EVENT>"
              "</EVENTS></SESSION></SESSIONS>"
              "<CLUBS><CLUB name=\"C\"><ATHLETES><ATHLETE lastname=\"A\" gender=\"M\" birthdate=\"2000-01-01\"><RESULTS>"
              "<RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:00:52.34\"/>"
              "<RESULT resultid=\"3\" eventid=\"3\" swimtime=\"00:00:52.34\"/>"
              "</RESULTS></ATHLETE></ATHLETES><RELAYS><RELAY number=\"1\"><RESULTS>"
              "<RESULT resultid=\"2\" eventid=\"2\" swimtime=\"00:04:52.34\"/>"
              "</RESULTS></RELAY></RELAYS></CLUB></CLUBS></MEET></MEETS></LENEX>"));
    const auto results = ScoreFile(path, {kFina});
    ASSERT_EQ(results.size(), 3u);
    // Results come in file order: the athlete's two results first, then the relay's.
    EXPECT_EQ(results[0].status, QStringLiteral("no course"));
    EXPECT_FALSE(results[0].points.at(0));
    EXPECT_EQ(results[1].eventName, QStringLiteral("100m Freestyle"));
    // The same 100 FR time as swim 1001 under LCM, so the same 786 as the hand-worked case.
    EXPECT_EQ(results[1].points.at(0), 786);
    EXPECT_EQ(results[2].eventName, QStringLiteral("4 x 100m IMRELAY"));
    // A swim without a style gets no points but no status either, unlike a missing course.
    EXPECT_EQ(results[2].status, QString());
    EXPECT_FALSE(results[2].points.at(0));
}

TEST(ResultScoring, ARefusedFileIsNotFinished)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cut.lef"));
    // Cutting the fixture partway leaves unclosed elements, so the parse fails at a line that can
    // be reported.
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, LenexFixture("meet.lef").left(4000)));
    TScoreCollector collector;
    const TScoreOutcome outcome = ScoreResultFile(ScoreRequest(path, {kFina}), collector);
    EXPECT_FALSE(outcome.ok);
    EXPECT_GT(outcome.error.line, 0);
    // A failed parse must not call `finish` on the collector, so a partial result is never taken
    // as complete.
    EXPECT_FALSE(collector.Finished());

    // The same collector is reused for a file that does not exist, which is refused before any
    // reading.
    const TScoreOutcome missing = ScoreResultFile(ScoreRequest(dir.filePath(QStringLiteral("none.lef")), {kFina}), collector);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.message.startsWith(QStringLiteral("cannot read"))) << missing.error.Text().toStdString();
}

TEST(ResultScoring, TablesComeFromTheRepositoryOrFromTableFiles)
{
    // Tables must be registered before `OpenScoringTable` can find them by id.
    RegisterShippedTables();
    const auto fina = OpenScoringTable(Controller(), kFina);
    ASSERT_TRUE(fina);
    EXPECT_EQ(fina->label, QStringLiteral("3000"));
    EXPECT_EQ(fina->name, QStringLiteral("FINA Point Scoring 2004"));
    EXPECT_EQ(fina->shortName, QStringLiteral("FINA 2004"));
    // An id that is not registered gives an empty result rather than a table.
    EXPECT_FALSE(OpenScoringTable(Controller(), 4711));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile shipped(QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray text = shipped.readAll();
    QByteArray withoutId = text;
    // Removing the ID line makes the file's label come from its file name instead of its id.
    withoutId.replace("ID=3026", "");
    // Guards against a table file without that line, where the removal would test nothing.
    ASSERT_NE(withoutId, text);
    const QString noIdPath = dir.filePath(QStringLiteral("club table.txt"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(noIdPath, withoutId));

    const struct {
        QString path;
        const char *label; // nullptr: refused
    } cases[] = {
        {QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt"), "3026"},
        {noIdPath, "club table"},
        {dir.path(), nullptr}, // a folder cannot be read as a table
        {dir.filePath(QStringLiteral("missing.txt")), nullptr},
    };
    for (const auto &c : cases) {
        QString error;
        // The error text is filled only when the file is refused, and is printed on an unexpected
        // failure.
        const auto table = OpenScoringTableFile(c.path, &error);
        if (!c.label) {
            EXPECT_FALSE(table) << c.path.toStdString();
            EXPECT_FALSE(error.isEmpty()) << c.path.toStdString();
            continue;
        }
        ASSERT_TRUE(table) << c.path.toStdString() << ": " << error.toStdString();
        // With an ID line the label is the id; without one it is the file's base name, spaces
        // kept.
        EXPECT_EQ(table->label, QLatin1String(c.label));
        EXPECT_EQ(table->name, OpenScoringTable(Controller(), kWorld)->name);
        EXPECT_EQ(table->shortName, QStringLiteral("WA 2026"));
    }
}

// A table file scores every swim exactly as the same table from the repository, in every course.
TEST(ResultScoring, ATableFileScoresAsTheRegisteredTable)
{
    RegisterShippedTables();
    QString error;
    const auto file = OpenScoringTableFile(QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt"), &error);
    ASSERT_TRUE(file) << error.toStdString();
    TScoreRequest request = ScoreRequest(LenexFixturePath("meet.lef"), {kWorld});
    // The file's table is appended after the registered one, so column 0 comes from the repository
    // and column 1 from the file.
    request.tables.push_back(*file);
    TScoreCollector collector;
    ASSERT_TRUE(ScoreResultFile(request, collector).ok);
    // The collector keeps the meet for a printout's head.
    ASSERT_EQ(collector.Meets().size(), 1u);
    EXPECT_EQ(collector.Meets()[0].name, QStringLiteral("Spring Meet & Masters"));
    EXPECT_EQ(collector.Meets()[0].city, QStringLiteral("Kraków"));
    int scored = 0;
    for (const TScoredResult &r : collector.Results()) {
        ASSERT_EQ(r.points.size(), 2u);
        // Equal values, including both missing, on every swim and in every course of the meet.
        EXPECT_EQ(r.points[0], r.points[1]) << r.resultId.toStdString();
        scored += r.points[0].value_or(0) > 0;
    }
    // Guards against equality holding only because both columns are empty or zero.
    EXPECT_GE(scored, 4);
}

TEST(ResultScoring, LabelsAreMadeUniqueInTheirOrder)
{
    const struct {
        QStringList labels;
        QStringList unique;
    } cases[] = {
        {{"3000", "3026"}, {"3000", "3026"}},
        {{"3000", "3000", "3000"}, {"3000", "3000_2", "3000_3"}},
        {{"3000_2", "3000", "3000"}, {"3000_2", "3000", "3000_3"}},
    };
    for (const auto &c : cases) {
        std::vector<TScoringTable> tables;
        for (const QString &label : c.labels)
            tables.push_back({label, {}, {}, {}});
        // A repeat of a label gets `_2`, `_3` and so on by its position. A suffix already in use
        // is skipped, so with "3000_2" given first the third label becomes "3000_3".
        MakeScoringLabelsUnique(tables);
        QStringList labels;
        for (const TScoringTable &t : tables)
            labels << t.label;
        EXPECT_EQ(labels, c.unique) << c.labels.join(QLatin1Char(',')).toStdString();
    }
}

TEST(ResultEvents, NamesAndStylesOfEvents)
{
    const struct {
        int distance;
        int relayCount;
        const char *stroke;
        const char *styleName;
        const char *name;
        const char *key; // "" for no style
    } cases[] = {
        {50, 1, "FREE", "", "50m Freestyle", "50_FR"},
        {1500, 1, "FREE", "", "1500m Freestyle", "1500_FR"},
        {200, 1, "BACK", "", "200m Backstroke", "200_BA"},
        {100, 1, "FLY", "", "100m Butterfly", "100_BU"},
        {400, 1, "MEDLEY", "", "400m Individual Medley", "400_IM"},
        {100, 4, "MEDLEY", "", "4 x 100m Medley Relay", "4_100_IM"},
        {200, 4, "FREE", "", "4 x 200m Freestyle Relay", "4_200_FR"},
        {50, 8, "FREE", "", "8 x 50m Freestyle Relay", "8_50_FR"},
        {25, 1, "UNKNOWN", "Kick with board", "Kick with board", ""},
        {100, 4, "IMRELAY", "", "4 x 100m IMRELAY", ""},
        {0, 1, "FREE", "", "0m Freestyle", ""},
    };
    // A relay is named "N x Dm … Relay" and a medley relay "Medley Relay". An unknown stroke takes
    // the style name. An unmapped stroke is shown as written.
    for (const auto &c : cases) {
        TLenexEvent event;
        event.distance = c.distance;
        event.relayCount = c.relayCount;
        event.stroke = QString::fromLatin1(c.stroke);
        event.styleName = QString::fromLatin1(c.styleName);
        EXPECT_EQ(ResultEventName(event), QString::fromLatin1(c.name));
        const auto style = ResultEventStyle(event);
        // Only events with a known stroke and a distance above zero get a style, and its key is
        // the relay count (relays only), the distance and the stroke code joined by underscores.
        EXPECT_EQ(style ? EventKey(*style) : QString(), QString::fromLatin1(c.key)) << c.name;
    }
}

} // namespace
