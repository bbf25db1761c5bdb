// A table imported from a CSV list computes exactly what a table text written by hand with the same base
// times computes.
#include "tablefiles/tableimport.h"

#include "points/pointtableclass.h"

#include "tablefilesfixture.h"

#include <gtest/gtest.h>

namespace {

// Both tables of the test come from this one helper with the same ID 1 and class name, so any
// difference in their answers can only come from the two texts.
BSRef<IBSSwPoints> tableOf(const QString &text)
{
    return std::make_shared<TBSSwTextPointTableClass>(1, text, QStringLiteral("test"))->Create();
}

// The styles asked: the calculator's 34 events (relays as the individual event over the whole distance)
// and the relays' own lines.
std::vector<BSRef<IBSSwSwimStyle>> askedStyles()
{
    // The calculator's CalcEventCount events come first, then the two relay styles that match the
    // 4_100_FR and 4_50_IM lines of the list.
    std::vector<BSRef<IBSSwSwimStyle>> styles;
    for (int row = 0; row < CalcEventCount; ++row)
        styles.push_back(EventStyle(row));
    styles.push_back(NewSwimStyle(100, bssFR, 4));
    styles.push_back(NewSwimStyle(50, bssIM, 4));
    return styles;
}

} // namespace

TEST(ImportedPoints, EqualThoseOfTheSameBaseTimesWrittenByHand)
{
    // The list mixes the reader's dialect: semicolons, decimal commas, empty age cells, pool words
    // 50m, 25m, any and 33m, and gender words men, m, women, f, x and any. The hand text maps them
    // as [LC], [SC], [XX] and [SC33] with MEN, WOMEN, Mixed and $, an empty age_from before 29 as
    // 0-29, and an empty age_to after 90 as 90-99. It also writes 100_fr in lower case, 1:05.0
    // with one decimal and extra blanks, so the hand reader's tolerance is tested as well.
    const QByteArray csv = "pool;gender;age_from;age_to;event;time;time2\n"
                           "50m;men;;;100m Freestyle;48,30;1:05,00\n"
                           "50m;m;;;50_FR;21,88;\n"
                           "25m;women;;29;200m Backstroke;2:08,40;2:50,00\n"
                           "25m;f;30;34;200_BA;2:15,00;3:00,00\n"
                           "any;x;;;4 x 100m Freestyle Relay;3:15,04;\n"
                           "any;men;;;400m Freestyle;3:44,30;4:40,00\n"
                           "any;men;;;4 x 50m Medley Relay;1:38,07;\n"
                           "33m;any;90;;1500m Freestyle;25:00,00;\n";
    // The same base times as a person would type them into a table text.
    const QString byHand = QStringLiteral("[header]\nName=By hand\nFormula=%1\n"
                                          "[LC MEN]\n100_fr = 48.30 1:05.0\n50_FR=21.88\n"
                                          "[SC WOMEN 0-29]\n200_BA=   2:08.4   2:50.00\n"
                                          "[SC WOMEN 30-34]\n200_BA=2:15.00 3:00.00\n"
                                          "[XX Mixed]\n4_100_FR=3:15.04\n"
                                          "[xx men]\n400_FR=3:44.30 4:40.00\n4_50_IM=1:38.07\n"
                                          "[SC33 $ 90-99]\n1500_FR=25:00.00\n");
    // Each formula fills both the import header and the %1 of the hand text's Formula line, so the
    // two tables always compute with the same formula.
    const TBSSwFormula formulas[] = {bsfCubed, bsfCubedDSV, bsfBritish, bsfCanadian, bsfLifesaving, bsfRudolph, bsfCubedTrunc};
    const auto styles = askedStyles();
    for (const TBSSwFormula formula : formulas) {
        SCOPED_TRACE(BSSwFormulaKeyword(formula).toStdString());
        TTableImportOptions options;
        options.header.id = 7100;
        options.header.name = QStringLiteral("Imported");
        options.header.formula = formula;
        options.names = EnglishEventNames();
        const TTableImport import = PrepareTableImport(csv, options);
        ASSERT_TRUE(import.Usable()) << ProblemTexts(import.problems).join(QLatin1Char('\n')).toStdString();
        const BSRef<IBSSwPoints> imported = tableOf(import.tableText);
        const BSRef<IBSSwPoints> handmade = tableOf(byHand.arg(BSSwFormulaKeyword(formula)));
        int answered = 0;
        // Each course is set on both tables before any question, so the pool word of every section
        // is tested.
        for (TBSSwCourse course = 0; course < BSSwCourseCount; ++course) {
            imported->SetCourse(course);
            handmade->SetCourse(course);
            for (const auto &style : styles)
                for (TBSSwGender gender = bssgMen; gender <= bssgMixed; ++gender)
                    for (const int32_t age : {5, 29, 30, 34, 35, 89, 90, 99}) {
                        // Some of these times meet base times of the list, such as 48.30, 2:15.00
                        // and 25:00.00, and the others fall between and around them.
                        for (const TBSSwTime time : {20000, 48300, 52000, 135000, 230000, 1500000}) {
                            const int32_t points = handmade->PointsForTime(*style, gender, age, time);
                            EXPECT_EQ(imported->PointsForTime(*style, gender, age, time), points)
                                << EventKey(*style).toStdString() << " course " << int(course) << " gender "
                                << int(gender) << " age " << age << " time " << time;
                            // Only answers above zero are counted, and they come from the hand
                            // table, so the closing check shows the loops reached sections with
                            // base times instead of comparing zeros.
                            answered += points > 0;
                        }
                        // The reverse way: the time each table gives for 1, 500 and 1000 points
                        // must match too.
                        for (const int32_t points : {1, 500, 1000})
                            EXPECT_EQ(imported->TimeForPoints(*style, gender, age, points),
                                      handmade->TimeForPoints(*style, gender, age, points))
                                << EventKey(*style).toStdString() << " course " << int(course) << " points " << points;
                    }
            // The any-group answer is compared once per style and course at the time 60000.
            for (const auto &style : styles)
                EXPECT_EQ(imported->PointsForTimeAnyGroup(*style, 60000), handmade->PointsForTimeAnyGroup(*style, 60000));
        }
        // Every section was asked where it has base times.
        EXPECT_GT(answered, 100);
    }
}
