#include "printout/widgets/pointtabledlg.h"

#include "calculator/tabletexts.h"
#include "controls/edit.h"
#include "controls/translation.h"
#include "points/controller.h"
#include "i18n/language.h"
#include "printout/pointtableprintout.h"

#include "ui_pointtabledlg.h"

#include <QLabel>
#include <QVBoxLayout>

TFPrintPointTable::TFPrintPointTable(const TBSSwPointTableController &tables, int32_t tableId, int32_t age,
                                     TBSSwCourse course, TBSSwGender gender, QWidget *parent)
    : TTrvPrintDlg(parent), m_ui(std::make_unique<Ui::TFPrintPointTable>()), m_table(tables.GetPointTable(tableId, course)),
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
    // The form's own texts, now that its fields are in place.
    TranslateForm(this);
    CopiesEdit()->setFocus();
}

TFPrintPointTable::~TFPrintPointTable() = default;

int TFPrintPointTable::Execute(const TBSSwPointTableController &tables, int32_t tableId, int32_t age,
                               TBSSwCourse course, TBSSwGender gender, QWidget *parent)
{
    TFPrintPointTable dialog(tables, tableId, age, course, gender, parent);
    return dialog.exec();
}

TTrvEdit *TFPrintPointTable::PointsMin() const { return m_ui->EPointsMin; }
TTrvEdit *TFPrintPointTable::PointsMax() const { return m_ui->EPointsMax; }
QLabel *TFPrintPointTable::TableCaption() const { return m_ui->Label4; }

void TFPrintPointTable::BeforeOutput()
{
    m_printout->SetRange(m_ui->EPointsMin->AsInteger(), m_ui->EPointsMax->AsInteger());
}
