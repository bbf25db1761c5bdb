// The calculator panel in the real main window (offscreen): start state, calculations by keyboard and
// button, the cases the coaches rely on, focus, keys, accessors and the drawing of the history.
#include "app/explanationarea.h"
#include "points/controller.h"
#include "points/pointtableclass.h"
#include "points/tablefolders.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace {

// Fixture whose tests start with the main window already open, so each test talks to the panel
// through calc() and reads the history through topLine(); tests that must change the tables before
// the window exists use WindowFixture directly instead.
class CalculatorPanel : public WindowFixture
{
protected:
    // The base setup runs first and the window opens after it;
    // HistoryItemsStayApartWhateverTheTableIsCalled splits these two steps to register a table in
    // between.
    void SetUp() override
    {
        WindowFixture::SetUp();
        openWindow();
    }

    // Types the text into the time field (time mode) or the points field (points mode) over its whole
    // text, as after a calculation, and presses Enter there.
    void typeAndEnter(bool pointsMode, const char *typed)
    {
        (pointsMode ? calc().PointsMode() : calc().TimeMode())->click();
        TTrvEdit *field = pointsMode ? calc().PointsEdit() : calc().TimeEdit();
        // Focus plus select-all makes the typed keys replace the whole text, as they would right
        // after a calculation, which also leaves the field's text selected.
        field->setFocus();
        field->selectAll();
        // An empty string clears the selected text with Delete, so the "empty time" case
        // calculates with a blank field rather than with the previous value.
        if (*typed)
            QTest::keyClicks(field, QString::fromLatin1(typed));
        else
            QTest::keyClick(field, Qt::Key_Delete);
        // Return in the field is what starts the calculation here; no button is clicked.
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The newest calculation is item 0: after two calculations the first one has moved to item 1
    // (see TypedTimeAndEnterPutsALineOnTop). An empty history gives an empty string instead of
    // touching a missing item.
    QString topLine() const
    {
        TTrvListBox *history = m_window->Calculator()->History();
        return history->count() > 0 ? history->item(0)->text() : QString();
    }
};

// The start state before any calculation: table 1005 at index 0, 34 events with the relay at row
// 19, five pools in the order the pool rows of the other tests rely on (0 25m, 1 50m, 2 25y, 3
// 33m, 4 16m), men, age 99 and an empty time mask. CurrentTable stays null until the first
// calculation.
TEST_F(CalculatorPanel, StartsWithTheFirstTableAndTimeMode)
{
    EXPECT_EQ(calc().PointTables()->currentText(), QStringLiteral("DSV Master Performance Table 1998"));
    EXPECT_EQ(calc().PointTables()->SelectedIndex(), 0);
    EXPECT_EQ(calc().TableID(), 1005);
    EXPECT_EQ(calc().SwimStyles()->ItemCount(), 34);
    EXPECT_EQ(calc().SwimStyles()->currentText(), QStringLiteral("50m Freestyle"));
    EXPECT_EQ(calc().SwimStyles()->ItemText(19), QStringLiteral("4 x 100m Freestyle Relay"));
    EXPECT_EQ(calc().Pools()->Items(), QStringList({QStringLiteral("25m Pool"), QStringLiteral("50m Pool"),
                                                     QStringLiteral("25y Pool"), QStringLiteral("33m Pool"),
                                                     QStringLiteral("16m Pool")}));
    EXPECT_EQ(calc().Pools()->SelectedIndex(), 0);
    EXPECT_EQ(calc().Gender()->ItemIndex(), 0);
    EXPECT_EQ(calc().GenderCode(), bssgMen);
    EXPECT_EQ(calc().AgeEdit()->Text(), QStringLiteral("99"));
    EXPECT_EQ(calc().Age(), 99);
    EXPECT_EQ(calc().CourseCode(), bsscSC);
    EXPECT_TRUE(calc().TimeMode()->isChecked());
    EXPECT_FALSE(calc().PointsMode()->isChecked());
    EXPECT_TRUE(calc().TimeEdit()->isEnabled());
    EXPECT_FALSE(calc().PointsEdit()->isEnabled());
    EXPECT_EQ(calc().TimeEdit()->QLineEdit::text(), QStringLiteral("__:__.__"));
    EXPECT_EQ(calc().History()->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), calc().TimeEdit());
    EXPECT_EQ(calc().CurrentTable(), nullptr);
}

