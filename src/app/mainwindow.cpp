/*
 * Builds the program's main window. It loads the designed form, wires the menu actions, loads the
 * interface and swimming texts, and creates the calculator, whose panel it stacks with the tool
 * bar, the explanation area and the footer in a client area of fixed size. Each finished
 * calculation becomes explanation lines and a screen-reader announcement. A change of the
 * repository's tables, or of the table chosen in the calculator, refreshes the notice for a table
 * without base times. m_showsNotice records whether the explanation holds that notice, so that it
 * is cleared only when it is showing. The score results window is held in a QPointer, so an open
 * one is reused.
 */
#include "app/mainwindow.h"

#include "app/calculatorform.h"
#include "app/explanationarea.h"
#include "app/pointtablesdlg.h"
#include "calculator/calcexplanation.h"
#include "calculator/interfacetexts.h"
#include "calculator/tabletexts.h"
#include "controls/announcement.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "domain/swimtime.h"
#include "frame/svgicon.h"
#include "frame/systemx.h"
#include "frame/tarvoform.h"
#include "frame/toolkittranslation.h"
#include "i18n/language.h"
#include "i18n/swimtexts.h"
#include "points/controller.h"
#include "printout/widgets/pointtabledlg.h"
#include "report/setup/pagesetup.h"
#include "resultswindow/scoreresultsform.h"
#include "settings/programpaths.h"

#include "ui_mainwindow.h"

#include <QDate>
#include <QKeyEvent>
#include <QTimer>

QIcon MainImage(TMainImage image)
{
    // The enum value indexes this array directly, so the order of the files must follow
    // TMainImage, and only its three values are valid.
    static const char *const files[] = {":/app/about.svg", ":/app/quit.svg", ":/app/print.svg"};
    return IconFromSvg(QString::fromLatin1(files[image]));
}

QString MainFooterText(int year)
{
    // The year given becomes the end of the range in the text.
    return QStringLiteral("© 2006-%1 Tarvo Software  ·  www.tarvo-software.example").arg(year);
}

