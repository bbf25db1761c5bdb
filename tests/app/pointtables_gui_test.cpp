// The tables window on real widgets (offscreen), opened modally from the main window as the program does:
// the list with every table's data state, an import with its preview (problems shown, nothing written; a
// good one listed at once, also in the calculator), export, the table folder, removal, the keyboard and
// screen readers.
#include "app/explanationarea.h"
#include "app/pointtablesdlg.h"
#include "app/tableimportdlg.h"
#include "printout/widgets/pointtabledlg.h"
#include "calculator/tabletexts.h"
#include "points/tablefolders.h"
#include "tablefiles/basetimesexport.h"
#include "tablefiles/importpreview.h"

#include "../frame/modalhelper.h"
#include "folderopener.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>

namespace {

class TablesWindow : public WindowFixture
{
protected:
    QString userFolder() const { return path(QStringLiteral("data/Mirevo/tables")); }

    QString writeCsv(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return file;
    }

    // A table file of the user's own, registered as the program's start does.
    void addUserTable()
    {
        ASSERT_TRUE(QDir().mkpath(userFolder()));
        writeLines(userFolder() + QStringLiteral("/club.txt"),
                   {QStringLiteral("[Header]"), QStringLiteral("Name=Club Masters"), QStringLiteral("Version=2026"),
                    QStringLiteral("ID=7001"), QStringLiteral("[XX MEN 20-24]"), QStringLiteral("100_FR=58.00")});
        ASSERT_EQ(RegisterTableFolders(m_tables, {userFolder()}, [](const QString &) {}), 1);
    }

    // Runs act on the tables window that the main window's "Point tables…" opens modally, and closes it
    // afterwards; answers whether it came.
    bool withTablesWindow(const std::function<void(TFPointTables *)> &act)
    {
        bool came = false;
        whenModal<TFPointTables>([&came, act](TFPointTables *window) {
            came = true;
            act(window);
            window->reject();
        });
        m_window->PointTablesAction()->trigger();
        return came;
    }

    // Clicks "Import CSV…", chooses the file in the file dialog, and runs act on the import dialog.
    static void importThrough(TFPointTables *window, const QString &csv, const std::function<void(TFTableImport *)> &act)
    {
        whenModal<QFileDialog>([csv](QFileDialog *dialog) {
            dialog->selectFile(csv);
            static_cast<QDialog *>(dialog)->accept();
        });
        whenModal<TFTableImport>([act](TFTableImport *import) {
            act(import);
            if (import->isVisible())
                import->reject();
        });
        window->ImportButton()->click();
    }

    static QStringList row(const QTreeWidget *list, int32_t id)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            if (item->text(0) == QString::number(id)) {
                QStringList texts;
                for (int c = 0; c < list->columnCount(); ++c)
                    texts << item->text(c);
                return texts;
            }
        }
        return {};
    }

    // Types the text over the field's text, as a user does.
    static void type(QLineEdit *field, const char *text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }

    // The accelerator letters of the form's labels and buttons, in lower case.
    static QStringList accelerators(QWidget *form)
    {
        QStringList letters;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(widget))
                text = button->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size())
                letters << text.mid(at + 1, 1).toLower();
        }
        return letters;
    }

    static bool allDifferent(const QStringList &letters)
    {
        return letters.size() == QSet<QString>(letters.begin(), letters.end()).size();
    }

    static QStringList problems(const TFTableImport *import)
    {
        QStringList texts;
        for (int i = 0; i < import->Problems()->count(); ++i)
            texts << import->Problems()->item(i)->text();
        return texts;
    }
};

} // namespace

// Every table of the repository with its ID, name, origin and base times, in the list's order; Export for
// any table, Remove only for a file of the user's table folder.
TEST_F(TablesWindow, ListsEveryTableWithItsDataState)
{
    addUserTable();
    openWindow();
    const bool came = withTablesWindow([this](TFPointTables *window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Point tables"));
        QTreeWidget *list = window->Tables();
        EXPECT_EQ(list->topLevelItemCount(), int(m_tables.Classes().size()));
        EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Base times"));
        EXPECT_EQ(row(list, 3000), QStringList({"3000", "FINA Point Scoring 2004", "built-in", "134 base times"}));
        EXPECT_EQ(row(list, 1005), QStringList({"1005", "DSV Master Performance Table 1998", "built-in", "no base times"}));
        EXPECT_EQ(row(list, 7001), QStringList({"7001", "Club Masters 2026",
                                                QStringLiteral("user file ") + userFolder() + QStringLiteral("/club.txt"),
                                                "1 base time"}));
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("7001"));
        EXPECT_EQ(window->FolderLabel()->text(), userFolder());
        // The calculator's table (the first of its list) is selected when the window opens.
        ASSERT_TRUE(window->SelectedTable());
        EXPECT_EQ(window->SelectedTable()->id, calc().TableID());
        EXPECT_TRUE(window->ExportButton()->isEnabled());
        window->SelectTable(1005);
        EXPECT_FALSE(window->RemoveButton()->isEnabled());
        window->SelectTable(7001);
        EXPECT_TRUE(window->RemoveButton()->isEnabled());
        window->SelectTable(3000);
        EXPECT_FALSE(window->RemoveButton()->isEnabled());
    });
    EXPECT_TRUE(came);
}

