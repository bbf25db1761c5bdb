// The point table printout composed on a recording printer.
#include "../report/recordingprintjob.h"
#include "../report/reportfixture.h"
#include "../report/qstringprint.h"

#include "i18n/bsswlanguage.h"
#include "points/controller.h"
#include "printout/pointtableprintout.h"
#include "report/trvreport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Id passed to Controller().GetPointTable in every test of this file; the titles the tests expect
// name it FINA Point Scoring 2004.
constexpr int32_t kFina2004 = 3000;

// Each print builds a fresh report and recording job in a Run, while the printout it attaches is
// kept in m_printout, so it stays alive after print returns and a later print in the same test
// replaces it.
class PointTablePrintoutTest : public ReportFixture
{
protected:
    // Bundles the job with the report that prints into it: the report is handed &job, so the two
    // live together on the heap and a test reads the drawn sheets from job and the document used
    // from report.
    struct Run {
        TRecordingPrintJob job;
        TTrvReport report;
    };

    // Prints the FINA 2004 table for the course, gender and age over the range on a recording printer.
    std::unique_ptr<Run> print(int32_t min, int32_t max, TBSSwCourse course = bsscLC, TBSSwGender gender = bssgMen,
                               int32_t age = 99)
    {
        // The course is set on the table object itself, before the printout is built from it;
        // gender and age go to the printout instead.
        BSRef<IBSSwPoints> table = Controller().GetPointTable(kFina2004);
        table->SetCourse(course);
        auto run = std::make_unique<Run>();
        m_printout = std::make_unique<TPointTablePrintout>(table, gender, age);
        // Attach, Loaded, SetRange, SetPrintJob and PrintToPrinter come in the order the preview
        // test below also uses: the range is given after Loaded and the recording job before
        // printing, so every sheet the run draws ends up in run->job.
        m_printout->Attach(run->report);
        run->report.Loaded();
        m_printout->SetRange(min, max);
        run->report.SetPrintJob(&run->job);
        TTrvSilentStatus status;
        run->report.PrintToPrinter(status);
        return run;
    }

    // The whole numbers printed on sheet i in drawing order: the points left and right of each row.
    static QStringList pointsColumns(const TRecordingPrintJob &job, int sheet)
    {
        QStringList points;
        // A text is kept only when QString::toInt parses all of it: "1000" does, while "48.30",
        // "---", "Pt." and "50 Fr" fail.
        for (const TSurfaceCall &call : job.textsOn(sheet, QString())) {
            bool number = false;
            call.Text.toInt(&number);
            if (number)
                points << call.Text;
        }
        return points;
    }

    // Exact matches only: on a German sheet "50 F" counts once while "50 Fr" counts nothing,
    // though one begins the other.
    static int count(const std::vector<TSurfaceCall> &calls, const QString &text)
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const TSurfaceCall &c) { return c.Text == text; }));
    }

    // Holds the printout of the latest print call; each call replaces it.
    std::unique_ptr<TPointTablePrintout> m_printout;
};

} // namespace

// Attaching alone, without Loaded or a print, names the document and its settings section, sets
// the ini id, leaves the document options at their defaults, sets the dialog options to
// pdCanPreview alone and installs the init, exemplar and page head handlers but not the one for
// all exemplars.
TEST_F(PointTablePrintoutTest, SetsUpTheReport)
{
    TTrvReport report;
    TPointTablePrintout printout(Controller().GetPointTable(kFina2004), bssgMen, 99);
    printout.Attach(report);
    EXPECT_EQ(report.IniVarID(), 1);
    EXPECT_EQ(report.Document().Name, QStringLiteral("IPSPointTable"));
    EXPECT_EQ(report.IniVarSection(), QStringLiteral("IPSPointTable"));
    EXPECT_EQ(report.Document().Options(), TDocumentOptions());
    EXPECT_EQ(report.Options(), TPrnDlgOptions(pdCanPreview));
    EXPECT_TRUE(report.OnInitReport && report.OnOneExemplar && report.OnPageHead);
    EXPECT_FALSE(report.OnAllExemplare);
}

TEST_F(PointTablePrintoutTest, LandscapeWithTenMillimetreMarginsWhateverIsStored)
{
    // The stored setup under the printout's document name asks for portrait and margins of 250 and
    // 300; the run must not follow it.
    TTrvDocument stored;
    stored.Name = QStringLiteral("IPSPointTable");
    stored.Landscape = false;
    stored.MarginLeft = 250;
    stored.MarginTop = 300;
    ASSERT_TRUE(stored.SaveSettings());
    const auto run = print(1000, 1000);
    const TTrvDocument &doc = run->report.LastRunDocument();
    // Both the recording job and the document the run used are landscape, with 100 on every side,
    // ten millimetres as the test's name gives it, and the report font at 70 percent.
    EXPECT_TRUE(run->job.landscape);
    EXPECT_TRUE(doc.Landscape);
    EXPECT_EQ(doc.MarginLeft, 100);
    EXPECT_EQ(doc.MarginRight, 100);
    EXPECT_EQ(doc.MarginTop, 100);
    EXPECT_EQ(doc.MarginBottom, 100);
    EXPECT_EQ(run->report.ReportFontPercent(), 70);
}

