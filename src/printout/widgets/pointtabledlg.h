#pragma once

#include "base/managed.h"
#include "domain/swimcodes.h"
#include "points/pointtable.h"
#include "report/widgets/printdlg.h"

#include <memory>

namespace Ui {
class TFPrintPointTable;
}

class QLabel;
class TBSSwPointTableController;
class TPointTablePrintout;

// The point table printout: the print dialog with the range of points and the table's name. It prints,
// previews or writes as PDF every number of points from the maximum down to the minimum with the times
// that earn them for the table, course, gender and age it was opened with; the table comes from the
// repository it is given. The range is kept in section "IPSPointTable" of the settings file once an output
// was started.
class TFPrintPointTable : public TTrvPrintDlg
{
    Q_OBJECT

public:
    TFPrintPointTable(const TBSSwPointTableController &tables, TTrvPrinter &printer, int32_t tableId, int32_t age,
                      TBSSwCourse course, TBSSwGender gender, QWidget *parent = nullptr);
    ~TFPrintPointTable() override;

    // Opens the printout modally and answers its modal result.
    static int Execute(const TBSSwPointTableController &tables, TTrvPrinter &printer, int32_t tableId, int32_t age,
                       TBSSwCourse course, TBSSwGender gender, QWidget *parent = nullptr);

    TTrvEdit *PointsMin() const;
    TTrvEdit *PointsMax() const;
    QLabel *TableCaption() const;
    const IBSSwPoints &Table() const { return *m_table; }
    TBSSwGender Gender() const { return m_gender; }
    int32_t Age() const { return m_age; }

protected:
    void BeforeOutput() override;
    // The table's name.
    QString ProposedFileName() const override;

private:
    std::unique_ptr<Ui::TFPrintPointTable> m_ui;
    BSRef<IBSSwPoints> m_table;
    TBSSwGender m_gender;
    int32_t m_age;
    std::unique_ptr<TPointTablePrintout> m_printout;
};