TFMain::TFMain(TBSSwPointTableController &tables, TTrvPrinter &printer, QWidget *parent)
    : TTrvForm(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_tables(tables), m_printer(printer), m_ui(std::make_unique<Ui::TFMain>())
{
    LoadDesign(*m_ui);
    setWindowIcon(QApplication::windowIcon());
    layout()->setMenuBar(m_ui->MainMenu1);
    // With a fixed-size constraint the window takes its layout's size and cannot be resized, so
    // the client area's fixed size set in placeCalculatorPanel decides the window's size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_ui->ActTerminate->setIcon(MainImage(miQuit));
    m_ui->ActAbout->setIcon(MainImage(miAbout));
    m_ui->ActPrintPointTable->setIcon(MainImage(miPrint));
    connect(m_ui->ActPrintPointTable, &QAction::triggered, this, &TFMain::PrintPointTable);
    connect(m_ui->ActScoreResults, &QAction::triggered, this, &TFMain::ScoreResults);
    connect(m_ui->ActPointTables, &QAction::triggered, this, &TFMain::ShowPointTables);
    connect(m_ui->ActTerminate, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->ActAbout, &QAction::triggered, this, [] { SystemX().ShowAbout(); });

    // The toolkit's dialogs and key names follow: the language of the file, English without one.
    const bool languageFile = LoadInterfaceCatalogue(Language());
    // This must follow LoadInterfaceCatalogue, because its result decides whether the language's
    // locale or English is used.
    UseToolkitTranslation(languageFile ? LanguageLocaleOf(Language().CurrentLanguage()) : QLocale(QLocale::English));
    LoadSwimTexts();
    m_calculator = std::make_unique<TTrvFPCalculator>(m_tables);
    m_explanation = new TExplanationArea(m_ui->ClientArea);
    connect(m_calculator.get(), &TTrvFPCalculator::Calculated, this, &TFMain::explainCalculation);
    // After the calculator has listed the tables again (it is connected first).
    connect(&m_tables, &TBSSwPointTableController::TablesChanged, this, &TFMain::showTableNotice);
    // A different table picked in the calculator's list can gain or lose the notice just as a
    // repository change can.
    connect(m_calculator->PointTables(), &QComboBox::currentIndexChanged, this, &TFMain::showTableNotice);
    placeCalculatorPanel();
    // Called once here, so that a table without base times shows its sentence as soon as the
    // window opens.
    showTableNotice();

    m_ui->PnlFoot->setText(MainFooterText(QDate::currentDate().year()));
}

TFMain::~TFMain()
{
    // The panel lives in this window; the form that handles its keys goes first.
    m_calculator.reset();
}

void TFMain::placeCalculatorPanel()
{
    QFrame *panel = m_calculator->Panel();
    QWidget *client = m_ui->ClientArea;
    QToolBar *toolBar = m_ui->ToolBar;
    const int toolBarHeight = toolBar->sizeHint().height();
    // The tool bar spans the panel's width, and the panel goes right below it.
    toolBar->setGeometry(0, 0, panel->width(), toolBarHeight);
    panel->setParent(client);
    panel->move(0, toolBarHeight);
    panel->show();
    // The explanation lies between the panel and the footer; the window grows by its height.
    const int explanationTop = toolBarHeight + panel->height();
    m_explanation->setGeometry(0, explanationTop, panel->width(), TExplanationArea::DesignedHeight);
    const int footTop = explanationTop + TExplanationArea::DesignedHeight;
    m_ui->PnlFoot->setGeometry(0, footTop, panel->width(), m_ui->PnlFoot->height());
    // For example, a tool bar 30 high and a panel 200 high put the explanation at 230; with an
    // explanation 60 high and a footer 20 high, the footer starts at 290 and the client area is
    // 310 high.
    client->setFixedSize(panel->width(), footTop + m_ui->PnlFoot->height());
    // The time field has the focus when the window opens.
    m_calculator->FocusInput();
}

void TFMain::explainCalculation(const TCalcInput &input, const TCalcOutput &output)
{
    const BSRef<IBSSwPoints> table = m_calculator->CurrentTable();
    // Without a current table the explanation stays as it was.
    if (!table)
        return;
    // A table without any base time is explained by the one sentence that says so.
    const QString notice = NoBaseTimesNotice(*table, Language());
    // Recorded so that showTableNotice clears the sentence once a table with base times is chosen.
    m_showsNotice = !notice.isEmpty();
    const QStringList lines =
        m_showsNotice ? QStringList{notice}
                      : CalcExplanationLines(ExplainCalculation(*table, input, output), input.eventRow, Language());
    m_explanation->SetLines(lines);

    // A screen reader tells the result and the explanation's first sentence; the focus stays in the field.
    TTrvEdit *result = input.pointsMode ? m_calculator->TimeEdit() : m_calculator->PointsEdit();
    const QString value =
        input.pointsMode ? ChronToStr(output.chron, false).trimmed() : QString::number(output.points);
    QStringList told;
    if (!value.isEmpty())
        told << result->accessibleName() + QStringLiteral(": ") + value;
    if (!lines.isEmpty())
        told << lines.first();
    AnnounceToScreenReader(input.pointsMode ? m_calculator->PointsEdit() : m_calculator->TimeEdit(),
                           told.join(QStringLiteral(". ")));
}

void TFMain::showTableNotice()
{
    // The table is looked up again by the calculator's ID and course, because this also runs on
    // repository changes, which may have replaced the table object.
    const BSRef<IBSSwPoints> table = m_tables.GetPointTable(m_calculator->TableID(), m_calculator->CourseCode());
    const QString notice = NoBaseTimesNotice(*table, Language());
    if (!notice.isEmpty()) {
        m_explanation->SetLines({notice});
        m_showsNotice = true;
    } else if (m_showsNotice) {
        // The sentence was about the table chosen before.
        m_explanation->SetLines({});
        m_showsNotice = false;
    }
}

QWidget *TFMain::ClientArea() const
{
    return m_ui->ClientArea;
}

TExplanationArea *TFMain::Explanation() const
{
    return m_explanation;
}

QToolBar *TFMain::ToolBar() const
{
    return m_ui->ToolBar;
}

QLabel *TFMain::Footer() const
{
    return m_ui->PnlFoot;
}

QMenuBar *TFMain::MainMenu() const
{
    return m_ui->MainMenu1;
}

QAction *TFMain::TerminateAction() const
{
    return m_ui->ActTerminate;
}

QAction *TFMain::AboutAction() const
{
    return m_ui->ActAbout;
}

QAction *TFMain::PrintPointTableAction() const
{
    return m_ui->ActPrintPointTable;
}

QAction *TFMain::PointTablesAction() const
{
    return m_ui->ActPointTables;
}

void TFMain::PrintPointTable()
{
    TFPrintPointTable::Execute(m_tables, m_printer, m_calculator->TableID(), m_calculator->Age(), m_calculator->CourseCode(),
                               m_calculator->GenderCode(), this);
}

QAction *TFMain::ScoreResultsAction() const
{
    return m_ui->ActScoreResults;
}

TFScoreResults *TFMain::ScoreResultsWindow() const
{
    return m_scoreResults.data();
}

void TFMain::ScoreResults()
{
    if (!m_scoreResults) {
        // The calculator's table is passed in only when the window is created; bringing back an
        // open window keeps the table it already has.
        m_scoreResults = new TFScoreResults(m_tables, m_printer, m_calculator->TableID(), this);
        // The window deletes itself when closed, which makes the QPointer null, so the next call
        // creates a new one.
        m_scoreResults->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_scoreResults->show();
    m_scoreResults->raise();
    m_scoreResults->activateWindow();
}

void TFMain::ShowPointTables()
{
    // Runs modally, with the default table locations under the program's folder.
    TFPointTables::Execute(m_tables, DefaultTableLocations(ProgramPaths().programFolder()), m_calculator->TableID(), this);
}

void TFMain::showEvent(QShowEvent *event)
{
    TTrvForm::showEvent(event);
    // Runs on each show event of this window.
    SystemX().StartupDone();
    // A start screen still up stays in front of this window until it closes, also where no window
    // manager moves it there.
    QTimer::singleShot(0, this, [] {
        if (TTrvTarvoForm *screen = SystemX().StartScreen())
            screen->raise();
    });
}

void TFMain::keyPressEvent(QKeyEvent *event)
{
    // The main window is no dialog that Escape would close.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Escape with a modifier, and every other key, gets the form's usual handling.
    TTrvForm::keyPressEvent(event);
}
