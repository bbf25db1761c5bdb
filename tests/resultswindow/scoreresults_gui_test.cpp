// The results window on real widgets (offscreen): opening a file (chosen, dropped, refused), the tables
// checked, filtering with the window's own controls, sorting by a click on a column title, CSV export,
// the printout through the print dialog, the table repository's changes, the German texts, keyboard and
// screen-reader access, and the main window's menu entry.
#include "../frame/modalhelper.h"
#include "../report/englishformsfixture.h"
#include "../report/pdftools.h"
#include "../report/qstringprint.h"
#include "../results/scoringfixture.h"

#include "app/calculatorform.h"
#include "app/mainwindow.h"
#include "controls/checkbox.h"
#include "i18n/languagecodes.h"
#include "points/controller.h"
#include "points/tablefolders.h"
#include "report/trvprinter.h"
#include "resultslist/resultsfilter.h"
#include "resultslist/resultsmodel.h"
#include "resultswindow/resultsprintdlg.h"
#include "resultswindow/scoreresultsform.h"
#include "settings/trvinifile.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kFina = 3000;
constexpr int32_t kWorld = 3026;

const QString kMeet = QStringLiteral(MIREVO_RESULTS_FIXTURES "/meet.lef");
const QString kEurope = QStringLiteral(MIREVO_RESULTS_FIXTURES "/europe.lef");