TEST_F(CalculatorPanel, EnglishTextsFromTheCatalogue)
{
    EXPECT_EQ(calc().windowTitle(), QStringLiteral("Calculate points"));
    EXPECT_EQ(calc().CalculateButton()->text(), QStringLiteral("Calculate"));
    EXPECT_EQ(plain(calc().AgeLabel()->text()), QStringLiteral("Age:"));
    EXPECT_EQ(plain(calc().TimeMode()->text()), QStringLiteral("Enter time:"));
    EXPECT_EQ(plain(calc().PointsMode()->text()), QStringLiteral("Enter points:"));
    EXPECT_EQ(calc().Gender()->title(), QStringLiteral("Gender"));
    ASSERT_EQ(calc().Gender()->Items().size(), 2);
    EXPECT_EQ(plain(calc().Gender()->Items().at(0)), QStringLiteral("Men"));
    EXPECT_EQ(plain(calc().Gender()->Items().at(1)), QStringLiteral("Women"));
    // The captions got accelerator letters, each a different one, and the label leads to the age field.
    QStringList letters;
    // Takes the letter after the first "&" of each caption and upper-cases it, so "a" and "A"
    // count as the same key; five captions must leave five distinct letters after
    // removeDuplicates.
    for (const QString &caption : {calc().AgeLabel()->text(), calc().TimeMode()->text(), calc().PointsMode()->text(),
                                   calc().Gender()->Button(0)->text(), calc().Gender()->Button(1)->text()}) {
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << caption.toStdString();
        letters << caption.mid(amp + 1, 1).toUpper();
    }
    letters.removeDuplicates();
    EXPECT_EQ(letters.size(), 5) << letters.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(calc().AgeLabel()->buddy(), calc().AgeEdit());
}

TEST_F(CalculatorPanel, TypedTimeAndEnterPutsALineOnTop)
{
    // "005000" is typed digit by digit into the mask and reads as 50.00; the starting table yields
    // 0 Pt. for it.
    typeAndEnter(false, "005000");
    EXPECT_EQ(topLine(), QStringLiteral("DSV Masters 98;50m Freestyle;Men;99;50.00;0 Pt."));

    // Typed as a coach writes it.
    choose(3000, 1, 1, 0, "99");
    // The same time typed with a dot reads as 50.00 too; with table 3000, 100m freestyle in the
    // 50m pool it gives 901 Pt.
    typeAndEnter(false, "50.00");
    ASSERT_EQ(calc().History()->count(), 2);
    EXPECT_EQ(topLine(), QStringLiteral("FINA 2004;100m Freestyle;Men;99;50.00;901 Pt."));
    EXPECT_EQ(calc().History()->item(1)->text(), QStringLiteral("DSV Masters 98;50m Freestyle;Men;99;50.00;0 Pt."));
    // The tooltip repeats the line with ", " separators and without the age column.
    EXPECT_EQ(calc().History()->item(0)->toolTip(), QStringLiteral("FINA 2004, 100m Freestyle, Men, 50.00, 901 Pt."));
    // The typed time is written back in its normal form, the points go into the points field.
    EXPECT_EQ(calc().TimeEdit()->AsChron(), 500000);
    EXPECT_EQ(calc().PointsEdit()->Text(), QStringLiteral("901"));
    ASSERT_NE(calc().CurrentTable(), nullptr);
    EXPECT_EQ(calc().CurrentTable()->ShortName(), QStringLiteral("FINA 2004"));
}