// A list with problems shows them with their lines and the rows that read well; Import stays disabled,
// and nothing is written or listed.
TEST_F(TablesWindow, AnImportWithProblemsShowsThemAndImportsNothing)
{
    openWindow();
    const QString csv = writeCsv(QStringLiteral("club.csv"), "pool,gender,age_from,age_to,event,time\n"
                                                             "50m,men,,,100m Freestile,50.00\n"
                                                             "50m,men,,,200m Freestyle,1:50.00\n"
                                                             "50m,men,,,50_FR,fast\n"
                                                             "50m,women,30,20,50_FR,25.00\n");
    const QStringList calculatorList = m_window->Calculator()->PointTables()->Items();
    int changes = 0;
    QObject::connect(&m_tables, &TBSSwPointTableController::TablesChanged, [&changes] { ++changes; });
    bool previewed = false;
    const bool came = withTablesWindow([&](TFPointTables *window) {
        const int listed = window->Tables()->topLevelItemCount();
        importThrough(window, csv, [&](TFTableImport *import) {
            previewed = true;
            import->IdField()->setValue(7002);
            type(import->NameField(), "Club");
            EXPECT_EQ(problems(import), QStringList({"line 2: unknown event \"100m Freestile\"", "line 4: bad time \"fast\"",
                                                     "line 5: age_from 30 is above age_to 20"}));
            EXPECT_EQ(import->StateLabel()->text(), QStringLiteral("3 problems: nothing is imported until they are corrected."));
            EXPECT_FALSE(import->ImportButton()->isEnabled());
            ASSERT_EQ(import->Rows()->rowCount(), 1);
            EXPECT_EQ(import->Rows()->item(0, 0)->text(), QStringLiteral("3"));
            EXPECT_EQ(import->Rows()->item(0, 4)->text(), QStringLiteral("200_FR"));
            EXPECT_EQ(import->Rows()->item(0, 5)->text(), QStringLiteral("1:50.00"));
            // Enter does not import either.
            QTest::keyClick(import->NameField(), Qt::Key_Return);
        });
        EXPECT_EQ(window->Tables()->topLevelItemCount(), listed);
    });
    EXPECT_TRUE(came);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(QDir(userFolder()).exists() && !QDir(userFolder()).isEmpty());
    EXPECT_EQ(m_window->Calculator()->PointTables()->Items(), calculatorList);
}

