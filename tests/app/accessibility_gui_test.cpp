// The program as a screen reader sees it (offscreen): every focusable control of every window has a name,
// in English and in German; the main window is a frame, the dialogs are dialogs.
#include "accessibilityactive.h"
#include "accessibilitywalk.h"
#include "programwindows.h"

#include "app/explanationarea.h"

#include <QListWidget>

namespace {

// Builds on ProgramWindowsFixture, which supplies openWindow, programWindows, calc, path and
// useShippedGerman.
class Accessibility : public ProgramWindowsFixture
{
protected:
    // Every focusable control without a name, as "form: path", in every window of the program.
    QStringList unnamedEverywhere()
    {
        TFMain &main = openWindow();
        QStringList unnamed;
        for (const QString &path : UnnamedFocusableControls(&main))
            unnamed << QStringLiteral("TFMain: ") + path;
        for (const ProgramWindow &window : programWindows()) {
            // Each window is opened from the main window and shown, and the test waits until it is
            // exposed before its controls are walked. The unique_ptr destroys the window at the
            // end of the iteration.
            std::unique_ptr<QWidget> form = window.open(main);
            form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get())) << window.form;
            for (const QString &path : UnnamedFocusableControls(form.get()))
                unnamed << QString::fromLatin1(window.form) + QStringLiteral(": ") + path;
        }
        return unnamed;
    }
};

TEST_F(Accessibility, EveryFocusableControlHasANameInEnglish)
{
    const QStringList unnamed = unnamedEverywhere();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Accessibility, EveryFocusableControlHasANameInGerman)
{
    useShippedGerman();
    const QStringList unnamed = unnamedEverywhere();
    // Checking the current language makes sure the controls were in fact named in German, not in
    // English by a failed load.
    EXPECT_EQ(Language().CurrentLanguage(), 1);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Accessibility, NamesFollowTheLanguageWhenTheFormsAreTranslatedAgain)
{
    TFMain &main = openWindow();
    // A print dialog for the calculator's current table stays open while the language changes, so
    // its controls can be read before and after.
    TFPrintPointTable printout(m_tables, m_printer, main.Calculator()->TableID(), 99, bsscLC, bssgMen, &main);
    printout.show();
    const auto nameOf = [&printout](const char *control) {
        QWidget *widget = printout.findChild<QWidget *>(QString::fromLatin1(control));
        // A control that cannot be found reads as an empty name, so the comparison fails instead
        // of using a null pointer.
        return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) : QString();
    };
    // The fields are their labels' buddies, so they take the labels' texts.
    EXPECT_EQ(nameOf("CBPrinters"), QStringLiteral("Printer name"));
    EXPECT_EQ(nameOf("EPointsMin"), QStringLiteral("Print points from (min. 1)"));

    // A language file loaded with form translation renames the open windows' controls.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    ASSERT_TRUE(Language().LoadLanguage(1, true));
    EXPECT_EQ(nameOf("CBPrinters"), QStringLiteral("Druckername"));
    EXPECT_EQ(nameOf("EPointsMin"), QStringLiteral("Punkte von min. 1"));
    EXPECT_EQ(nameOf("edtExemplare"), QStringLiteral("Anzahl Exemplare"));
}

TEST_F(Accessibility, TheMainWindowIsAFrameTheOthersAreDialogs)
{
    TFMain &main = openWindow();
    // The main window reports the Window role; every form from programWindows must report Dialog.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main)->role(), QAccessible::Window);
    // The explanation is a named panel in it, not a window of its own.
    QAccessibleInterface *explanation = QAccessible::queryAccessibleInterface(main.Explanation());
    EXPECT_EQ(explanation->role(), QAccessible::Grouping);
    EXPECT_EQ(explanation->text(QAccessible::Name), QStringLiteral("Explanation"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main)->text(QAccessible::Name), QStringLiteral("TARVO Mirevo 2006"));
    for (const ProgramWindow &window : programWindows()) {
        std::unique_ptr<QWidget> form = window.open(main);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Dialog) << window.form;
    }
}