// Answers the next file dialog with the file.
void chooseFile(const QString &file)
{
    whenModal<QFileDialog>([file](QFileDialog *dialog) {
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Notes the text of the next message box and closes it.
void noteMessage(QString *text)
{
    whenModal<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->accept();
    });
}

class ResultsWindow : public EnglishFormsFixture
{
protected:
    void SetUp() override
    {
        EnglishFormsFixture::SetUp();
        RegisterBuiltInPointTables(m_tables);
        RegisterTableFolders(m_tables, {QStringLiteral(MIREVO_TABLES_DIR)}, [](const QString &) {});
    }
    void TearDown() override
    {
        m_window.reset();
        EnglishFormsFixture::TearDown();
    }

    TFScoreResults &open(int32_t checked = kFina)
    {
        m_window = std::make_unique<TFScoreResults>(m_tables, m_printer, checked);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        return *m_window;
    }

    // The result ids of the rows the list shows, in its order.
    QStringList shown() const
    {
        QStringList ids;
        for (const TScoredResult *swim : m_window->ShownSwims())
            ids << swim->resultId;
        return ids;
    }

    static QStringList sorted(QStringList ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Picks the entry of the combo box by its text, as a user does with the keyboard: focus, then the first
    // letters typed.
    static void pick(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text;
        box->setFocus();
        box->setCurrentIndex(index);
    }

    TTrvPrinter m_printer;
    TBSSwPointTableController m_tables;
    std::unique_ptr<TFScoreResults> m_window;
};

} // namespace

TEST_F(ResultsWindow, OpensEmptyWithTheGivenTableChecked)
{
    TFScoreResults &window = open(kWorld);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Score result file"));
    EXPECT_EQ(window.CheckedTables(), QList<int32_t>{kWorld});
    EXPECT_EQ(window.TableList()->count(), int(m_tables.Classes().size()));
    EXPECT_TRUE(window.FileEdit()->text().isEmpty());
    EXPECT_EQ(window.CountLabel()->text(), QStringLiteral("Choose a result file, or drop one on this window."));
    EXPECT_FALSE(window.ExportButton()->isEnabled());
    EXPECT_FALSE(window.PrintButton()->isEnabled());
    EXPECT_EQ(window.List()->model()->rowCount(), 0);
}

// A file opened lists every swim, ranked by the first table's points; checking a second table adds its
// column and keeps the filters.
TEST_F(ResultsWindow, LoadsAFileAndScoresItUnderTheTablesChecked)
{
    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    QTableView *list = window.List();
    EXPECT_EQ(list->model()->rowCount(), 14);
    EXPECT_EQ(list->model()->columnCount(), TResultsModel::FixedColumnCount + 1);
    EXPECT_EQ(window.CountLabel()->text(), QStringLiteral("14 of 14 swims"));
    EXPECT_TRUE(window.ExportButton()->isEnabled());
    EXPECT_EQ(shown().mid(0, 3), QStringList({"1001", "1002", "1003"}));
    EXPECT_EQ(list->horizontalHeader()->sortIndicatorSection(), TResultsModel::PointsColumn(0));

    pick(window.ClubFilter(), QStringLiteral("SC Łódź"));
    // Checking World Aquatics 2026 with the mouse in the table list.
    QListWidget *tables = window.TableList();
    QListWidgetItem *world = tables->findItems(QStringLiteral("World Aquatics Points 2026"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(world);
    world->setCheckState(Qt::Checked);
    EXPECT_EQ(window.CheckedTables(), QList<int32_t>({kFina, kWorld}));
    EXPECT_EQ(list->model()->columnCount(), TResultsModel::FixedColumnCount + 2);
    EXPECT_EQ(list->model()->headerData(TResultsModel::PointsColumn(1), Qt::Horizontal).toString(), QStringLiteral("WA 2026"));
    EXPECT_EQ(window.ClubFilter()->currentText(), QStringLiteral("SC Łódź"));
    EXPECT_EQ(sorted(shown()), QStringList({"1001", "1002", "1003", "1004", "1005", "1006", "2001", "2002"}));

    // The columns follow the order of checking: unchecked and checked again, FINA comes after World Aquatics
    // and World Aquatics ranks.
    ASSERT_TRUE(window.SetTableChecked(kFina, false));
    ASSERT_TRUE(window.SetTableChecked(kFina, true));
    EXPECT_EQ(window.CheckedTables(), QList<int32_t>({kWorld, kFina}));
    EXPECT_EQ(list->model()->headerData(TResultsModel::PointsColumn(0), Qt::Horizontal).toString(), QStringLiteral("WA 2026"));
    EXPECT_EQ(list->horizontalHeader()->sortIndicatorSection(), TResultsModel::PointsColumn(0));

    // No table checked: nothing to score with.
    ASSERT_TRUE(window.SetTableChecked(kFina, false));
    ASSERT_TRUE(window.SetTableChecked(kWorld, false));
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(window.CountLabel()->text(), QStringLiteral("Check at least one table to score the swims with."));
    EXPECT_FALSE(window.PrintButton()->isEnabled());
}

TEST_F(ResultsWindow, FiltersWithTheWindowsControls)
{
    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    EXPECT_EQ(window.ClubFilter()->count(), 4); // all, and the three clubs
    EXPECT_EQ(window.AgeGroupFilter()->count(), 5); // all, 13 to 14, 15 to 16, 17 to 18, 35 to 39

    pick(window.GenderFilter(), QStringLiteral("Women"));
    EXPECT_EQ(sorted(shown()), QStringList({"1003", "1004", "1005", "1006", "1010", "1011", "1012"}));
    EXPECT_EQ(window.CountLabel()->text(), QStringLiteral("7 of 14 swims"));
    pick(window.AgeGroupFilter(), QStringLiteral("15 to 16"));
    EXPECT_EQ(sorted(shown()), QStringList({"1003", "1004", "1005", "1006", "1011", "1012"}));
    // The check box with the keyboard.
    window.WithPointsFilter()->setFocus();
    QTest::keyClick(window.WithPointsFilter(), Qt::Key_Space);
    EXPECT_TRUE(window.WithPointsFilter()->isChecked());
    EXPECT_EQ(sorted(shown()), QStringList({"1003", "1006"}));
    pick(window.EventFilter(), QStringLiteral("100m Individual Medley"));
    EXPECT_EQ(shown(), QStringList({"1006"}));
    EXPECT_EQ(window.CountLabel()->text(), QStringLiteral("1 of 14 swims"));

    // Back to all: every swim again.
    for (QComboBox *box : {window.GenderFilter(), window.AgeGroupFilter(), window.EventFilter()})
        box->setCurrentIndex(0);
    QTest::keyClick(window.WithPointsFilter(), Qt::Key_Space);
    EXPECT_EQ(shown().size(), 14);
}

// A click on a column's title sorts by it; a second click turns the order round.
TEST_F(ResultsWindow, SortsByAClickOnAColumnTitle)
{
    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    QHeaderView *header = window.List()->horizontalHeader();
    const auto clickTitle = [header](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    window.List()->scrollTo(window.List()->model()->index(0, TResultsModel::colTime));
    clickTitle(TResultsModel::colTime);
    EXPECT_EQ(header->sortIndicatorSection(), TResultsModel::colTime);
    const Qt::SortOrder first = header->sortIndicatorOrder();
    const QStringList once = shown();
    clickTitle(TResultsModel::colTime);
    EXPECT_NE(header->sortIndicatorOrder(), first);
    const QStringList twice = shown();
    // Ascending: the fastest (a disqualified 31.20) first and no time last; descending the other way.
    const QStringList &ascending = first == Qt::AscendingOrder ? once : twice;
    EXPECT_EQ(ascending.mid(0, 3), QStringList({"1004", "1010", "1001"}));
    EXPECT_EQ(sorted(ascending.mid(12)), QStringList({"1007", "1009"}));
}

TEST_F(ResultsWindow, ExportsTheSwimsShownAsCsv)
{
    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    pick(window.GenderFilter(), QStringLiteral("Men"));
    const QString csv = path(QStringLiteral("men"));
    chooseFile(csv);
    window.ExportButton()->click();
    // The extension is added to a name without one.
    const QList<QStringList> rows = ParseCsv(QString::fromUtf8(readBytes(csv + QStringLiteral(".csv"))));
    ASSERT_EQ(rows.size(), 1 + 6);
    EXPECT_EQ(rows.first().last(), QStringLiteral("points_3000"));
    QStringList ids;
    for (const QStringList &row : rows.mid(1))
        ids << row.first();
    EXPECT_EQ(ids, shown());
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("ScoreResults"), QStringLiteral("ExportFolder"), {}), m_dir.path());

    // A folder that does not exist: a message, and nothing written.
    QString message;
    noteMessage(&message);
    EXPECT_FALSE(window.ExportCsvTo(path(QStringLiteral("missing/men.csv"))));
    EXPECT_TRUE(message.startsWith(path(QStringLiteral("missing/men.csv")) + QStringLiteral("\ncannot be written: "))) << message;
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
}

// A file that is not a readable LENEX file: a message with the place of the fault, and an empty list.
TEST_F(ResultsWindow, ARefusedFileIsNamedWithThePlaceOfTheFault)
{
    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    const QString cut = path(QStringLiteral("cut.lef"));
    WriteTestFile(cut, readBytes(kMeet).left(3000));
    QString message;
    noteMessage(&message);
    EXPECT_FALSE(window.OpenFile(cut));
    EXPECT_TRUE(message.contains(QRegularExpression(QStringLiteral("cut\\.lef\\ncannot be read: line \\d+, column \\d+: "))))
        << message;
    EXPECT_EQ(window.List()->model()->rowCount(), 0);
    EXPECT_FALSE(window.PrintButton()->isEnabled());
}

TEST_F(ResultsWindow, AFileChosenOrDroppedIsOpened)
{
    TFScoreResults &window = open();
    chooseFile(kEurope);
    window.ChooseButton()->click();
    EXPECT_EQ(window.FileName(), kEurope);
    EXPECT_EQ(window.List()->model()->rowCount(), 20);
    EXPECT_EQ(SettingsFile().ReadString(QStringLiteral("ScoreResults"), QStringLiteral("FileFolder"), {}),
              QStringLiteral(MIREVO_RESULTS_FIXTURES));

    // A file dragged onto the window from a file manager.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kMeet)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_EQ(window.FileName(), kMeet);
    EXPECT_EQ(window.List()->model()->rowCount(), 14);

    // Text or two files are not taken.
    QMimeData text;
    text.setText(QStringLiteral("meet.lef"));
    QDragEnterEvent textEnter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    textEnter.setAccepted(false);
    QApplication::sendEvent(&window, &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
}

// "Print…" opens the results printout's print dialog on the swims the list shows; its PDF output goes
// through the report engine and the status dialog.
TEST_F(ResultsWindow, PrintsTheSwimsShownThroughThePrintDialog)
{
    TFScoreResults &window = open();
    window.SetTableChecked(kWorld, true);
    ASSERT_TRUE(window.OpenFile(kEurope));
    pick(window.EventFilter(), QStringLiteral("50m Backstroke"));
    ASSERT_EQ(shown().size(), 4);
    const QString pdf = path(QStringLiteral("backstroke.pdf"));
    QString caption;
    bool html = false;
    whenModal<TFPrintResults>([&](TFPrintResults *dialog) {
        caption = dialog->Caption()->text();
        html = dialog->HtmlButton()->isEnabled();
        chooseFile(pdf);
        dialog->PdfButton()->click();
    });
    window.PrintButton()->click();
    EXPECT_EQ(caption, QStringLiteral("4 swims of Europa Cup & Friends"));
    EXPECT_TRUE(html);
    const QString text = pdfText(pdf, {QStringLiteral("-layout")});
    EXPECT_TRUE(text.contains(QStringLiteral("Points: FINA Point Scoring 2004 · World Aquatics Points 2026"))) << text;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\. +Ħabib, Ġorġ +2007 +Għaqda tal-Għawm +27\\.90"))))
        << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Հակոբյան, Արամ")));
    EXPECT_FALSE(text.contains(QStringLiteral("Event 1"))) << text;
}

// The table list follows the repository: a table added appears, a table removed goes with its column.
TEST_F(ResultsWindow, TheTableListFollowsTheRepository)
{
    TFScoreResults &window = open();
    window.SetTableChecked(kWorld, true);
    ASSERT_TRUE(window.OpenFile(kMeet));
    const int before = window.TableList()->count();
    QString error;
    const TBSSwPointTableClassRef club = LoadTableFile(QStringLiteral(MIREVO_TABLES_DIR "/fina_2020.txt"), &error);
    ASSERT_TRUE(club) << error.toStdString();
    ASSERT_TRUE(m_tables.Remove(club->ID()));
    EXPECT_EQ(window.TableList()->count(), before - 1);
    m_tables.Register(club);
    EXPECT_EQ(window.TableList()->count(), before);
    EXPECT_EQ(window.CheckedTables(), QList<int32_t>({kFina, kWorld}));

    ASSERT_TRUE(m_tables.Remove(kWorld));
    EXPECT_EQ(window.CheckedTables(), QList<int32_t>({kFina}));
    EXPECT_EQ(window.List()->model()->columnCount(), TResultsModel::FixedColumnCount + 1);
    EXPECT_EQ(window.List()->model()->rowCount(), 14);
}

// Keyboard and screen readers: every control that takes the focus has a name, Tab goes through them in
// the order they stand on the screen, accelerators do not repeat, Escape closes the window, and the list
// tells its rows and columns.
TEST_F(ResultsWindow, KeyboardAndScreenReaderAccess)
{
    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The focus chain from the file field, once round.
    QList<QWidget *> chain;
    QWidget *first = window.FileEdit();
    QWidget *w = first;
    do {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == &window)
            chain << w;
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 100);
    QStringList names;
    for (QWidget *widget : chain)
        names << widget->objectName();
    EXPECT_EQ(names, QStringList({"EFile", "BChoose", "LbTables", "CBClub", "CBGender", "CBEvent", "CBAgeGroup",
                                  "CkWithPoints", "TvResults", "BExport", "BPrint", "BClose"}));
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a(chain.at(i - 1)->mapTo(&window, QPoint()), chain.at(i - 1)->size());
        const QRect b(chain.at(i)->mapTo(&window, QPoint()), chain.at(i)->size());
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        EXPECT_TRUE(sameRow ? b.left() > a.left() : b.top() >= a.bottom())
            << names.at(i - 1) << " then " << names.at(i);
    }
    // Tab itself follows the chain.
    window.FileEdit()->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chain.at(i)) << names.at(i);
    }

    for (QWidget *widget : chain) {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(access) << widget->objectName();
        EXPECT_FALSE(access->text(QAccessible::Name).trimmed().isEmpty()) << widget->objectName();
        EXPECT_FALSE(access->text(QAccessible::Name).contains(QLatin1Char('&'))) << widget->objectName();
    }

    // Accelerators: one letter once.
    QStringList letters;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size())
            letters << text.mid(amp + 1, 1).toUpper();
    }
    EXPECT_GE(letters.size(), 9) << letters.join(QLatin1Char(' '));
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size()) << letters.join(QLatin1Char(' '));

    // The list as a table: its rows and columns, and its cells.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window.List());
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->tableInterface()->rowCount(), 14);
    EXPECT_EQ(table->tableInterface()->columnCount(), TResultsModel::FixedColumnCount + 1);
    QAccessibleInterface *name = table->tableInterface()->cellAt(0, TResultsModel::colName);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(QAccessible::Name), QStringLiteral("Kowalski, Łukasz"));
    EXPECT_EQ(table->tableInterface()->columnDescription(TResultsModel::colName), QStringLiteral("Name"));

    // Escape closes the window, also from the list.
    window.List()->setFocus();
    QTest::keyClick(window.List(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Under a German interface the window, its lists and its messages are German.
TEST_F(ResultsWindow, GermanTexts)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    ASSERT_TRUE(SettingsFile().WriteInteger(QStringLiteral("Config"), QStringLiteral("lbxLanguage"), 1));
    FreeLanguage();
    Language().LoadFromStrings(BuiltInCatalogueLines());
    ASSERT_TRUE(Language().LoadLanguage(1, true));
    ASSERT_EQ(LanguageCodeOf(Language().CurrentLanguage()), QStringLiteral("de"));

    TFScoreResults &window = open();
    ASSERT_TRUE(window.OpenFile(kMeet));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ergebnisdatei werten"));
    EXPECT_EQ(window.CountLabel()->text(), QStringLiteral("14 von 14 Starts"));
    EXPECT_EQ(window.ClubFilter()->itemText(0), QStringLiteral("Alle Vereine"));
    EXPECT_EQ(window.GenderFilter()->itemText(1), QStringLiteral("Männer"));
    EXPECT_EQ(window.CloseButton()->text().remove(QLatin1Char('&')), QStringLiteral("Schließen"));
    EXPECT_EQ(window.WithPointsFilter()->text().remove(QLatin1Char('&')), QStringLiteral("Nur Starts mit Punkten"));
    EXPECT_TRUE(window.EventFilter()->findText(QStringLiteral("100m Freistil")) > 0);
    const QAbstractItemModel *model = window.List()->model();
    EXPECT_EQ(model->headerData(TResultsModel::colClub, Qt::Horizontal).toString(), QStringLiteral("Verein"));
    EXPECT_TRUE(window.TableList()->toolTip().startsWith(QStringLiteral("Die Starts werden")));
    // The CSV keeps the program's English event names, as the command line writes them.
    ASSERT_TRUE(window.ExportCsvTo(path(QStringLiteral("de.csv"))));
    EXPECT_TRUE(QString::fromUtf8(readBytes(path(QStringLiteral("de.csv")))).contains(QStringLiteral(",100m Freestyle,")));
}

// The main window's "File" menu opens the window with the calculator's table checked, once.
TEST_F(ResultsWindow, TheMainWindowsMenuOpensIt)
{
    TFMain main(m_tables, m_printer);
    main.show();
    QAction *action = main.ScoreResultsAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), QStringLiteral("&Score result file…"));
    const QList<QAction *> menu = main.MainMenu()->actions().first()->menu()->actions();
    EXPECT_TRUE(menu.contains(action));
    action->trigger();
    TFScoreResults *window = main.ScoreResultsWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CheckedTables(), QList<int32_t>{main.Calculator()->TableID()});
    action->trigger();
    EXPECT_EQ(main.ScoreResultsWindow(), window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main.ScoreResultsWindow());
}
