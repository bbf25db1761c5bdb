/*
 * Builds the results print dialog. The generated form sits in the base dialog's upper panel, and a
 * printout made from the data is attached to the dialog's report.
 */
#include "resultswindow/resultsprintdlg.h"

#include "controls/translation.h"
#include "i18n/bsformat.h"
#include "resultslist/resultstexts.h"

#include "ui_resultsprintdlg.h"

#include <QVBoxLayout>

TFPrintResults::TFPrintResults(TResultsPrintData data, TTrvPrinter &printer, QWidget *parent)
    : TTrvPrintDlg(printer, parent)
    , m_ui(std::make_unique<Ui::TFPrintResults>())
{
    auto *panelLayout = new QVBoxLayout(UpperPanel());
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(UpperPanel());
    m_ui->setupUi(panel);
    panelLayout->addWidget(panel);
    setWindowTitle(QStringLiteral("Print results"));

    // The caption is filled from data before data is moved into the printout.
    m_ui->LCaption->setText(BSFormatText(ResultsText("PrintCaption"), {int(data.swims.size()), data.meetName}));
    m_printout = std::make_unique<TResultsPrintout>(std::move(data));
    m_printout->Attach(Report());
    // This runs after Attach, so the dialog takes the options Attach set: preview and HTML.
    SetReportOptions(Report().Options());
    // The form's own texts, now that its fields are in place.
    TranslateForm(this);
}

TFPrintResults::~TFPrintResults() = default;

int TFPrintResults::Execute(TResultsPrintData data, TTrvPrinter &printer, QWidget *parent)
{
    TFPrintResults dialog(std::move(data), printer, parent);
    return dialog.exec();
}

QLabel *TFPrintResults::Caption() const
{
    return m_ui->LCaption;
}