// A good import of a new table is written into the user's table folder and appears at once in the tables
// window and in the calculator's list, where it computes.
TEST_F(TablesWindow, AGoodImportAppearsInTheCalculatorsList)
{
    openWindow();
    const QString csv = writeCsv(QStringLiteral("club.csv"), "pool;gender;age_from;age_to;event;time\r\n"
                                                             "50m;men;;;100m Freestyle;50,00\r\n");
    bool imported = false;
    const bool came = withTablesWindow([&](TFPointTables *window) {
        importThrough(window, csv, [&](TFTableImport *import) {
            // The calculator's table, DSV Masters 1998, is suggested; a new table is asked for instead.
            EXPECT_EQ(import->IdField()->value(), 1005);
            import->IdField()->setValue(7003);
            EXPECT_TRUE(import->NameField()->isEnabled());
            EXPECT_EQ(import->NameField()->text(), QStringLiteral("club"));
            type(import->NameField(), "Club Sprint");
            type(import->VersionField(), "2026");
            EXPECT_EQ(import->TargetLabel()->text(),
                      QStringLiteral("Adds the new table 7003 as %1/7003.txt.").arg(userFolder()));
            EXPECT_TRUE(problems(import).isEmpty()) << problems(import).join(QLatin1Char('\n')).toStdString();
            ASSERT_TRUE(import->ImportButton()->isEnabled());
            import->ImportButton()->click();
            imported = import->result() == QDialog::Accepted;
        });
        EXPECT_EQ(row(window->Tables(), 7003),
                  QStringList({"7003", "Club Sprint 2026", QStringLiteral("user file ") + userFolder() + QStringLiteral("/7003.txt"),
                               "1 base time"}));
        ASSERT_TRUE(window->SelectedTable());
        EXPECT_EQ(window->SelectedTable()->id, 7003);
    });
    EXPECT_TRUE(came);
    EXPECT_TRUE(imported);
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("/7003.txt")));
    TTrvFPCalculator &c = calc();
    EXPECT_TRUE(c.PointTables()->Items().contains(QStringLiteral("Club Sprint 2026")));
    c.PointTables()->SelectKey(7003);
    c.SwimStyles()->SetSelectedIndex(1);
    c.Pools()->SetSelectedIndex(1);
    c.TimeEdit()->SetText(QStringLiteral("  :50.00"));
    c.CalculateClick();
    EXPECT_EQ(c.History()->item(0)->text(), QStringLiteral("Club Sprint 2026;100m Freestyle;Men;99;50.00;1000 Pt."));
}

// The header typed for a new table survives the ID passing through the ID of a table whose header the
// fields show while it stands there (a built-in one, the user's own file), as it does while the user
// types another ID digit by digit.
TEST_F(TablesWindow, TypedHeaderSurvivesAnotherTablesId)
{
    // An earlier import of the user's, in the file an import of its ID writes again.
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    writeLines(userFolder() + QStringLiteral("/7001.txt"),
               {QStringLiteral("[Header]"), QStringLiteral("Name=Club Masters"), QStringLiteral("Version=2025"),
                QStringLiteral("ID=7001"), QStringLiteral("[XX MEN 20-24]"), QStringLiteral("100_FR=58.00")});
    ASSERT_EQ(RegisterTableFolders(m_tables, {userFolder()}, [](const QString &) {}), 1);
    openWindow();
    const QString csv = writeCsv(QStringLiteral("club.csv"), "pool,gender,age_from,age_to,event,time\n"
                                                             "50m,men,,,100m Freestyle,50.00\n");
    const struct {
        const char *passing;
        const char *shownName;
    } cases[] = {{"1005", "DSV Master Performance Table"}, {"7001", "Club Masters"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.passing);
        bool previewed = false;
        const bool came = withTablesWindow([&](TFPointTables *window) {
            importThrough(window, csv, [&](TFTableImport *import) {
                previewed = true;
                import->IdField()->setValue(7003);
                type(import->NameField(), "Club Sprint");
                type(import->VersionField(), "2026");
                type(import->ShortNameField(), "Sprint 26");
                import->FormulaField()->setCurrentIndex(import->FormulaField()->findText(QStringLiteral("CUBED_TRUNC")));
                QLineEdit *idText = import->IdField()->findChild<QLineEdit *>();
                ASSERT_TRUE(idText);
                type(idText, c.passing);
                EXPECT_EQ(import->NameField()->text(), QLatin1String(c.shownName));
                type(idText, "7004");
                EXPECT_EQ(import->IdField()->value(), 7004);
                EXPECT_EQ(import->NameField()->text(), QStringLiteral("Club Sprint"));
                EXPECT_EQ(import->VersionField()->text(), QStringLiteral("2026"));
                EXPECT_EQ(import->ShortNameField()->text(), QStringLiteral("Sprint 26"));
                EXPECT_EQ(import->FormulaField()->currentText(), QStringLiteral("CUBED_TRUNC"));
                EXPECT_TRUE(import->NameField()->isEnabled());
                EXPECT_EQ(import->TargetLabel()->text(),
                          QStringLiteral("Adds the new table 7004 as %1/7004.txt.").arg(userFolder()));
            });
        });
        EXPECT_TRUE(came);
        EXPECT_TRUE(previewed);
    }
}

