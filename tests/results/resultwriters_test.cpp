/*
 * Checks the two result writers and their helpers. `CsvLine` and `ParseCsv` quote and read one
 * row. `JsonString` escapes one value. `TCsvScoreWriter` and `TJsonScoreWriter` receive the scored
 * swims of the test meet through `ScoreResultFile`, which calls `begin` with the table labels,
 * `add` once per swim and `finish` at the end. Both writers produce the same columns, named by
 * `ResultColumnNames`, with one points column per table label. `Failed` reports a device that
 * refused the bytes.
 */
#include "results/resultcolumns.h"
#include "results/resultcsv.h"
#include "results/resultjson.h"
#include "scoringfixture.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kFina = 3000;
constexpr int32_t kRudolph = 1125;

// The test meet scored under FINA 2004 and Rudolph 2025, written by the writer given.
template <typename Writer>
QByteArray writeTestMeet(TScoreOutcome *outcome = nullptr)
{
    // The writer only holds the buffer it was built on, so the bytes must outlive it and are
    // returned after scoring is done.
    QByteArray bytes;
    QBuffer out(&bytes);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    Writer writer(out);
    const TScoreOutcome result = ScoreResultFile(ScoreRequest(LenexFixturePath("meet.lef"), {kFina, kRudolph}), writer);
    // `EXPECT` rather than `ASSERT` is used here, because GoogleTest's fatal assertions can only
    // be used in functions returning void.
    EXPECT_TRUE(result.ok) << result.error.Text().toStdString();
    EXPECT_FALSE(writer.Failed());
    if (outcome)
        *outcome = result;
    return bytes;
}

struct CsvCase {
    QStringList cells;
    const char *line;
};

TEST(CsvLine, QuotesOnlyCellsThatNeedIt)
{
    // A cell is quoted only when it holds a comma, a quote, a line feed or a carriage return, and
    // any quote inside is doubled. Markup characters, apostrophes and surrounding spaces are
    // written as they stand.
    const CsvCase cases[] = {
        {{QStringLiteral("a"), QStringLiteral("b")}, "a,b"},
        {{QStringLiteral("a,b"), QStringLiteral("c")}, "\"a,b\",c"},
        {{QStringLiteral("Klub \"Delfin\"")}, "\"Klub \"\"Delfin\"\"\""},
        {{QStringLiteral("two\nlines"), QStringLiteral("cr\r")}, "\"two\nlines\",\"cr\r\""},
        {{QStringLiteral("Swim & Fun <Berlin>"), QStringLiteral("O'Brien")}, "Swim & Fun <Berlin>,O'Brien"},
        {{QString(), QString(), QString()}, ",,"},
        {{QStringLiteral(" kept ")}, " kept "},
        {{QStringLiteral("\"")}, "\"\"\"\""},
    };
    for (const CsvCase &c : cases) {
        EXPECT_EQ(CsvLine(c.cells), QString::fromUtf8(c.line));
        // Reading the line back gives the same cells, including the quoted line breaks, so writer
        // and parser agree on every case.
        EXPECT_EQ(ParseCsv(CsvLine(c.cells) + QLatin1Char('\n')), QList<QStringList>{c.cells});
    }
}

TEST(CsvWriter, OneHeaderRowAndOneRowPerSwimInUtf8)
{
    const QByteArray csv = writeTestMeet<TCsvScoreWriter>();
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(csv));
    // One header row plus the fourteen swims of the test meet.
    ASSERT_EQ(rows.size(), 15);
    EXPECT_TRUE(csv.startsWith("result_id,session_date,event_number,event,course,gender,lastname,firstname,"
                               "birth_year,club,age,time,status,file_points,points_3000,points_1125\n"));
    for (const QStringList &row : rows)
        EXPECT_EQ(row.size(), 16) << row.join(QLatin1Char('|')).toStdString();

    // Names as the file writes them, in UTF-8, quoted only where a comma or quote needs it.
    EXPECT_TRUE(csv.contains("\n1012,2025-03-15,2,200m Breaststroke,LCM,F,O'Brien <Jr.>,Zo\xc3\xab,2009,"
                             "\"Klub \"\"Delfin\"\", Krak\xc3\xb3w\",16,2:59.99,EXH,,,\n"));
    EXPECT_TRUE(csv.contains("\n1007,2025-03-15,1,100m Freestyle,LCM,M,Schr\xc3\xb6" "der,J\xc3\xb6rg,1990,"
                             "Swim & Fun <Berlin>,35,NT,,,,\n"));
    // A relay: no swimmer, no age; its own base time under FINA, none under a table without relays.
    EXPECT_TRUE(csv.contains("\n2001,2025-03-16,5,4 x 50m Freestyle Relay,SCM,M,,,,SC \xc5\x81\xc3\xb3" "d\xc5\xba,,"
                             "1:40.12,,720,627,0\n"));
    // A course the tables do not know is written into the status, and every points cell stays
    // empty.
    EXPECT_TRUE(csv.contains("\n1005,2025-03-16,7,100m Backstroke,SCM20,F,Nowak,Zofia,2010,SC \xc5\x81\xc3\xb3" "d\xc5\xba,"
                             "15,1:10.00,course SCM20,,,\n"));
    EXPECT_FALSE(csv.startsWith("\xef\xbb\xbf"));
}