// A table file may give any short name, ";" included: the history keeps the line's items apart, so
// the columns and the hidden age 99 stay where they belong.
TEST_F(WindowFixture, HistoryItemsStayApartWhateverTheTableIsCalled)
{
    // The table file carries ";" in its short name. RegisterTableFolders must report exactly one
    // table read from the folder before the window opens, so that the list contains key 7601.
    const QString folder = path(QStringLiteral("tables"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeLines(folder + QStringLiteral("/semicolon.txt"),
               {QStringLiteral("[Header]"), QStringLiteral("ID=7601"), QStringLiteral("Name=Semicolon Test"),
                QStringLiteral("ShortNameVersion=Club;Table"), QStringLiteral("[LC Men]"), QStringLiteral("50_FR=25.00")});
    ASSERT_EQ(RegisterTableFolders(m_tables, {folder}, [](const QString &) {}), 1);
    openWindow();
    calc().PointTables()->SelectKey(7601);
    ASSERT_EQ(calc().PointTables()->SelectedKey(), 7601);
    calc().SwimStyles()->SetSelectedIndex(0);
    calc().Pools()->SetSelectedIndex(1);
    calc().TimeEdit()->setFocus();
    calc().TimeEdit()->selectAll();
    QTest::keyClicks(calc().TimeEdit(), QStringLiteral("25.00"));
    QTest::keyClick(calc().TimeEdit(), Qt::Key_Return);
    ASSERT_EQ(calc().History()->count(), 1);
    const QListWidgetItem *item = calc().History()->item(0);
    // The short name "Club;Table" appears whole in the line, followed by the usual columns. The
    // 25.00 base time for 50 freestyle, long course, met exactly gives 1000 Pt.
    EXPECT_EQ(item->text(), QStringLiteral("Club;Table;50m Freestyle;Men;99;25.00;1000 Pt."));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Club;Table, 50m Freestyle, Men, 25.00, 1000 Pt."));
}

// A table with one base time, 100 m freestyle for men in long course, as a table file would give it.
TBSSwPointTableClassRef clubTable(int32_t id, const char *name, const char *baseTime)
{
    // The text carries no ID; the id argument supplies it. The list shows Name followed by
    // Version, so "Club Table" is listed as "Club Table 2026".
    const QString text = QStringLiteral("[Header]\nName=%1\nVersion=2026\nShortNameVersion=%1\n[LC Men]\n100_FR=%2\n")
                             .arg(QString::fromUtf8(name), QString::fromUtf8(baseTime));
    // "memory" is passed as the source of the text, in place of a file path.
    return std::make_shared<TBSSwTextPointTableClass>(id, text, QStringLiteral("memory"));
}

// The table list follows the window's repository while the window is open: a table added, replaced or
// removed shows at once, and the selected table stays selected while it is listed.
TEST_F(CalculatorPanel, TableListFollowsTheRepository)
{
    // Selecting table 3000 first lets the test check that adding a table does not change the
    // selection.
    choose(3000, 1, 1, 0, "99");
    const QStringList builtIn = calc().PointTables()->Items();
    ASSERT_EQ(builtIn.size(), 8);

    m_tables.Register(clubTable(7701, "Club Table", "50.00"));
    // The new table is listed before the built-in ones, while the replacement "Zulu Table" below
    // is listed after them; the list is rebuilt with each change to m_tables.
    EXPECT_EQ(calc().PointTables()->Items(), QStringList{QStringLiteral("Club Table 2026")} + builtIn);
    EXPECT_EQ(calc().TableID(), 3000);
    EXPECT_EQ(calc().PointTables()->currentText(), QStringLiteral("FINA Point Scoring 2004"));
    // The new table calculates at once; the program's default tables do not know it.
    ASSERT_EQ(Controller().FindClass(7701), nullptr);
    choose(7701, 1, 1, 0, "99");
    typeAndEnter(false, "50.00");
    // The 50.00 base time met exactly gives 1000 Pt.
    EXPECT_EQ(topLine(), QStringLiteral("Club Table;100m Freestyle;Men;99;50.00;1000 Pt."));

    // Replaced: the new name and base time, still selected.
    ASSERT_TRUE(m_tables.Replace(clubTable(7701, "Zulu Table", "48.00")));
    EXPECT_EQ(calc().PointTables()->Items(), builtIn + QStringList{QStringLiteral("Zulu Table 2026")});
    EXPECT_EQ(calc().TableID(), 7701);
    typeAndEnter(false, "50.00");
    // The base time of the replacement is 48.00: 1000 × (48.00 / 50.00)³ = 884.7, rounded to 885.
    EXPECT_EQ(topLine(), QStringLiteral("Zulu Table;100m Freestyle;Men;99;50.00;885 Pt."));

    // Removed while selected: the first table is selected; the history keeps its lines.
    ASSERT_TRUE(m_tables.Remove(7701));
    EXPECT_EQ(calc().PointTables()->Items(), builtIn);
    // Removing the selected table falls back to 1005, the first entry. The two history lines
    // written with 7701 remain.
    EXPECT_EQ(calc().TableID(), 1005);
    EXPECT_EQ(calc().History()->count(), 2);

    // Another table removed: the selection stays.
    choose(3000, 1, 1, 0, "99");
    ASSERT_TRUE(m_tables.Remove(1004));
    // Eight built-in tables minus 1004 leave 7; the name checked is the one listed for 1004.
    EXPECT_EQ(calc().PointTables()->Items().size(), 7);
    EXPECT_FALSE(calc().PointTables()->Items().contains(QStringLiteral("SNC Performance Ratings 2003/2004")));
    EXPECT_EQ(calc().TableID(), 3000);
}

// One row of CasesThatMatter. The rows are indexes into the event and pool lists, in the order
// checked in StartsWithTheFirstTableAndTimeMode. An empty pointsText means the field shows 0 as
// blank.
struct PanelCase {
    const char *what;
    int32_t table;
    int eventRow;
    int poolRow;
    int gender; // radio item: 0 men, 1 women
    const char *age;
    bool pointsMode;
    const char *typed;
    const char *line;       // expected top line
    const char *pointsText; // the points field afterwards
    // The course of the table actually used follows the chosen pool even where the table has no
    // section for it, as in the FINA 33m and 16m rows.
    TBSSwCourse course;     // of the table used
};

TEST_F(CalculatorPanel, CasesThatMatter)
{
    // Expected scores are worked from the base time 48.30 (100 free, 50m pool, table 3000): 45.00
    // gives 1000 × (48.30 / 45.00)³ = 1236.5, so 1237, since time mode has no cap. 2000 points is
    // cut to the points field's maximum of 1100, and 48.30 / 1.1^(1/3) = 46.79. A time that yields
    // nothing, or points at or below 0, leaves the time column blank and shows 0 Pt.
    const PanelCase cases[] = {
        {"FINA 100 free, 25m pool: short course", 3000, 1, 0, 0, "99", false, "005000",
         "FINA 2004;100m Freestyle;Men;99;50.00;820 Pt.", "820", bsscSC},
        {"FINA 100 free, 50m pool: long course", 3000, 1, 1, 0, "99", false, "005000",
         "FINA 2004;100m Freestyle;Men;99;50.00;901 Pt.", "901", bsscLC},
        {"SNC names its pool", 1004, 0, 0, 1, "99", false, "003000", "SNC SC 2003/2004;50m Freestyle;Women;99;30.00;0 Pt.",
         "", bsscSC},
        {"relay looked up as 400 free", 3000, 19, 1, 0, "99", false, "3:20.00",
         "FINA 2004;4 x 100m Freestyle Relay;Men;99;3:20.00;1411 Pt.", "1411", bsscLC},
        {"empty time", 3000, 1, 1, 0, "99", false, "", "FINA 2004;100m Freestyle;Men;99;;0 Pt.", "", bsscLC},
        {"no time", 3000, 1, 1, 0, "99", false, "nt", "FINA 2004;100m Freestyle;Men;99;;0 Pt.", "", bsscLC},
        {"1000 points", 3000, 1, 1, 0, "99", true, "1000", "FINA 2004;100m Freestyle;Men;99;48.30;1000 Pt.", "1000",
         bsscLC},
        {"2000 points read as 1100", 3000, 1, 1, 0, "99", true, "2000", "FINA 2004;100m Freestyle;Men;99;46.79;1100 Pt.",
         "1100", bsscLC},
        {"time mode is not capped", 3000, 1, 1, 0, "99", false, "004500", "FINA 2004;100m Freestyle;Men;99;45.00;1237 Pt.",
         "1237", bsscLC},
        {"negative points count as 0", 3000, 1, 1, 0, "99", true, "-5", "FINA 2004;100m Freestyle;Men;99;;0 Pt.", "",
         bsscLC},
        {"Rudolph, women 12, 50m pool", 1105, 0, 1, 1, "12", false, "003000",
         "Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt.", "146", bsscLC},
        {"Rudolph, 25m pool", 1105, 0, 0, 1, "12", false, "003000",
         "Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt.", "146", bsscSC},
        {"Rudolph (course XX) in the 33m pool", 1105, 0, 3, 1, "12", false, "003000",
         "Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt.", "146", bsscSC33},
        {"Rudolph (course XX) in the 16m pool", 1105, 0, 4, 1, "12", false, "003000",
         "Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt.", "146", bsscSC16},
        {"DSV Masters 2004 at 18: no section", 1008, 0, 1, 0, "18", false, "003000",
         "DSV Masters 04;50m Freestyle;Men;18;30.00;0 Pt.", "", bsscLC},
        {"DSV Masters 2004 at 18, points mode", 1008, 0, 1, 0, "18", true, "500", "DSV Masters 04;50m Freestyle;Men;18;;500 Pt.",
         "500", bsscLC},
        {"FINA has no 33m pool", 3000, 1, 3, 0, "99", false, "005000", "FINA 2004;100m Freestyle;Men;99;50.00;0 Pt.", "",
         bsscSC33},
        {"FINA has no 16m pool", 3000, 1, 4, 0, "99", true, "1000", "FINA 2004;100m Freestyle;Men;99;;1000 Pt.", "1000",
         bsscSC16},
        {"SNC has no 16m pool", 1004, 0, 4, 0, "99", false, "002500", "SNC SC16 2003/2004;50m Freestyle;Men;99;25.00;0 Pt.",
         "", bsscSC16},
    };
    // The cases run one after another in the same window, and every case must add exactly one
    // line, a 0 Pt. one included. The counter tracks the expected history length.
    int lines = 0;
    for (const PanelCase &c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.table, c.eventRow, c.poolRow, c.gender, c.age);
        typeAndEnter(c.pointsMode, c.typed);
        ++lines;
        EXPECT_EQ(calc().History()->count(), lines);
        EXPECT_EQ(topLine(), QString::fromUtf8(c.line));
        EXPECT_EQ(calc().PointsEdit()->Text(), QString::fromUtf8(c.pointsText));
        ASSERT_NE(calc().CurrentTable(), nullptr);
        EXPECT_EQ(calc().CurrentTable()->GetCourse(), c.course);
        // A case that opened a message box would leave a modal widget here and block the key
        // clicks of the next case.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // never a message
    }
}

TEST_F(CalculatorPanel, FieldsShowTheResult)
{
    choose(3000, 1, 1, 0, "99");
    typeAndEnter(true, "1000");
    // 1000 points for 48.30 is written back into the mask with its minutes left as placeholders.
    EXPECT_EQ(calc().TimeEdit()->QLineEdit::text(), QStringLiteral("__:48.30"));
    typeAndEnter(false, "nt");
    EXPECT_EQ(calc().TimeEdit()->AsChron(), ChronNoTime);
    EXPECT_TRUE(calc().TimeEdit()->Text().contains(QLatin1String("NT")));
    EXPECT_EQ(calc().PointsEdit()->Text(), QString()); // 0 is shown blank
    // A typed age outside 1..99 is read as its bound.
    calc().AgeEdit()->SetText(QStringLiteral("0"));
    EXPECT_EQ(calc().Age(), 1);
    calc().AgeEdit()->SetText(QStringLiteral("150"));
    EXPECT_EQ(calc().Age(), 99);
}

TEST_F(CalculatorPanel, FocusAndWholeTextSelectedAfterEachCalculation)
{
    choose(3000, 1, 1, 0, "99");
    // After a calculation the focus is back in the field of the mode and its whole text is
    // selected. The digits typed next therefore replace 50.00 without a select-all.
    typeAndEnter(false, "005000");
    EXPECT_EQ(QApplication::focusWidget(), calc().TimeEdit());
    EXPECT_TRUE(calc().TimeEdit()->hasSelectedText());
    EXPECT_EQ(calc().TimeEdit()->selectedText(), calc().TimeEdit()->QLineEdit::text());

    // The next value goes in at once: typing replaces the selected time.
    QTest::keyClicks(calc().TimeEdit(), QStringLiteral("004800"));
    // The keypad Enter key calculates as Return does. 48.00 gives 1000 × (48.30 / 48.00)³ =
    // 1018.9, so 1019.
    QTest::keyClick(calc().TimeEdit(), Qt::Key_Enter);
    EXPECT_EQ(topLine(), QStringLiteral("FINA 2004;100m Freestyle;Men;99;48.00;1019 Pt."));

    // A click on Calculate in points mode ends in the points field.
    calc().PointsMode()->click();
    calc().PointsEdit()->SetText(QStringLiteral("700"));
    // A mouse click on Calculate also ends with the focus in the mode's field and its text
    // selected.
    QTest::mouseClick(calc().CalculateButton(), Qt::LeftButton);
    EXPECT_TRUE(topLine().endsWith(QLatin1String(";700 Pt.")));
    EXPECT_EQ(QApplication::focusWidget(), calc().PointsEdit());
    EXPECT_EQ(calc().PointsEdit()->selectedText(), QStringLiteral("700"));
}

TEST_F(CalculatorPanel, EnterInOtherControlsPressesTheDefaultButton)
{
    // Return in a control that does not calculate by itself presses the default button. Each
    // Return adds one line, and the focus goes to the time field because time mode is active.
    EXPECT_TRUE(calc().CalculateButton()->isDefault());
    calc().Pools()->setFocus();
    QTest::keyClick(calc().Pools(), Qt::Key_Return);
    ASSERT_EQ(calc().History()->count(), 1);
    calc().AgeEdit()->setFocus();
    QTest::keyClick(calc().AgeEdit(), Qt::Key_Return);
    EXPECT_EQ(calc().History()->count(), 2);
    EXPECT_EQ(QApplication::focusWidget(), calc().TimeEdit());
}

TEST_F(CalculatorPanel, NoEventSelectedComputesNothing)
{
    calc().PointsMode()->click();
    // Index -1 leaves no event chosen. Calculate then writes no line and leaves the typed points
    // as they were, yet still moves the focus to the points field.
    calc().SwimStyles()->SetSelectedIndex(-1);
    calc().PointsEdit()->SetText(QStringLiteral("500"));
    calc().AgeEdit()->setFocus();
    calc().CalculateClick();
    EXPECT_EQ(calc().History()->count(), 0);
    EXPECT_EQ(calc().PointsEdit()->Text(), QStringLiteral("500"));
    EXPECT_EQ(QApplication::focusWidget(), calc().PointsEdit());
}

TEST_F(CalculatorPanel, ModeSwitchEnablesOneField)
{
    QTest::mouseClick(calc().PointsMode(), Qt::LeftButton);
    EXPECT_TRUE(calc().PointsMode()->isChecked());
    EXPECT_FALSE(calc().TimeEdit()->isEnabled());
    EXPECT_TRUE(calc().PointsEdit()->isEnabled());
    QTest::mouseClick(calc().TimeMode(), Qt::LeftButton);
    EXPECT_TRUE(calc().TimeMode()->isChecked());
    EXPECT_TRUE(calc().TimeEdit()->isEnabled());
    EXPECT_FALSE(calc().PointsEdit()->isEnabled());
}

TEST_F(CalculatorPanel, EscapeClosesOnlyTheHiddenForm)
{
    // Escape in any of these controls must not close the main window or hide the panel. The form
    // that owns the panel is hidden already, and no calculation is started.
    for (QWidget *w : std::initializer_list<QWidget *>{calc().TimeEdit(), calc().Pools(), calc().AgeEdit()}) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(m_window->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(calc().isVisible());
        EXPECT_TRUE(calc().Panel()->isVisible());
    }
    EXPECT_EQ(calc().History()->count(), 0);
}

TEST_F(CalculatorPanel, AccessorsForThePrintout)
{
    // Row 4 of the events with the 50m pool, women and age 12. Pool rows 2 and 4 map to bsscSCY
    // and bsscSC16, as read by the printout accessors.
    choose(3000, 4, 1, 1, "12");
    EXPECT_EQ(calc().TableID(), 3000);
    EXPECT_EQ(calc().CourseCode(), bsscLC);
    EXPECT_EQ(calc().GenderCode(), bssgWomen);
    EXPECT_EQ(calc().Age(), 12);
    calc().Pools()->SetSelectedIndex(2);
    EXPECT_EQ(calc().CourseCode(), bsscSCY);
    calc().Pools()->SetSelectedIndex(4);
    EXPECT_EQ(calc().CourseCode(), bsscSC16);
    calc().Gender()->Button(0)->click();
    EXPECT_EQ(calc().GenderCode(), bssgMen);
}

// Answers presses + 1 object names: the focus at the start, then the focus after each Tab. It
// needs some widget to hold the focus when it is called.
QStringList tabStops(int presses)
{
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

TEST_F(CalculatorPanel, TabOrder)
{
    // In the order of the screen: the left column, the right one, then age and "Calculate" at the bottom.
    // Radio buttons are entered at the chosen one, a disabled field is skipped and the history list is no
    // tab stop.
    calc().PointTables()->setFocus();
    // Eight presses give nine names; the ninth is CBPointTables again, so the chain closes with no
    // other stop. The history list is not visited.
    QStringList visited = tabStops(8);
    QStringList expected{QStringLiteral("CBPointTables"), QStringLiteral("CBSwimStyle"), QStringLiteral("CBPool"),
                         QStringLiteral("RgrGeschlechtItem0"), QStringLiteral("RBTime"), QStringLiteral("ETime"),
                         QStringLiteral("EAge"), QStringLiteral("BCalculate"), QStringLiteral("CBPointTables")};
    EXPECT_EQ(visited, expected) << visited.join(QLatin1Char(',')).toStdString();

    // A click moves the focus onto the button, which then is the one Tab reaches.
    QTest::mouseClick(calc().PointsMode(), Qt::LeftButton);
    QTest::mouseClick(calc().Gender()->Button(1), Qt::LeftButton);
    calc().PointTables()->setFocus();
    visited = tabStops(8);
    expected = QStringList{QStringLiteral("CBPointTables"), QStringLiteral("CBSwimStyle"), QStringLiteral("CBPool"),
                           QStringLiteral("RgrGeschlechtItem1"), QStringLiteral("RBPoints"), QStringLiteral("EPoints"),
                           QStringLiteral("EAge"), QStringLiteral("BCalculate"), QStringLiteral("CBPointTables")};
    EXPECT_EQ(visited, expected) << visited.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(calc().History()->focusPolicy() & Qt::TabFocus);

    // Backwards from the time field after a calculation.
    QTest::mouseClick(calc().TimeMode(), Qt::LeftButton);
    // The calculation leaves the focus in ETime, the start of the backward walk with Shift+Tab.
    calc().CalculateClick();
    QStringList back{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        back << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(back, QStringList({QStringLiteral("ETime"), QStringLiteral("RBTime"), QStringLiteral("RgrGeschlechtItem1"),
                                 QStringLiteral("CBPool")}))
        << back.join(QLatin1Char(',')).toStdString();
}

TEST_F(CalculatorPanel, DesignPositions)
{
    const QList<QPair<QWidget *, QRect>> positions{
        {calc().PointTables(), QRect(5, 5, 390, 21)}, {calc().SwimStyles(), QRect(5, 30, 170, 21)},
        {calc().Pools(), QRect(5, 55, 170, 21)},      {calc().Gender(), QRect(5, 80, 170, 35)},
        {calc().AgeLabel(), QRect(195, 96, 60, 13)},  {calc().AgeEdit(), QRect(260, 92, 30, 21)},
        {calc().CalculateButton(), QRect(315, 90, 80, 25)}, {calc().History(), QRect(0, 125, 400, 175)},
    };
    // Each control must sit directly on the panel widget, not on the hidden form, at its exact
    // design rectangle.
    for (const auto &[widget, rect] : positions) {
        EXPECT_EQ(widget->parentWidget(), calc().Panel()) << widget->objectName().toStdString();
        EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
    }
    EXPECT_EQ(calc().Panel()->size(), QSize(400, 300));
    // The time and points fields end at x 395, 50 pixels wide or as wide as the font needs for a time;
    // the mode buttons end before them.
    for (const auto &[field, button, top] : {std::tuple{calc().TimeEdit(), static_cast<QWidget *>(calc().TimeMode()), 30},
                                             std::tuple{calc().PointsEdit(), static_cast<QWidget *>(calc().PointsMode()), 55}}) {
        // QRect::right() is left + width − 1, so a field ending at x 395 reports 394. Its left
        // edge depends on the width the font needs.
        EXPECT_EQ(field->geometry().right(), 394) << field->objectName().toStdString();
        EXPECT_EQ(field->geometry().top(), top);
        EXPECT_EQ(field->height(), 21);
        EXPECT_GE(field->width(), 50);
        // Both fields take the time field's width, so the points field lines up under it.
        EXPECT_EQ(field->width(), calc().TimeEdit()->width());
        const QString shown = QStringLiteral("00:00.00");
        EXPECT_GT(field->width(), field->fontMetrics().horizontalAdvance(shown));
        EXPECT_EQ(button->geometry().left(), 230);
        EXPECT_EQ(button->geometry().top(), top + 2);
        // At least 5 pixels must lie between a mode button and its field, and the button is at
        // most 110 wide, whatever the caption's language.
        EXPECT_LE(button->geometry().right(), field->geometry().left() - 5);
        EXPECT_LE(button->width(), 110);
    }
    EXPECT_EQ(calc().SwimStyles()->maxVisibleItems(), 30);
    EXPECT_EQ(calc().PointTables()->maxVisibleItems(), 25);
    EXPECT_EQ(calc().Pools()->maxVisibleItems(), 15);
    EXPECT_EQ(calc().Gender()->Columns(), 2);
    // 1100 is the cap that turns typed 2000 points into 1100 in CasesThatMatter.
    EXPECT_EQ(calc().PointsEdit()->MaxValue(), 1100);
    EXPECT_EQ(calc().AgeEdit()->MinValue(), 1);
    EXPECT_EQ(calc().AgeEdit()->MaxValue(), 99);
    EXPECT_EQ(calc().PointsEdit()->Alignment(), TTrvEdit::taRightJustify);
    EXPECT_EQ(calc().TimeEdit()->EditType(), etChron);
    EXPECT_FALSE(calc().PointTables()->isEditable());
}

// The main window explains the latest calculation under the panel: the base time behind a score, or
// the reason for a 0 instead of a bare number.
TEST_F(CalculatorPanel, ExplanationOfTheLatestCalculation)
{
    // Same columns as PanelCase, but the expected value is a piece of the explanation's text, not
    // the history line.
    struct Case {
        const char *name;
        int32_t table;
        int eventRow;
        int poolRow;
        int gender;
        const char *age;
        bool pointsMode;
        const char *typed;
        const char *expected;
    } cases[] = {
        {"score", 3000, 1, 1, 0, "99", false, "50.00",
         "FINA 2004, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 50.00)³ = 901.43, rounded to 901"},
        {"equivalent", 3000, 1, 1, 0, "99", false, "50.00", "Equivalent times:\n25m Pool: 48.45"},
        {"time", 3000, 1, 1, 0, "99", true, "1000", "Only 48.30 earns 1000 points.\nThe table gives 48.30."},
        {"relay", 3000, 19, 1, 0, "99", false, "3:20.00", "Relay: looked up as one swimmer over 400 m (400_FR)."},
        {"no age group", 7720, 1, 1, 0, "18", false, "1:00.00", "Club M has no age group for 18."},
        {"no base times at all", 1008, 1, 1, 0, "40", false, "1:00.00",
         "DSV Masters 04 ships without base times; import them with File → Point tables…"},
        {"no pool", 3000, 1, 3, 0, "99", false, "50.00", "FINA 2004 has no section for the 33m Pool."},
        {"no time", 3000, 1, 1, 0, "99", false, "", "FINA 2004: no time, so no points."},
    };
    // The area belongs to the main window, outside the panel, and is reached through m_window.
    TExplanationArea *area = m_window->Explanation();
    // The table the calculator starts with, DSV Masters 1998, has no base times, and says so at once.
    EXPECT_EQ(area->Lines(), QStringList{QStringLiteral("DSV Masters 98 ships without base times; import them with File → "
                                                        "Point tables…")});
    // Table 7720 has one section, for men 20-24, under the course label XX. Age 18 falls outside
    // it, which the "no age group" row expects.
    m_tables.Register(std::make_shared<TBSSwTextPointTableClass>(
        7720, QStringLiteral("[Header]\nName=Club Masters\nShortNameVersion=Club M\n[XX MEN 20-24]\n100_FR=1:00.00\n"),
        QStringLiteral("memory")));
    // Each case must find its text inside the area and keep the area visible. The rows run in
    // order, and the last one is a 0 with no time.
    for (const Case &c : cases) {
        choose(c.table, c.eventRow, c.poolRow, c.gender, c.age);
        typeAndEnter(c.pointsMode, c.typed);
        EXPECT_TRUE(area->Text().contains(QString::fromUtf8(c.expected))) << c.name << ": " << area->Text().toStdString();
        EXPECT_TRUE(area->isVisible()) << c.name;
    }
    // A 0 is explained in one sentence, and the history line is the panel's as before.
    EXPECT_EQ(area->Lines().size(), 1);
    EXPECT_EQ(topLine(), QStringLiteral("FINA 2004;100m Freestyle;Men;99;;0 Pt."));
}

} // namespace
