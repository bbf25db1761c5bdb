#include "printout/widgets/pointtabledlg.h"

#include "calculator/tabletexts.h"
#include "controls/combobox.h"
#include "controls/edit.h"
#include "i18n/language.h"
#include "points/controller.h"
#include "printout/pointtableprintout.h"

#include "ui_pointtabledlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

TFPrintPointTable::TFPrintPointTable(const TBSSwPointTableController &tables, TTrvPrinter &printer, int32_t tableId,
                                     int32_t age, TBSSwCourse course, TBSSwGender gender, QWidget *parent)
    : TTrvPrintDlg(printer, parent), m_ui(std::make_unique<Ui::TFPrintPointTable>()), m_table(tables.GetPointTable(tableId, course)),
      m_gender(gender), m_age(age)
{
    auto *panelLayout = new QVBoxLayout(UpperPanel());
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(UpperPanel());
    m_ui->setupUi(panel);
    panelLayout->addWidget(panel);
    setWindowTitle(QStringLiteral("Print point table"));

    m_ui->Label4->setText(PointTableCaption(*m_table));
    // A table without base times prints empty columns: the line above the buttons says so.
    if (const QString notice = NoBaseTimesNotice(*m_table, Language()); !notice.isEmpty()) {
        auto *line = new QLabel(notice, UpperPanel());
        line->setObjectName(QStringLiteral("LblNoBaseTimes"));
        line->setWordWrap(true);
        line->setContentsMargins(8, 0, 8, 0); // in line with the fields of the panel
        panelLayout->addWidget(line);
    }
    m_printout = std::make_unique<TPointTablePrintout>(m_table, m_gender, m_age);
    m_printout->Attach(Report());
    SetReportOptions(Report().Options());
    // The keyboard starts at the point fields, then goes through the print dialog's own fields and
    // buttons.
    const std::array<QWidget *, 11> tabOrder = {m_ui->EPointsMin, m_ui->EPointsMax, CopiesEdit(), PrinterList(),
                                                SetupButton(),    OptionsButton(),  PrintButton(), PreviewButton(),
                                                PdfButton(),      HtmlButton(),     CancelButton()};
    for (size_t i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    // What follows loading a design, now that the form's own fields are in place: their texts, the
    // accelerators of the whole form, the labels that lead to their fields.
    Loaded();
    m_ui->EPointsMin->setFocus();
}

TFPrintPointTable::~TFPrintPointTable() = default;

int TFPrintPointTable::Execute(const TBSSwPointTableController &tables, TTrvPrinter &printer, int32_t tableId,
                               int32_t age, TBSSwCourse course, TBSSwGender gender, QWidget *parent)
{
    TFPrintPointTable dialog(tables, printer, tableId, age, course, gender, parent);
    return dialog.exec();
}

TTrvEdit *TFPrintPointTable::PointsMin() const { return m_ui->EPointsMin; }
TTrvEdit *TFPrintPointTable::PointsMax() const { return m_ui->EPointsMax; }
QLabel *TFPrintPointTable::TableCaption() const { return m_ui->Label4; }

void TFPrintPointTable::BeforeOutput()
{
    m_printout->SetRange(m_ui->EPointsMin->AsInteger(), m_ui->EPointsMax->AsInteger());
}

QString TFPrintPointTable::ProposedFileName() const
{
    return PointTableCaption(*m_table);
}