TEST(CsvWriter, RowsReadBackAsTheScoredSwims)
{
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(writeTestMeet<TCsvScoreWriter>()));
    const auto results = ScoreFile(LenexFixturePath("meet.lef"), {kFina, kRudolph});
    // The header is the extra row, and `ResultCells` of the i-th swim must be row i + 1, so the
    // rows keep the scoring order.
    ASSERT_EQ(rows.size(), qsizetype(results.size()) + 1);
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(rows.at(qsizetype(i) + 1), ResultCells(results[i]));
}

TEST(CsvWriter, TellsWhenTheDeviceRefusesTheBytes)
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    TCsvScoreWriter writer(readOnly);
    // The calls follow the order the scorer uses, so a write to the read-only buffer is reached
    // and must be reported by `Failed`.
    writer.begin({QStringLiteral("3000")});
    writer.add(TScoredResult());
    writer.finish();
    EXPECT_TRUE(writer.Failed());
}

TEST(JsonString, EscapesWhatJsonNeedsAndKeepsTheRest)
{
    EXPECT_EQ(JsonString(QStringLiteral("Klub \"Delfin\", Kraków")), QStringLiteral("\"Klub \\\"Delfin\\\", Kraków\""));
    EXPECT_EQ(JsonString(QStringLiteral("a\\b\nc\td\x01")), QStringLiteral("\"a\\\\b\\nc\\td\\u0001\""));
    EXPECT_EQ(JsonString(QStringLiteral("<&>")), QStringLiteral("\"<&>\""));
    EXPECT_EQ(JsonString(QString()), QStringLiteral("\"\""));
}

TEST(JsonWriter, OneObjectPerSwimWithTheCsvColumnsAsMembers)
{
    const QByteArray json = writeTestMeet<TJsonScoreWriter>();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isArray());
    const QJsonArray swims = document.array();
    // The JSON has no header, so the same meet gives fourteen objects against the CSV's fifteen
    // rows.
    ASSERT_EQ(swims.size(), 14);

    const QStringList columns = ResultColumnNames({QStringLiteral("3000"), QStringLiteral("1125")});
    for (const QJsonValue &swim : swims)
        EXPECT_EQ(swim.toObject().keys().size(), columns.size());
    // Members stand in the columns' order.
    const QByteArray firstLine = json.mid(json.indexOf('{'), json.indexOf('}') - json.indexOf('{'));
    qsizetype last = -1;
    for (const QString &column : columns) {
        // A missing member gives -1, which fails against the previous position, so the loop also
        // catches absent columns.
        const qsizetype at = firstLine.indexOf("\"" + column.toUtf8() + "\":");
        EXPECT_GT(at, last) << column.toStdString();
        last = at;
    }

    QJsonObject obrien;
    QJsonObject relay;
    for (const QJsonValue &swim : swims) {
        if (swim[QStringLiteral("result_id")] == QStringLiteral("1012"))
            obrien = swim.toObject();
        if (swim[QStringLiteral("result_id")] == QStringLiteral("2001"))
            relay = swim.toObject();
    }
    EXPECT_EQ(obrien[QStringLiteral("lastname")], QStringLiteral("O'Brien <Jr.>"));
    EXPECT_EQ(obrien[QStringLiteral("firstname")], QStringLiteral("Zoë"));
    EXPECT_EQ(obrien[QStringLiteral("club")], QStringLiteral("Klub \"Delfin\", Kraków"));
    // Numeric columns become JSON numbers, an empty cell becomes null, and the text columns stay
    // strings.
    EXPECT_EQ(obrien[QStringLiteral("birth_year")], 2009);
    EXPECT_EQ(obrien[QStringLiteral("age")], 16);
    EXPECT_EQ(obrien[QStringLiteral("status")], QStringLiteral("EXH"));
    EXPECT_TRUE(obrien[QStringLiteral("points_3000")].isNull());
    EXPECT_TRUE(obrien[QStringLiteral("file_points")].isNull());
    EXPECT_EQ(relay[QStringLiteral("event")], QStringLiteral("4 x 50m Freestyle Relay"));
    EXPECT_EQ(relay[QStringLiteral("points_3000")], 627);
    EXPECT_EQ(relay[QStringLiteral("points_1125")], 0);
    EXPECT_EQ(relay[QStringLiteral("file_points")], 720);
    EXPECT_TRUE(relay[QStringLiteral("age")].isNull());
    EXPECT_TRUE(relay[QStringLiteral("birth_year")].isNull());
    // The event number is kept as a string, unlike the other numeric columns.
    EXPECT_EQ(relay[QStringLiteral("event_number")], QStringLiteral("5"));
}

TEST(JsonWriter, AFileWithoutSwimsIsAnEmptyArray)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    TJsonScoreWriter writer(out);
    // `finish` still closes the array when `add` was never called.
    writer.begin({QStringLiteral("3000")});
    writer.finish();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_TRUE(document.isArray() && document.array().isEmpty());
}

} // namespace