// The accessibility events Qt hands out while a test watches, with what the reader would read then.
struct SeenEvent {
    // Role, description and name are read when the event arrives, because the control's texts may
    // change again before the test looks.
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString description;
    QString name;
};

QList<SeenEvent> &seenEvents()
{
    // The update handler is a plain function pointer and cannot capture state, so the events go
    // into this static list.
    static QList<SeenEvent> events;
    return events;
}

void recordEvent(QAccessibleEvent *event)
{
    // An event without an interface is kept with NoRole and empty texts.
    QAccessibleInterface *iface = event->accessibleInterface();
    seenEvents().append({event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole,
                         iface ? iface->text(QAccessible::Description) : QString(),
                         iface ? iface->text(QAccessible::Name) : QString()});
}

// Watches the accessibility events for the life of the object, with the platform's accessibility on.
class EventWatch
{
public:
    EventWatch()
    {
        // The list is cleared on both start and end, so events from an earlier watch never count.
        seenEvents().clear();
        // Tests assert this flag, since events reach the handler only while the platform's
        // accessibility is active.
        m_active = ActivateAccessibility();
        QAccessible::installUpdateHandler(recordEvent);
    }
    ~EventWatch()
    {
        // The handler is removed before accessibility is switched off again.
        QAccessible::installUpdateHandler(nullptr);
        if (QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
            accessibility->setActive(false);
        seenEvents().clear();
    }
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

// FINA 2004, 100m Freestyle, 50m pool, men: the typed value and Enter in the field of the mode.
void calculateByKeys(TTrvFPCalculator &calc, bool pointsMode, const QString &typed)
{
    calc.PointTables()->SelectKey(3000);
    calc.SwimStyles()->SetSelectedIndex(1);
    calc.Pools()->SetSelectedIndex(1);
    (pointsMode ? calc.PointsMode() : calc.TimeMode())->click();
    TTrvEdit *field = pointsMode ? calc.PointsEdit() : calc.TimeEdit();
    field->setFocus();
    // Selecting all makes the typed value replace the field's old text instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(Accessibility, TheResultIsToldWhereTheFocusStays)
{
    const struct {
        bool pointsMode;
        const char *typed;
        const char *told; // what the reader says before the explanation's first sentence
    } cases[] = {
        {false, "50.00", "Points: 901. "},
        {true, "1000", "Time: 48.30. "},
    };
    TFMain &main = openWindow();
    EventWatch watch;
    ASSERT_TRUE(watch.active());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Events are cleared per case, so one case's announcement cannot satisfy the next.
        seenEvents().clear();
        calculateByKeys(calc(), c.pointsMode, QString::fromLatin1(c.typed));
        TTrvEdit *field = c.pointsMode ? calc().PointsEdit() : calc().TimeEdit();
        EXPECT_EQ(QApplication::focusWidget(), field);
        const QStringList explanation = main.Explanation()->Lines();
        ASSERT_FALSE(explanation.isEmpty());
        // For the time "50.00" this is "Points: 901. " followed by the explanation's first line.
        const QString told = QString::fromLatin1(c.told) + explanation.first();
        // The field's description changes, and the window's notification shows the same words.
        bool described = false;
        bool notified = false;
        // The two events may come in any order among the others; each flag needs only one match.
        for (const SeenEvent &event : seenEvents()) {
            described = described || (event.type == QAccessible::DescriptionChanged && event.object == field
                                      && event.description == told);
            notified = notified || (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification
                                    && event.name == told);
        }
        EXPECT_TRUE(described) << told.toStdString();
        EXPECT_TRUE(notified) << told.toStdString();
    }
    // The same result again is told again.
    seenEvents().clear();
    // The last case is repeated with the same 1000 points. Exactly one description change and one
    // notification are expected, so an unchanged result is still announced, and announced only
    // once.
    calculateByKeys(calc(), true, QStringLiteral("1000"));
    int described = 0;
    int notified = 0;
    for (const SeenEvent &event : seenEvents()) {
        described += event.type == QAccessible::DescriptionChanged && event.object == calc().PointsEdit()
                     && event.description.startsWith(QStringLiteral("Time: 48.30. "));
        notified += event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification
                    && event.name.startsWith(QStringLiteral("Time: 48.30. "));
    }
    EXPECT_EQ(described, 1);
    EXPECT_EQ(notified, 1);
}

TEST_F(Accessibility, TheHistoryIsATableOfLines)
{
    openWindow();
    calculateByKeys(calc(), false, QStringLiteral("50.00"));
    calc().AgeEdit()->SetText(QStringLiteral("12"));
    // Age 12 is set only before the second calculation, so the two lines differ in their age cell.
    calculateByKeys(calc(), true, QStringLiteral("1000"));

    QListWidget *history = calc().History();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(history);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Calculation history"));
    QAccessibleTableInterface *table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 6);
    const QStringList headings{QStringLiteral("Table"), QStringLiteral("Event"), QStringLiteral("Gender"),
                               QStringLiteral("Age"),   QStringLiteral("Time"),  QStringLiteral("Points")};
    // Newest line first; the age 99 is read as the list shows it: not at all.
    const QStringList rows[] = {
        {QStringLiteral("FINA 2004"), QStringLiteral("100m Freestyle"), QStringLiteral("Men"), QStringLiteral("12"),
         QStringLiteral("48.30"), QStringLiteral("1000 Pt.")},
        {QStringLiteral("FINA 2004"), QStringLiteral("100m Freestyle"), QStringLiteral("Men"), QString(),
         QStringLiteral("50.00"), QStringLiteral("901 Pt.")},
    };
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(table->columnDescription(column), headings.at(column));
        QAccessibleInterface *heading = iface->child(column);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(heading->text(QAccessible::Name), headings.at(column));
    }
    // The viewport's rectangle is mapped to screen coordinates because cell->rect() is given on
    // the screen.
    const QRect listOnScreen(history->viewport()->mapToGlobal(QPoint(0, 0)), history->viewport()->size());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 6; ++column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), rows[row].at(column)) << row << "," << column;
            EXPECT_EQ(cell->parent(), iface);
            // The six headings are children 0 to 5, so a cell's index is (row + 1) * 6 + column;
            // row 1, column 2 gives 14.
            EXPECT_EQ(iface->indexOfChild(cell), (row + 1) * 6 + column);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), column);
            EXPECT_EQ(place->columnHeaderCells().value(0), iface->child(column));
            // Cells lie side by side on the line, and pointing at one finds it.
            EXPECT_TRUE(listOnScreen.contains(cell->rect())) << row << "," << column;
            // Hitting a cell's centre through childAt must return that same cell.
            EXPECT_EQ(iface->childAt(cell->rect().center().x(), cell->rect().center().y()), cell) << row << "," << column;
        }
    }
    // The row's description joins the cells with ", " and leaves out the empty age cell.
    EXPECT_EQ(table->rowDescription(1), QStringLiteral("FINA 2004, 100m Freestyle, Men, 50.00, 901 Pt."));

    // A new line moves the others down: the cells read the moved lines.
    calculateByKeys(calc(), false, QStringLiteral("55.00"));
    // The third calculation becomes row 0, so the old row 1 with "901 Pt." moves to row 2 and row
    // 0 shows "55.00".
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->cellAt(2, 5)->text(QAccessible::Name), QStringLiteral("901 Pt."));
    EXPECT_EQ(table->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("55.00"));
}

TEST_F(Accessibility, TheHistoryColumnsAreGermanInGerman)
{
    useShippedGerman();
    openWindow();
    // German is loaded before the window opens, so the history is built with translated headings.
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(calc().History())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(calc().History())->text(QAccessible::Name),
              QStringLiteral("Rechenverlauf"));
    QStringList headings;
    for (int column = 0; column < table->columnCount(); ++column)
        headings << table->columnDescription(column);
    // The headings are joined with commas so that one comparison checks both their texts and their
    // order.
    EXPECT_EQ(headings.join(QLatin1Char(',')), QStringLiteral("Tabelle,Strecke,Geschlecht,Alter,Zeit,Punkte"));
}

} // namespace