// The printout's own landscape and margins hold for its runs only: neither a preview nor a print started
// from the preview stores them as the user's page setup, which the page setup editor then shows.
TEST_F(PointTablePrintoutTest, OwnLandscapeAndMarginsAreNeverStoredAsThePageSetup)
{
    // The same stored portrait setup as in the test above, saved before the report loads it.
    TTrvDocument stored;
    stored.Name = QStringLiteral("IPSPointTable");
    stored.Landscape = false;
    stored.MarginLeft = 250;
    stored.MarginTop = 300;
    ASSERT_TRUE(stored.SaveSettings());

    TRecordingPrintJob job;
    TTrvReport report;
    TPointTablePrintout printout(Controller().GetPointTable(kFina2004), bssgMen, 99);
    printout.Attach(report);
    report.Loaded();
    printout.SetRange(1000, 1000);
    report.SetPrintJob(&job);
    TTrvSilentStatus status;
    // A preview first, then the print from the same report, as a print started from the preview;
    // the ASSERT makes sure the preview really drew pages before the printer run.
    report.PrintToPreview(status);
    ASSERT_GT(report.PreviewPages().Count(), 0);
    report.PrintToPrinter(status);
    EXPECT_TRUE(job.landscape);

    // The setup the report keeps, and the one in the settings file.
    TTrvDocument reread;
    // A fresh document of the same name reads the settings file back, so the loop checks both the
    // report's setup in memory and what was written.
    reread.Name = QStringLiteral("IPSPointTable");
    reread.LoadSettings();
    for (const TTrvDocument *setup : {&report.Document(), &reread}) {
        EXPECT_FALSE(setup->Landscape);
        EXPECT_EQ(setup->MarginLeft, 250);
        EXPECT_EQ(setup->MarginTop, 300);
        // The right margin was never set before saving; it must still read 150 rather than the
        // printout's 100, and the printout's title lines must not have stuck either.
        EXPECT_EQ(setup->MarginRight, 150);
        EXPECT_TRUE(setup->TitleLines.isEmpty());
    }
}

TEST_F(PointTablePrintoutTest, HeadLinesNameTableGenderCourseAndAge)
{
    struct Case {
        TBSSwCourse course;
        TBSSwGender gender;
        int32_t age;
        QString line;
    };
    // Age 99 leaves the age out of the head line; any other age is appended, so 15 gives "Men,
    // Long Course (50m), 15 years".
    const Case cases[] = {
        {bsscLC, bssgMen, 99, QStringLiteral("Men, Long Course (50m)")},
        {bsscLC, bssgMen, 15, QStringLiteral("Men, Long Course (50m), 15 years")},
        {bsscSC, bssgWomen, 99, QStringLiteral("Women, Short Course (25m)")},
        {bsscSCY, bssgWomen, 12, QStringLiteral("Women, Short Course Yards (25y), 12 years")},
        {bsscSC33, bssgMen, 99, QStringLiteral("Men, Short Course (33m)")},
        {bsscSC16, bssgMen, 99, QStringLiteral("Men, Short Course (16m)")},
    };
    for (const Case &c : cases) {
        // A single row is enough, since only the heads are checked here.
        const auto run = print(1, 1, c.course, c.gender, c.age);
        const TTrvDocument &doc = run->report.LastRunDocument();
        // The table name comes first and the case's line second; HeadLeft repeats the title lines
        // and HeadRight's second line carries the hint about times missing from the table.
        EXPECT_EQ(doc.TitleLines, QStringList({QStringLiteral("FINA Point Scoring 2004"), c.line}));
        EXPECT_EQ(doc.HeadLeft, doc.TitleLines);
        ASSERT_EQ(doc.HeadRight.size(), 2);
        EXPECT_EQ(doc.HeadRight.at(1), QStringLiteral("For times not printed in the table use the next slower time in the list."));
        // Although the title lines and the left head both carry it, the line is drawn only once on
        // the first sheet.
        EXPECT_EQ(count(run->job.sheet(0), c.line), 1) << c.line;
    }
}

TEST_F(PointTablePrintoutTest, SingleRowWhenMinEqualsMax)
{
    // A single row: "1000" twice for the points at both ends, its 100 m freestyle time 48.30 once,
    // no dashes since the top row always shows its times, "Pt." over both points columns and the
    // last event title once.
    const auto run = print(1000, 1000);
    ASSERT_EQ(run->job.sheetCount(), 1);
    const auto sheet = run->job.sheet(0);
    EXPECT_EQ(count(sheet, QStringLiteral("1000")), 2);
    EXPECT_EQ(count(sheet, QStringLiteral("48.30")), 1);
    EXPECT_EQ(count(sheet, QStringLiteral("---")), 0);
    EXPECT_EQ(count(sheet, QStringLiteral("Pt.")), 2);
    EXPECT_EQ(count(sheet, QStringLiteral("400 Me")), 1);
}

