// Taking a table's base times away as a CSV list, and bringing them back as the same table.
#include "tablefiles/basetimesexport.h"

#include "points/controller.h"
#include "points/pointtableclass.h"
#include "points/tablefolders.h"
#include "tablefiles/tableimport.h"

#include "shippedtables.h"
#include "tablefilesfixture.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../fulldisk.h"
#include "../testfile.h"

namespace {

std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Wraps a table text in a point-table class and creates its points object, so two texts can be
// compared by their answers rather than their wording.
BSRef<IBSSwPoints> tableOf(const QString &text)
{
    return std::make_shared<TBSSwTextPointTableClass>(1, text, QStringLiteral("test"))->Create();
}

// Every answer the two tables give for the events, pools, genders and ages asked.
void expectSamePoints(const QString &original, const QString &copy)
{
    const BSRef<IBSSwPoints> a = tableOf(original);
    const BSRef<IBSSwPoints> b = tableOf(copy);
    EXPECT_EQ(a->ShortName(), b->ShortName());
    EXPECT_EQ(a->Name(), b->Name());
    // Asks every course, calculator event and gender from bssgAny to bssgMixed at ages on and
    // around the range bounds used in the sections, for one fixed time and one fixed score. ASSERT
    // stops at the first differing answer.
    for (TBSSwCourse course = 0; course < BSSwCourseCount; ++course) {
        a->SetCourse(course);
        b->SetCourse(course);
        for (int row = 0; row < CalcEventCount; ++row) {
            const auto style = EventStyle(row);
            for (TBSSwGender gender = bssgAny; gender <= bssgMixed; ++gender)
                for (const int32_t age : {8, 12, 18, 19, 25, 47, 72, 90, 99}) {
                    ASSERT_EQ(a->PointsForTime(*style, gender, age, 61230), b->PointsForTime(*style, gender, age, 61230))
                        << row << " " << int(course) << " " << int(gender) << " " << age;
                    ASSERT_EQ(a->TimeForPoints(*style, gender, age, 700), b->TimeForPoints(*style, gender, age, 700))
                        << row << " " << int(course) << " " << int(gender) << " " << age;
                }
        }
    }
}

} // namespace

// The export upper-cases keys and drops empty entries such as 100_FR=. It writes two fraction
// digits (1:45.9 gives 1:45.90) and turns XX and $ into any. Ages 0-9 become an empty age_from and
// 9, and 90-99 becomes 90 and an empty age_to. 72-99 keeps both numbers, since 72 with an empty
// age_to means 72-999. Section names are read without case.
TEST(BaseTimesExport, WritesTheListAsTheImporterReadsIt)
{
    const TBaseTimesOfTable table = BaseTimesOfTableText(QStringLiteral(
        "[Header]\nName=T\n[LC Men]\n50_fr=21.88\n100_FR=\n200_FR=  1:45.9\n"
        "[XX WOMEN 0-9]\n4_100_IM=4:01.96\n[SC $ 90-99]\n1500_FR=25:00.00\n[SCY X 72-99]\n100_BA=1:00.00\n"));
    EXPECT_TRUE(table.leftOut.isEmpty()) << joined(ProblemTexts(table.leftOut));
    EXPECT_EQ(BaseTimesCsvText(table.list), QStringLiteral("pool,gender,age_from,age_to,event,time\n"
                                                           "50m,men,,,50_FR,21.88\n"
                                                           "50m,men,,,200_FR,1:45.90\n"
                                                           "any,women,,9,4_100_IM,4:01.96\n"
                                                           "25m,any,90,,1500_FR,25:00.00\n"
                                                           "25y,mixed,72,99,100_BA,1:00.00\n"));

    // The time2 column is written only when some entry has a second time. Entries without one
    // leave it empty, and the third time on 50_FR is not carried.
    const TBaseTimesOfTable rudolph = BaseTimesOfTableText(QStringLiteral(
        "[Header]\n[SC33 Women 10-10]\n50_FR=  37.4  44.1  50.0\n100_FR=1:17.5\n1500_FR=\n"));
    EXPECT_EQ(BaseTimesCsvText(rudolph.list), QStringLiteral("pool,gender,age_from,age_to,event,time,time2\n"
                                                             "33m,women,10,10,50_FR,37.40,44.10\n"
                                                             "33m,women,10,10,100_FR,1:17.50,\n"));
}