// Base times for the calculator's table, DSV Masters 1998: the header fields show the built-in table's
// own and cannot be changed; after the import the list reads as before, the table computes, and the
// sentence about its missing base times is gone.
TEST_F(TablesWindow, FillingTheCalculatorsTableEndsItsNotice)
{
    openWindow();
    TExplanationArea *explanation = m_window->Explanation();
    EXPECT_EQ(explanation->Lines(),
              QStringList{QStringLiteral("DSV Masters 98 ships without base times; import them with File → Point tables…")});
    const QStringList calculatorList = calc().PointTables()->Items();
    const QString csv = writeCsv(QStringLiteral("masters.csv"), "pool,gender,age_from,age_to,event,time\n"
                                                                "any,men,,29,100m Freestyle,55.00\n");
    const bool came = withTablesWindow([&](TFPointTables *window) {
        importThrough(window, csv, [&](TFTableImport *import) {
            EXPECT_EQ(import->IdField()->value(), 1005);
            EXPECT_FALSE(import->NameField()->isEnabled());
            EXPECT_FALSE(import->FormulaField()->isEnabled());
            EXPECT_EQ(import->NameField()->text(), QStringLiteral("DSV Master Performance Table"));
            EXPECT_EQ(import->FormulaField()->currentText(), QStringLiteral("CUBED_DSV"));
            EXPECT_EQ(import->TargetLabel()->text(),
                      QStringLiteral("Gives the built-in DSV Master Performance Table 1998 its base times; the file is %1/1005.txt.")
                          .arg(userFolder()));
            import->ImportButton()->click();
        });
        EXPECT_EQ(row(window->Tables(), 1005)[2],
                  QStringLiteral("built-in, base times from user file %1/1005.txt").arg(userFolder()));
        // Its own file, so the user may remove it again.
        EXPECT_TRUE(window->RemoveButton()->isEnabled());
    });
    EXPECT_TRUE(came);
    EXPECT_EQ(calc().PointTables()->Items(), calculatorList);
    EXPECT_EQ(calc().TableID(), 1005);
    EXPECT_TRUE(explanation->Lines().isEmpty()) << explanation->Text().toStdString();
    calc().SwimStyles()->SetSelectedIndex(1);
    calc().AgeEdit()->SetText(QStringLiteral("25"));
    calc().TimeEdit()->SetText(QStringLiteral("  :55.00"));
    calc().CalculateClick();
    EXPECT_EQ(calc().History()->item(0)->text(), QStringLiteral("DSV Masters 98;100m Freestyle;Men;25;55.00;1000 Pt."));
    EXPECT_TRUE(explanation->Text().startsWith(QStringLiteral("DSV Masters 98, any pool, Men, up to 29: base time 55.00")))
        << explanation->Text().toStdString();
    // Another table without base times brings the sentence back.
    calc().PointTables()->SelectKey(1008);
    EXPECT_EQ(explanation->Lines(),
              QStringList{QStringLiteral("DSV Masters 04 ships without base times; import them with File → Point tables…")});
}

// Remove asks first; No keeps the table and its file, Yes deletes the file and takes the table out of both
// lists.
TEST_F(TablesWindow, RemoveAsksAndDeletesTheUsersFile)
{
    addUserTable();
    openWindow();
    const QString file = userFolder() + QStringLiteral("/club.txt");
    QStringList asked;
    const bool came = withTablesWindow([&](TFPointTables *window) {
        window->SelectTable(7001);
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            whenModal<QMessageBox>([&asked, answer](QMessageBox *box) {
                asked << box->text();
                box->button(answer)->click();
            });
            window->RemoveButton()->click();
            EXPECT_EQ(QFile::exists(file), answer == QMessageBox::No);
            EXPECT_EQ(row(window->Tables(), 7001).isEmpty(), answer == QMessageBox::Yes);
        }
    });
    EXPECT_TRUE(came);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("Remove the table Club Masters 2026?\r\nIts file %1 is deleted.").arg(file));
    EXPECT_FALSE(calc().PointTables()->Items().contains(QStringLiteral("Club Masters 2026")));
}

// Export writes the selected table's base times as the CSV list the import reads, and says where; a table
// without base times says that it has none, without a file dialog.
TEST_F(TablesWindow, ExportWritesTheListTheImportReads)
{
    openWindow();
    const QString out = path(QStringLiteral("fina.csv"));
    QStringList said;
    const bool came = withTablesWindow([&](TFPointTables *window) {
        window->SelectTable(3000);
        whenModal<QFileDialog>([out](QFileDialog *dialog) {
            dialog->selectFile(out);
            static_cast<QDialog *>(dialog)->accept();
        });
        whenModal<QMessageBox>([&said](QMessageBox *box) {
            said << box->text();
            box->accept();
        });
        window->ExportButton()->click();
        window->SelectTable(1008);
        whenModal<QMessageBox>([&said](QMessageBox *box) {
            said << box->text();
            box->accept();
        });
        window->ExportButton()->click();
    });
    EXPECT_TRUE(came);
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], QStringLiteral("The base times of FINA Point Scoring 2004 were written to %1.").arg(out));
    EXPECT_EQ(said[1], QStringLiteral("DSV Master Performance Table 2004 has no base times to export."));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), BaseTimesCsvText(BaseTimesOfTable(*m_tables.FindClass(3000)).list));
}

