#pragma once

#include "frame/trvform.h"

#include <QIcon>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenuBar;
class QToolBar;
class TBSSwPointTableController;
class TTrvPrinter;
class TExplanationArea;
class TFScoreResults;
class TTrvFPCalculator;
struct TCalcInput;
struct TCalcOutput;

namespace Ui {
class TFMain;
}

// The icons of the main window's actions: 0 about, 1 quit, 2 print points.
enum TMainImage { miAbout = 0, miQuit = 1, miPrint = 2 };
QIcon MainImage(TMainImage image);

// The footer line of the main window for a year.
QString MainFooterText(int year);

// The program's main window: the "File" menu (with "Print points", Ctrl+P, "Score result file…" and
// "Point tables…"), the tool bar, the calculator panel, the explanation of the latest calculation and the
// footer line.
// Creating it loads the interface texts (the built-in English catalogue, then the chosen language's
// file), the swimming vocabulary, and creates the calculator form, whose panel it takes over. Closing it
// ends the program. The calculator, the printout and the tables window take their tables from the
// repository the window is given, and the printouts print on the printer it is given; both must outlive it. While the calculator's table holds no base time
// at all, the explanation says so in one sentence.
class TFMain : public TTrvForm
{
    Q_OBJECT

public:
    TFMain(TBSSwPointTableController &tables, TTrvPrinter &printer, QWidget *parent = nullptr);
    ~TFMain() override;

    TTrvFPCalculator *Calculator() const { return m_calculator.get(); }

    // The area below the menu bar: tool bar, calculator panel, explanation, footer.
    QWidget *ClientArea() const;
    // The explanation of the latest calculation.
    TExplanationArea *Explanation() const;
    QToolBar *ToolBar() const;
    QLabel *Footer() const;
    QMenuBar *MainMenu() const;
    QAction *TerminateAction() const;
    QAction *AboutAction() const;
    QAction *PrintPointTableAction() const;
    QAction *ScoreResultsAction() const;
    QAction *PointTablesAction() const;

    // Opens the point table printout with the calculator's table, age, course and gender.
    void PrintPointTable();
    // Opens the window that scores a result file, with the calculator's table checked; brings it to the
    // front when it is open already.
    void ScoreResults();
    // The open window; null when none is open.
    TFScoreResults *ScoreResultsWindow() const;
    // Opens the tables window (modal), with the calculator's table selected.
    void ShowPointTables();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeCalculatorPanel();
    void explainCalculation(const TCalcInput &input, const TCalcOutput &output);
    // Shows the sentence of a table without base times when the calculator's table has none, and takes it
    // away again when it has some.
    void showTableNotice();

    TBSSwPointTableController &m_tables;
    TTrvPrinter &m_printer;
    std::unique_ptr<Ui::TFMain> m_ui;
    std::unique_ptr<TTrvFPCalculator> m_calculator;
    TExplanationArea *m_explanation = nullptr;
    QPointer<TFScoreResults> m_scoreResults;
    bool m_showsNotice = false;
};
