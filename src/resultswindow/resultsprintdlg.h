#pragma once

#include "report/widgets/printdlg.h"
#include "resultsprint/resultsprintout.h"

#include <memory>

namespace Ui {
class TFPrintResults;
}

class QLabel;

// The results printout's print dialog: what it prints (the swims, the meet) above the print dialog's
// printer and outputs; printer, preview, PDF file or HTML page. Its page setup is document "ResultsList".
class TFPrintResults : public TTrvPrintDlg
{
    Q_OBJECT

public:
    TFPrintResults(TResultsPrintData data, TTrvPrinter &printer, QWidget *parent = nullptr);
    ~TFPrintResults() override;

    // Opens the dialog modally on the swims and answers its modal result.
    static int Execute(TResultsPrintData data, TTrvPrinter &printer, QWidget *parent = nullptr);

    const TResultsPrintout &Printout() const { return *m_printout; }
    QLabel *Caption() const;

private:
    std::unique_ptr<Ui::TFPrintResults> m_ui;
    std::unique_ptr<TResultsPrintout> m_printout;
};