// "Open folder" makes the user's table folder when it is not there yet and hands it to the desktop.
TEST_F(TablesWindow, OpenFolderShowsTheUsersTableFolder)
{
    openWindow();
    FolderOpener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    const bool came = withTablesWindow([](TFPointTables *window) { window->OpenFolderButton()->click(); });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(came);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(userFolder())});
    EXPECT_TRUE(QDir(userFolder()).exists());
}

// "Print points" on a table without base times: the printout's dialog says so in the same sentence, above its
// buttons; on a table with base times it does not.
TEST_F(TablesWindow, ThePrintoutOfATableWithoutBaseTimesSaysSo)
{
    openWindow();
    for (const int32_t table : {1005, 3000}) {
        calc().PointTables()->SelectKey(table);
        QString said;
        bool opened = false;
        whenModal<TFPrintPointTable>([&said, &opened](TFPrintPointTable *dialog) {
            opened = true;
            if (const auto *line = dialog->findChild<QLabel *>(QStringLiteral("LblNoBaseTimes"))) {
                said = line->text();
                EXPECT_TRUE(line->isVisible());
                // Above the buttons.
                EXPECT_LT(line->mapTo(dialog, QPoint(0, line->height())).y(), dialog->PrintButton()->mapTo(dialog, QPoint()).y());
            }
            dialog->reject();
        });
        m_window->PrintPointTableAction()->trigger();
        EXPECT_TRUE(opened) << table;
        EXPECT_EQ(said, table == 1005 ? QStringLiteral("DSV Masters 98 ships without base times; import them with File → Point tables…")
                                      : QString());
    }
}

// Both forms for the keyboard and screen readers: every control that takes the focus has an accessible
// name, Tab goes through them in the order of the screen, accelerators do not repeat, Esc closes.
TEST_F(TablesWindow, KeyboardAndScreenReaders)
{
    openWindow();
    const QString csv = writeCsv(QStringLiteral("club.csv"), "pool,gender,event,time\n50m,men,50_FR,22.00\n");
    // The controls in the order Tab visits them, starting with the first, and their accessible names.
    const auto tabOrder = [](QWidget *form, QWidget *first) {
        QStringList visited;
        QWidget *widget = first;
        do {
            const bool control = widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                                 && widget->window() == form;
            if (control) {
                // A spin box's line edit stands for the spin box.
                QWidget *named = widget->focusProxy() ? widget->focusProxy() : widget;
                if (!visited.contains(named->objectName()))
                    visited << named->objectName();
                EXPECT_FALSE(named->accessibleName().isEmpty()) << named->objectName().toStdString();
            }
            widget = widget->nextInFocusChain();
        } while (widget != first);
        return visited;
    };
    bool escaped = false;
    const bool came = withTablesWindow([&](TFPointTables *window) {
        EXPECT_EQ(tabOrder(window, window->Tables()),
                  QStringList({"TVTables", "BtnImport", "BtnExport", "BtnOpenFolder", "BtnClose"}));
        EXPECT_EQ(window->Tables()->accessibleName(), QStringLiteral("Point tables"));
        EXPECT_EQ(window->ImportButton()->accessibleName(), QStringLiteral("Import CSV"));
        const QStringList letters = accelerators(window);
        EXPECT_TRUE(allDifferent(letters)) << letters.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(letters.size(), 5);
        importThrough(window, csv, [&](TFTableImport *import) {
            import->IdField()->setValue(7004);
            EXPECT_EQ(tabOrder(import, import->IdField()),
                      QStringList({"SEId", "CBFormula", "EName", "EVersion", "EShortName", "TWRows", "LWProblems",
                                   "BtnImport", "BtnCancel"}));
            EXPECT_EQ(import->IdField()->accessibleName(), QStringLiteral("ID"));
            EXPECT_EQ(import->Problems()->accessibleName(), QStringLiteral("Problems"));
            const QStringList importLetters = accelerators(import);
            EXPECT_TRUE(allDifferent(importLetters)) << importLetters.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(importLetters.size(), 8);
            QTest::keyClick(import, Qt::Key_Escape);
            EXPECT_FALSE(import->isVisible());
        });
        EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("/7004.txt")));
        QTest::keyClick(window, Qt::Key_Escape);
        escaped = !window->isVisible();
    });
    EXPECT_TRUE(came);
    EXPECT_TRUE(escaped);
}