// The list cannot carry a key that is not an event, a second time without a first, a section
// without times, or a section that an earlier one with the same pool, gender and ages hides. Each
// is named in leftOut while the rest still exports.
TEST(BaseTimesExport, SaysWhatTheListCannotCarry)
{
    const TBaseTimesOfTable table = BaseTimesOfTableText(QStringLiteral(
        "[LC Women]\n50_FR=1.00\n"                        // the header position: never base times
        "[LC Men]\n100_FR=48.30\n100_FX=50.00\n50_BA=x 30.00\n"
        "[SC Women]\n100_FR=\n"
        "[LC MEN Open]\n50_FR=22.00\n"));
    EXPECT_EQ(ProblemTexts(table.leftOut),
              (QStringList{QStringLiteral("100_FX of [LC Men] is left out: it is not an event key"),
                           QStringLiteral("50_BA of [LC Men] is left out: it has a second time but no first"),
                           QStringLiteral("[SC Women] is left out: it holds no base times"),
                           QStringLiteral("[LC MEN Open] is left out: it is never used, an earlier section holds for "
                                          "the same pool, gender and ages")}));
    EXPECT_EQ(DescribeList(table.list), QStringList{QStringLiteral("LC Men: 100_FR 48.30")});
}

// Each table goes out as CSV and back in through the importer with its own header. The imported
// text must export to the same CSV, hold as many base times, and answer every points question
// alike. The round trip goes through a second export, so the comparison is of base times rather
// than text layout.
TEST(BaseTimesExport, ExportThenImportGivesTheSameTable)
{
    std::vector<ShippedTable> tables = TableFolderTexts();
    ASSERT_GE(tables.size(), 4u);
    tables.push_back(BuiltInTableTexts().front()); // FINA 2004, the built-in table with base times
    tables.push_back({QStringLiteral("every kind of section"),
                      QStringLiteral("[Header]\nName=Mixed bag\nShortNameVersion=Bag\nFormula=RUDOLPH\nUseMenForMixed=1\n"
                                     "[XX WOMEN 0-9]\n50_FR=37.4 44.1\n[XX WOMEN 10-10]\n50_FR=36.0 43.0\n"
                                     "[SC $ 72-99]\n100_FR=2:00.00 2:40.00\n[LC X 19-99]\n4_50_FR=2:00.00 2:30.00\n"
                                     "[SCY Men 90-94]\n200_IM=4:00.00 5:00.00\n[XX Men]\n200_IM=3:00.00 4:00.00\n")});
    const TEventNames names = EnglishEventNames();
    for (const ShippedTable &table : tables) {
        SCOPED_TRACE(table.name.toStdString());
        const TBaseTimesOfTable exported = BaseTimesOfTableText(table.text);
        EXPECT_TRUE(exported.leftOut.isEmpty()) << joined(ProblemTexts(exported.leftOut));
        const QString csv = BaseTimesCsvText(exported.list);

        TTableImportOptions options;
        options.header = ReadTableHeader(table.text);
        if (options.header.id == 0) // a built-in text carries no ID: the registry gives it
            options.header.id = 7200;
        options.names = names;
        const TTableImport imported = PrepareTableImport(csv.toUtf8(), options);
        ASSERT_TRUE(imported.Usable()) << joined(ProblemTexts(imported.problems));
        EXPECT_EQ(BaseTimesCsvText(BaseTimesOfTableText(imported.tableText).list), csv);
        EXPECT_EQ(BaseTimeCount(imported.list), BaseTimeCount(exported.list));
        expectSamePoints(table.text, imported.tableText);
    }
}

