// The check of a table text: the shipped tables, broken ones, and the report a user reads.
#include "tablefiles/tablecheck.h"

#include "points/tabletext.h"

#include "shippedtables.h"
#include "tablefilesfixture.h"

#include <gtest/gtest.h>

namespace {

// Joins the lines of a report or problem list into one text for a failure message.
std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(TableCheck, TheTablesOfTheTablesFolderAreUsableAndCountAsTheReaderReads)
{
    const std::vector<ShippedTable> tables = TableFolderTexts();
    // At least four files are needed, so an empty or wrongly set folder cannot pass with no tables
    // checked.
    ASSERT_GE(tables.size(), 4u);
    for (const ShippedTable &table : tables) {
        SCOPED_TRACE(table.name.toStdString());
        const TTableCheck check = CheckTableText(table.text);
        EXPECT_TRUE(check.Usable()) << joined(TableCheckReport(check));
        EXPECT_GT(check.id, 0);
        const TBSSwTableContents contents = ReadTableText(table.text);
        // The reader's list has one entry more at its front, which the check does not count as a
        // section; check section i therefore pairs with reader section i + 1.
        ASSERT_EQ(check.sections.size() + 1, contents.Sections.size());
        for (size_t i = 0; i < check.sections.size(); ++i) {
            // The counts of the check and of the reader must agree per column: the first for base
            // times, the second for second times.
            EXPECT_EQ(check.sections[i].baseTimes, contents.Sections[i + 1].TimeCount(TBaseTimeTable::FirstColumn));
            EXPECT_EQ(check.sections[i].secondTimes, contents.Sections[i + 1].TimeCount(TBaseTimeTable::SecondColumn));
        }
    }
}

TEST(TableCheck, TheBuiltInTablesWithoutBaseTimesAreNotUsable)
{
    struct Case {
        const char *resource;
        bool usable;
    };
    // Of the eight built-in texts only FINA 2004 and Rudolph 2005 hold base times; the other six
    // are unusable.
    const Case cases[] = {
        {"BSSW_POINTS_FINA_2004", true},         {"BSSW_POINTS_CAN_2004", false},
        {"BSSW_POINTS_CAN_2005", false},         {"BSSW_POINTS_GER_2001", false},
        {"BSSW_POINTS_GER_2005", false},         {"BSSW_POINTS_GER_MASTER_1998", false},
        {"BSSW_POINTS_GER_MASTER_2004", false},  {"BSSW_POINTS_GER_RUDOLPH_2005", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resource);
        const TTableCheck check = CheckTableText(LoadTableResource(QLatin1String(c.resource)));
        EXPECT_EQ(check.Usable(), c.usable) << joined(TableCheckReport(check));
        // An unusable built-in text must have exactly this one problem and nothing else.
        if (!c.usable)
            EXPECT_EQ(ProblemTexts(check.problems),
                      QStringList{QStringLiteral("the table holds no base times: every time gets 0 points")});
        // A built-in text has no ID; that is worth a note, not a problem.
        EXPECT_EQ(check.id, 0);
        EXPECT_TRUE(ProblemTexts(check.notes).join(QLatin1Char('\n')).contains(QStringLiteral("the header has no ID")));
    }
    const TTableCheck masters = CheckTableText(LoadTableResource(QStringLiteral("BSSW_POINTS_GER_MASTER_1998")));
    // The 1998 masters text has 28 sections; its first one lists 18 event lines and every one of
    // them has an empty value, which is why it holds no base times.
    ASSERT_EQ(masters.sections.size(), 28u);
    EXPECT_EQ(masters.sections.front().name, QStringLiteral("XX WOMEN 0-29"));
    EXPECT_EQ(masters.sections.front().eventLines, 18);
    EXPECT_EQ(masters.sections.front().emptyKeys.size(), 18);
    EXPECT_EQ(masters.formula, QStringLiteral("CUBED_DSV"));
    const TTableCheck fina = CheckTableText(LoadTableResource(QStringLiteral("BSSW_POINTS_FINA_2004")));
    // The FINA text holds 134 base times and has not a single problem.
    EXPECT_EQ(fina.BaseTimeCount(), 134);
    EXPECT_TRUE(fina.problems.isEmpty()) << joined(ProblemTexts(fina.problems));
}

TEST(TableCheck, FindsWhatTheTablesWouldPassOverOrReadOtherwise)
{
    const TTableCheck check = CheckTableText(QStringLiteral(
        "Name=before any section\n"              // 1
        "[Header]\n"                             // 2
        "Name=Broken\n"                          // 3
        "Formula=CUBBED\n"                       // 4
        "ID=12x\n"                               // 5
        "Author=me\n"                            // 6
        "[LC Men]\n"                             // 7
        "50_FR=21.88\n"                          // 8
        "100_FX=48.30\n"                         // 9
        "200_FR=1:4x.94\n"                       // 10
        "400_FR=345\n"                           // 11
        "800_FR=7:48.51 8:00.00 9:00.00\n"       // 12
        "1500_FR=\n"                             // 13
        "50_fr=21.90\n"                          // 14
        "just text\n"                            // 15
        "[LCM Men]\n"                            // 16
        "50_BA=25.14\n"                          // 17
        "[LC Male 20-24]\n"                      // 18
        "50_BA=25.14\n"                          // 19
        "[LC Men]\n"                             // 20
        "50_BR=27.51\n"                          // 21
        "[XX Women 20-24]\n"                     // 22
        "50_FR=24.61\n"                          // 23
        "[XX Women 24-29]\n"                     // 24
        "50_FR=25.00\n"                          // 25
        "[XX Women 30_34]\n"                     // 26
        "[XX Women 40-44 extra]\n"               // 27
        "[XX  Women 50-54]\n"                    // 28
        "[XX Women 60-55]\n"));                  // 29
    EXPECT_EQ(check.name, QStringLiteral("Broken"));
    // The misspelt formula falls back to CUBED, which is only a note below.
    EXPECT_EQ(check.formula, QStringLiteral("CUBED"));
    // ID=12x is not a whole number, so the ID stays 0.
    EXPECT_EQ(check.id, 0);
    EXPECT_EQ(ProblemTexts(check.problems),
              (QStringList{
                  QStringLiteral("line 1: the line comes before the first section and is not read"),
                  QStringLiteral("line 5: ID=12x is not a whole number from 1 to 2147483647"),
                  QStringLiteral("line 9: 100_FX is not an event key"),
                  QStringLiteral("line 10: 200_FR: \"1:4x.94\" reads as 1:00.94"),
                  QStringLiteral("line 11: 400_FR: \"345\" reads as 3.45"),
                  QStringLiteral("line 12: 800_FR has more than two times: only the first two are read"),
                  QStringLiteral("line 14: 50_fr appears again in [LC Men] with another value (first on line 8): the last one counts"),
                  QStringLiteral("line 15: the line is not read: it is no key=value line and no comment"),
                  QStringLiteral("line 16: the pool word \"LCM\" of [LCM Men] is none of LC, SC, SCY, SC33, SC16 and XX: the "
                                 "section holds for every pool"),
                  QStringLiteral("line 18: the gender word \"Male\" of [LC Male 20-24] is none of MEN, WOMEN, MIXED and $: the "
                                 "section holds for mixed only"),
                  QStringLiteral("line 20: [LC Men] appears again (first on line 7): the point tables read the first one's "
                                 "lines for it"),
                  // [LCM Men] holds for every pool, so it takes every age of the later [LC Men].
                  QStringLiteral("line 20: [LCM Men] (line 16) comes first and holds for ages of [LC Men]: the table does "
                                 "not use [LC Men] for them"),
                  QStringLiteral("line 24: the ages of [XX Women 24-29] overlap those of [XX Women 20-24] (line 22): the first "
                                 "of them is used for the ages both hold"),
                  // Ages that do not read hold every age.
                  QStringLiteral("line 26: the ages \"30_34\" of [XX Women 30_34] do not read as written: write them as 20-24, "
                                 "12 or Open"),
                  QStringLiteral("line 26: the ages of [XX Women 30_34] overlap those of [XX Women 20-24] (line 22): the first "
                                 "of them is used for the ages both hold"),
                  QStringLiteral("line 26: the ages of [XX Women 30_34] overlap those of [XX Women 24-29] (line 24): the first "
                                 "of them is used for the ages both hold"),
                  QStringLiteral("line 27: [XX Women 40-44 extra] has words after its ages that are not read"),
                  QStringLiteral("line 27: the ages of [XX Women 40-44 extra] overlap those of [XX Women 30_34] (line 26): the "
                                 "first of them is used for the ages both hold"),
                  // Two blanks make an empty gender word, and the gender becomes the ages.
                  QStringLiteral("line 28: the gender word \"\" of [XX  Women 50-54] is none of MEN, WOMEN, MIXED and $: the "
                                 "section holds for mixed only"),
                  QStringLiteral("line 28: the ages \"Women\" of [XX  Women 50-54] do not read as written: write them as "
                                 "20-24, 12 or Open"),
                  QStringLiteral("line 28: [XX  Women 50-54] has words after its ages that are not read"),
                  QStringLiteral("line 29: the ages of [XX Women 60-55] hold no age"),
              }));
    EXPECT_EQ(ProblemTexts(check.notes),
              (QStringList{QStringLiteral("1 line has a second time, which only RUDOLPH tables use"),
                           QStringLiteral("line 4: Formula=CUBBED names no formula: the table computes with CUBED"),
                           QStringLiteral("line 6: the header key Author is not read")}));
    // Any one of the problems above is enough to make the table unusable.
    EXPECT_FALSE(check.Usable());
}

TEST(TableCheck, DuplicateSectionsAreNotCountedAsOverlapsTwice)
{
    // The same name again is one problem; an overlap is only between sections of different names.
    const TTableCheck check = CheckTableText(QStringLiteral("[Header]\n[SC Men]\n50_FR=21.00\n[sc MEN]\n50_FR=21.00\n"));
    // [sc MEN] matches [SC Men] in spite of its case, and yields this one problem and no overlap
    // message besides.
    EXPECT_EQ(ProblemTexts(check.problems),
              QStringList{QStringLiteral("line 4: [sc MEN] appears again (first on line 2): the point tables read the first "
                                         "one's lines for it")});
}

TEST(TableCheck, ASectionForEveryPoolOrGenderHidesTheAgesOfALaterOne)
{
    struct Case {
        const char *sections;
        QStringList problems;
    };
    // A hiding problem needs a wider section first that holds every pool, gender and age of the
    // later one; partial overlaps such as the third case draw none.
    const Case cases[] = {
        // A narrower section first and a wider one after it, which answers for the rest: no problem.
        {"[LC Men 20-24]\n50_FR=22.00\n[XX Men]\n50_FR=23.00\n[SC Women]\n50_FR=24.00\n[SC $]\n50_FR=25.00\n", {}},
        // Sections that share nothing.
        {"[XX Men 20-24]\n50_FR=23.00\n[LC Men 25-29]\n50_FR=22.00\n[LC Women]\n50_FR=25.00\n", {}},
        // Each holds for a part of the other: which one was meant for the men of the 25 m pool cannot be told.
        {"[XX Men]\n50_FR=23.00\n[SC $]\n50_FR=22.00\n", {}},
        {"[XX Men]\n50_FR=23.00\n[LC Men 20-24]\n50_FR=22.00\n",
         {QStringLiteral("line 6: [XX Men] (line 4) comes first and holds for ages of [LC Men 20-24]: the table does not "
                         "use [LC Men 20-24] for them")}},
        {"[SC $ 0-29]\n50_FR=23.00\n[SC Women 25-34]\n50_FR=22.00\n",
         {QStringLiteral("line 6: [SC $ 0-29] (line 4) comes first and holds for ages of [SC Women 25-34]: the table does "
                         "not use [SC Women 25-34] for them")}},
    };
    for (const Case &c : cases) {
        const TTableCheck check = CheckTableText(QStringLiteral("[Header]\nID=1\n\n") + QLatin1String(c.sections));
        EXPECT_EQ(ProblemTexts(check.problems), c.problems) << c.sections;
    }
}

TEST(TableCheck, HeaderProblemsAndNotes)
{
    struct Case {
        const char *text;
        QStringList problems;
        QStringList notes;
    };
    // Empty text and a text with only a comment both end with no sections. A text without [Header]
    // draws two problems and two notes. A lower-case formula keyword draws no note. Equal first
    // and second times under RUDOLPH are a problem, and 2147483648, one above the largest 32-bit
    // int, is refused as an ID.
    const Case cases[] = {
        {"", {QStringLiteral("the text has no sections: no [Header] and no base times")}, {}},
        {"; only a comment\n", {QStringLiteral("the text has no sections: no [Header] and no base times")}, {}},
        {"[LC Men]\n50_FR=21.88\n",
         {QStringLiteral("the table holds no base times: every time gets 0 points"),
          QStringLiteral("line 1: [LC Men] comes first, where [Header] belongs: its lines give no base times")},
         {QStringLiteral("there is no [Header]: the table has no name and computes with CUBED"),
          QStringLiteral("the header has no ID: the table folders pass over a file without one")}},
        {"[Header]\nID=5\nUseMenForMixed=yes\nFormula=cubed_dsv\n[LC]\n50_FR=21.88 25.00\n",
         {},
         {QStringLiteral("1 line has a second time, which only RUDOLPH tables use"),
          QStringLiteral("line 3: UseMenForMixed=yes is neither True nor False: it counts as False"),
          QStringLiteral("line 5: [LC] names no gender: it holds for mixed only")}},
        {"[Header]\nID=5\nFormula=RUDOLPH\n[LC Men]\n50_FR=21.88 21.88\n100_FR=48.30 55.00\n",
         {QStringLiteral("line 5: 50_FR: the second time 21.88 is not slower than the first 21.88")},
         {}},
        {"[Header]\nID=2147483648\n[LC Men]\n50_FR=21.88\n",
         {QStringLiteral("line 2: ID=2147483648 is not a whole number from 1 to 2147483647")},
         {}},
    };
    for (const Case &c : cases) {
        const TTableCheck check = CheckTableText(QString::fromUtf8(c.text));
        EXPECT_EQ(ProblemTexts(check.problems), c.problems) << c.text;
        EXPECT_EQ(ProblemTexts(check.notes), c.notes) << c.text;
        // Usable depends on problems alone, so the cases with notes but no problems are usable.
        EXPECT_EQ(check.Usable(), c.problems.isEmpty()) << c.text;
    }
}

TEST(TableCheck, ReportsWhatAUserWantsToKnow)
{
    // The women's section lists three events, of which only 50_FR has a value, and that value has
    // a second time; the men's two events both have one. That gives 1 + 2 = 3 base times in the
    // second report line.
    const TTableCheck check = CheckTableText(QStringLiteral(
        "[Header]\nName=Club\nVersion=2026\nFormula=RUDOLPH\nID=7300\n"
        "[XX Women 0-9]\n50_FR=37.4 44.1\n100_FR=\n1500_FR=\n[XX Men 0-9]\n50_FR=36.0 43.0\n100_FR=1:10.0 1:30.0\n"));
    // The first line joins Name and Version, then ID and formula. Each section line gives its line
    // number, and events without a value are named at the end.
    EXPECT_EQ(TableCheckReport(check),
              (QStringList{QStringLiteral("Club 2026, ID 7300, formula RUDOLPH"), QStringLiteral("2 sections, 3 base times"),
                           QStringLiteral("  [XX Women 0-9] (line 6): 3 events, 1 with a base time, 1 with a second time; "
                                          "without a value: 100_FR, 1500_FR"),
                           QStringLiteral("  [XX Men 0-9] (line 10): 2 events, 2 with a base time, 2 with a second time"),
                           QStringLiteral("The table is usable.")}));

    const TTableCheck broken = CheckTableText(QStringLiteral("[Header]\nName=Club\n[LC Men]\n50_FR=\n"));
    EXPECT_EQ(TableCheckReport(broken),
              (QStringList{QStringLiteral("Club, ID none, formula CUBED"), QStringLiteral("1 section, 0 base times"),
                           QStringLiteral("  [LC Men] (line 3): 1 event, 0 with a base time; without a value: 50_FR"),
                           QStringLiteral("problems:"),
                           QStringLiteral("  the table holds no base times: every time gets 0 points"),
                           QStringLiteral("notes:"),
                           QStringLiteral("  line 1: the header has no ID: the table folders pass over a file without one"),
                           QStringLiteral("The table is not usable: 1 problem.")}));
}

TEST(TableCheck, AFileThatCannotBeRead)
{
    const QString missing = QStringLiteral(MIREVO_TABLES_DIR "/no-such-table.txt");
    // The file does not exist: the check must still return a result, with one problem.
    const TTableCheck check = CheckTableFile(missing);
    ASSERT_EQ(check.problems.size(), 1);
    EXPECT_TRUE(check.problems.front().message.startsWith(missing + QStringLiteral(" cannot be read")));
    EXPECT_FALSE(check.Usable());
    // A real table of the tables folder passes the same file check.
    EXPECT_TRUE(CheckTableFile(QStringLiteral(MIREVO_TABLES_DIR "/wa_2026.txt")).Usable());
}