// Under the German interface the window and its import speak German, from the shipped language file.
TEST_F(TablesWindow, GermanTexts)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Germany));
    openWindow();
    EXPECT_EQ(m_window->Explanation()->Lines(),
              QStringList{QStringLiteral("DSV Masters 98 wird ohne Basiszeiten ausgeliefert; importieren Sie sie mit Datei → "
                                         "Punktetabellen…")});
    const QString csv = writeCsv(QStringLiteral("club.csv"), "pool,gender,event,time\n50m,men,50m Freistil,22.00\n"
                                                             "50m,men,100m Freestyle,49.00\n");
    const bool came = withTablesWindow([&](TFPointTables *window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Punktetabellen"));
        EXPECT_EQ(plain(window->ImportButton()->text()), QStringLiteral("CSV importieren…"));
        EXPECT_EQ(plain(window->RemoveButton()->text()), QStringLiteral("Entfernen"));
        EXPECT_EQ(window->Tables()->headerItem()->text(2), QStringLiteral("Herkunft"));
        EXPECT_EQ(row(window->Tables(), 3000)[3], QStringLiteral("134 Basiszeiten"));
        EXPECT_TRUE(allDifferent(accelerators(window))) << accelerators(window).join(QLatin1Char(' ')).toStdString();
        importThrough(window, csv, [&](TFTableImport *import) {
            EXPECT_EQ(import->windowTitle(), QStringLiteral("Basiszeiten importieren"));
            // The German event names of the interface are read, and the English ones of the command line.
            import->IdField()->setValue(7005);
            EXPECT_TRUE(problems(import).isEmpty()) << problems(import).join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(import->StateLabel()->text(), QStringLiteral("2 Basiszeiten, 1 Abschnitt, keine Fehler: bereit zum Import."));
            EXPECT_EQ(plain(import->CancelButton()->text()), QStringLiteral("Abbrechen"));
            EXPECT_EQ(accelerators(import).size(), 8);
            EXPECT_TRUE(allDifferent(accelerators(import))) << accelerators(import).join(QLatin1Char(' ')).toStdString();
        });
    });
    EXPECT_TRUE(came);
}

// Under the German interface an import's problems are German too, each with its line; the name a new
// table needs is one of them.
TEST_F(TablesWindow, GermanProblemsOfAnImport)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIREVO_LANGUAGE_DIR "/mirevo.xde"), path(QStringLiteral("mirevo.xde"))));
    SetUserLanguageLocale(QLocale(QLocale::German, QLocale::Germany));
    openWindow();
    const QString csv = writeCsv(QStringLiteral("club.csv"), "pool,gender,age_from,age_to,event,time\n"
                                                             "50m,men,,,100m Freistiel,50.00\n"
                                                             "50m,men,,,200m Freistil,1:50.00\n"
                                                             "50m,men,,,50_FR,schnell\n"
                                                             "50m,women,30,20,50_FR,25.00\n");
    bool previewed = false;
    const bool came = withTablesWindow([&](TFPointTables *window) {
        importThrough(window, csv, [&](TFTableImport *import) {
            previewed = true;
            import->IdField()->setValue(7002);
            import->NameField()->setFocus();
            import->NameField()->selectAll();
            QTest::keyClick(import->NameField(), Qt::Key_Delete);
            EXPECT_EQ(problems(import),
                      QStringList({"eine neue Tabelle braucht einen Namen (ID 7002 ist noch keine Tabelle)",
                                   "Zeile 2: Spalte event: unbekannter Wert \"100m Freistiel\"",
                                   "Zeile 4: Spalte time: ungültiger Wert \"schnell\"",
                                   "Zeile 5: das Anfangsalter 30 liegt über dem Endalter 20"}));
            EXPECT_EQ(import->StateLabel()->text(), QStringLiteral("4 Fehler: Es wird nichts importiert, bis sie behoben sind."));
            EXPECT_FALSE(import->ImportButton()->isEnabled());
        });
    });
    EXPECT_TRUE(came);
    EXPECT_TRUE(previewed);
}