TEST(BaseTimesExport, TheBuiltInTablesGiveWhatBaseTimesTheyHold)
{
    // Only FINA 2004 ships with its base times; the Rudolph table holds the three of its examples.
    const QHash<QString, int> counts = {{QStringLiteral("BSSW_POINTS_FINA_2004"), 134},
                                        {QStringLiteral("BSSW_POINTS_GER_RUDOLPH_2005"), 3}};
    for (const ShippedTable &table : BuiltInTableTexts()) {
        SCOPED_TRACE(table.name.toStdString());
        const TBaseTimesOfTable exported = BaseTimesOfTableText(table.text);
        EXPECT_EQ(BaseTimeCount(exported.list), counts.value(table.name, 0));
        // What is left out is the sections without a base time, and only they.
        const int sections = int(ReadTableText(table.text).Sections.size()) - 1;
        EXPECT_EQ(int(exported.list.size() + size_t(exported.leftOut.size())), sections);
        for (const TTableProblem &note : exported.leftOut)
            EXPECT_TRUE(note.message.endsWith(QStringLiteral("is left out: it holds no base times"))) << note.message.toStdString();
    }
}

TEST(BaseTimesExport, ATableOfTheRegistryByItsClass)
{
    // The class registered under 3000 gives 134 base times, the count expected of
    // BSSW_POINTS_FINA_2004 above.
    const TBSSwPointTableClassRef fina = Controller().FindClass(3000);
    ASSERT_TRUE(fina);
    EXPECT_EQ(BaseTimeCount(BaseTimesOfTable(*fina).list), 134);
    // The empty table has no text and so no base times.
    const TBSSwPointTableClass empty;
    EXPECT_TRUE(BaseTimesOfTable(empty).list.empty());
}

TEST(BaseTimesExport, ReadsTheHeaderAnImportNeedsToWriteTheSameTable)
{
    // Header keys and values such as the formula are read without case.
    const TTableHeader header = ReadTableHeader(QStringLiteral(
        "[header]\nname=Club\nVERSION=2026\nShortNameVersion=Club @POOL\nFormula=rudolph\nUseMenForMixed=1\nID=7005\n"));
    EXPECT_EQ(header.id, 7005);
    EXPECT_EQ(header.name, QStringLiteral("Club"));
    EXPECT_EQ(header.version, QStringLiteral("2026"));
    EXPECT_EQ(header.shortName, QStringLiteral("Club @POOL"));
    EXPECT_EQ(header.formula, bsfRudolph);
    EXPECT_TRUE(header.useMenForMixed);
    // Without a header section the ID is 0, the formula is bsfCubed and useMenForMixed is false.
    const TTableHeader bare = ReadTableHeader(QStringLiteral("[LC Men]\n50_FR=21.88\n"));
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.formula, bsfCubed);
    EXPECT_FALSE(bare.useMenForMixed);
}

// The write creates the missing sub folder. The file reads back with no event names because the
// export writes keys, and it holds all 134 base times.
TEST(BaseTimesExport, WritesTheFileWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TBaseTimesOfTable fina = BaseTimesOfTableText(BuiltInTableTexts().front().text);
    const QString csv = dir.filePath(QStringLiteral("sub/fina.csv"));
    TTableProblem error;
    ASSERT_TRUE(WriteBaseTimesCsvFile(fina.list, csv, &error)) << error.message.toStdString();
    const TBaseTimesCsv back = ReadBaseTimesCsvFile(csv, TEventNames());
    EXPECT_TRUE(back.Usable()) << joined(ProblemTexts(back.problems));
    EXPECT_EQ(DescribeList(back.list), DescribeList(fina.list));
    EXPECT_EQ(BaseTimeCount(back.list), 31 + 37 + 30 + 36); // the four sections of FINA 2004

    const QString old = dir.filePath(QStringLiteral("old.csv"));
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(old, "old list"));
    bool written = true;
    // While WithFullDisk makes writing fail, the call must return false and report the file by
    // name. The old file must keep its bytes, so a failed write leaves nothing half written.
    WithFullDisk(256, [&] { written = WriteBaseTimesCsvFile(fina.list, old, &error); });
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.message.startsWith(old + QStringLiteral(" cannot be written"))) << error.message.toStdString();
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old list"));
}
