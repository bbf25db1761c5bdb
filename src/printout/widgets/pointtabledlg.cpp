#include "printout/widgets/pointtabledlg.h"

#include "controls/edit.h"
#include "controls/translation.h"
#include "points/controller.h"
#include "printout/pointtableprintout.h"

#include "ui_pointtabledlg.h"

#include <QVBoxLayout>

TFPrintPointTable::TFPrintPointTable(int32_t tableId, int32_t age, TBSSwCourse course, TBSSwGender gender, QWidget *parent)
    : TTrvPrintDlg(parent), m_ui(std::make_unique<Ui::TFPrintPointTable>()), m_table(Controller().GetPointTable(tableId)),
      m_gender(gender), m_age(age)
{
    auto *panelLayout = new QVBoxLayout(UpperPanel());
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(UpperPanel());
    m_ui->setupUi(panel);
    panelLayout->addWidget(panel);
    setWindowTitle(QStringLiteral("Print point table"));

    m_ui->Label4->setText(PointTableCaption(*m_table));
    m_table->SetCourse(course);
    m_printout = std::make_unique<TPointTablePrintout>(m_table, m_gender, m_age);
    m_printout->Attach(Report());
    SetReportOptions(Report().Options());
    // The form's own texts, now that its fields are in place.
    TranslateForm(this);
    CopiesEdit()->setFocus();
}

TFPrintPointTable::~TFPrintPointTable() = default;

int TFPrintPointTable::Execute(int32_t tableId, int32_t age, TBSSwCourse course, TBSSwGender gender, QWidget *parent)
{
    TFPrintPointTable dialog(tableId, age, course, gender, parent);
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