TEST_F(PointTablePrintoutTest, MaxBelowMinGivesTheHeadsOnly)
{
    // With max below min no row is printed, yet the sheet still carries the table name, both "Pt."
    // titles and the event titles.
    const auto run = print(500, 400);
    ASSERT_EQ(run->job.sheetCount(), 1);
    const auto sheet = run->job.sheet(0);
    EXPECT_EQ(count(sheet, QStringLiteral("Pt.")), 2);
    EXPECT_EQ(count(sheet, QStringLiteral("50 Fr")), 1);
    EXPECT_EQ(count(sheet, QStringLiteral("FINA Point Scoring 2004")), 1);
    EXPECT_TRUE(pointsColumns(run->job, 0).isEmpty());
}

TEST_F(PointTablePrintoutTest, FullRangeRunsDownOverPagesWithTitlesAndSeparators)
{
    // The table runs from 1100 down to 1 over more than ten sheets, each repeating the column
    // titles and the table name.
    const auto run = print(1, 1100);
    const int sheets = run->job.sheetCount();
    ASSERT_GT(sheets, 10);
    QStringList points;
    for (int i = 0; i < sheets; ++i) {
        const auto sheet = run->job.sheet(i);
        EXPECT_EQ(count(sheet, QStringLiteral("Pt.")), 2) << "sheet " << i;
        EXPECT_EQ(count(sheet, QStringLiteral("1500 Fr")), 1) << "sheet " << i;
        EXPECT_EQ(count(sheet, QStringLiteral("FINA Point Scoring 2004")), 1) << "sheet " << i;
        points << pointsColumns(run->job, i);
    }
    ASSERT_EQ(points.size(), 2 * 1100);
    // Drawing order puts n at index 2*(1100-n) and the one after: 1100 at 0 and 1, 1099 at 2 and
    // 3, down to 1 at 2198 and 2199.
    for (int n = 1100; n >= 1; --n) {
        ASSERT_EQ(points.at(2 * (1100 - n)), QString::number(n));
        ASSERT_EQ(points.at(2 * (1100 - n) + 1), QString::number(n));
    }
    // One single separator under every fifth row, and a double line under the column titles of each page.
    const auto lines = run->job.surface.CallsOf(TSurfaceOp::Line);
    // 1100/5 gives 220 single separators, plus two lines per sheet for the double line; with 12
    // sheets that would be 220 + 24 = 244 calls.
    EXPECT_EQ(int(lines.size()), 1100 / 5 + 2 * sheets);
}

TEST_F(PointTablePrintoutTest, PrintsInThePrintLanguageAndLeavesTheInterfaceInEnglish)
{
    // German as print language in the settings, with the shipped German file next to the program; the
    // interface stays English.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    // Interface language 3 and print language 1 are written before the language is freed and
    // loaded again from the built-in catalogue, so Language() picks them up; the ASSERTs confirm
    // that print language 1 is German.
    ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 3));
    ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxPrnLanguage"), 1));
    FreeLanguage();
    Language().LoadFromStrings(BuiltInCatalogueLines());
    ASSERT_EQ(Language().PrintLanguage(), 1);
    ASSERT_EQ(LanguageCodeOf(1), QStringLiteral("de"));

    const QString hint = QStringLiteral("Für Zeiten, die nicht in der Tabelle stehen, gilt die nächstlangsamere Zeit der Liste.");
    const QString headLine = QStringLiteral("Männer, Langbahn (50m), 15 Jahre");
    const auto run = print(1000, 1000, bsscLC, bssgMen, 15);
    ASSERT_EQ(run->job.sheetCount(), 1);
    const auto sheet = run->job.sheet(0);
    // The German sheet uses "Pkt." and German stroke codes: exact counts find "50 F" once and "50
    // Fr" nowhere.
    EXPECT_EQ(count(sheet, QStringLiteral("Pkt.")), 2);
    EXPECT_EQ(count(sheet, QStringLiteral("Pt.")), 0);
    for (const char *title : {"50 F", "1500 F", "200 R", "100 B", "100 S", "400 L"})
        EXPECT_EQ(count(sheet, QString::fromUtf8(title)), 1) << title;
    EXPECT_EQ(count(sheet, QStringLiteral("50 Fr")), 0);
    // The head line and the hint appear translated, once each, and the run's document carries them
    // as title line and right head.
    EXPECT_EQ(count(sheet, headLine), 1);
    EXPECT_EQ(count(sheet, hint), 1);
    const TTrvDocument &doc = run->report.LastRunDocument();
    EXPECT_EQ(doc.TitleLines, QStringList({QStringLiteral("FINA Point Scoring 2004"), headLine}));
    ASSERT_EQ(doc.HeadRight.size(), 2);
    EXPECT_EQ(doc.HeadRight.at(1), hint);

    // Afterwards the catalogue and the vocabulary are English again.
    EXPECT_EQ(Language().GetText(QStringLiteral("S"), 111), QStringLiteral("Pt."));
    EXPECT_EQ(SwimStrokeCode(bssFR), QStringLiteral("Fr"));
    EXPECT_EQ(PointTableHeadLine(bssgMen, bsscLC, 15), QStringLiteral("Men, Long Course (50m), 15 years"));
}
