#pragma once

#include "frame/trvform.h"
#include "results/lenexrecords.h"
#include "results/resultage.h"

#include <QList>

#include <memory>
#include <vector>

namespace Ui {
class TFScoreResults;
}

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class TBSSwPointTableController;
class TResultsFilter;
class TResultsModel;
class TTrvCheckBox;
class TTrvPrinter;
struct TScoredResult;

// The window that scores a whole result file of a meet: the file (chosen, or dropped on the window), the
// tables to score with (check boxes; the table the window was opened with is checked), and the scored swims
// as a list that sorts by any column and filters by club, gender, event, age group and swims with points,
// one points column per table in the order the tables were checked, marked where the file's own points
// differ from its table's. The swims the list shows go to a CSV file, or through the print dialog to the
// printer, the preview, a PDF file or an HTML page as the results printout, ranked by the table checked
// first.
//
// The tables come from the repository it is given, which must outlive it; the table list follows the
// repository's changes. The folder of the last file opened and of the last CSV file are kept in section
// "ScoreResults" of the settings file.
class TFScoreResults : public TTrvForm
{
    Q_OBJECT

public:
    // The printout of the list goes to the printer given.
    TFScoreResults(const TBSSwPointTableController &tables, TTrvPrinter &printer, int32_t checkedTableId,
                   QWidget *parent = nullptr);
    ~TFScoreResults() override;

    // Reads the file and scores every swim under the tables checked. A file that cannot be read is named in
    // a message with the place of the fault, and the list empties. Answers false for such a file only.
    bool OpenFile(const QString &path);
    QString FileName() const { return m_path; }
    // How swimmers' ages are counted; scores the file anew.
    void SetAgeRule(TAgeRule rule);

    // Checks or unchecks a table of the list and scores the file anew; false when the list has no such table.
    bool SetTableChecked(int32_t id, bool checked);
    // The tables checked, in the order they were checked: the first ranks the printout.
    QList<int32_t> CheckedTables() const;

    // The swims the list shows, in its order.
    std::vector<const TScoredResult *> ShownSwims() const;

    // Asks for a file and opens it.
    void ChooseFile();
    // Asks for a file and writes the swims the list shows as CSV.
    void ExportCsv();
    // Writes the swims the list shows as CSV; a failure is shown in a message. Answers whether it was written.
    bool ExportCsvTo(const QString &path);
    // Opens the print dialog on the swims the list shows.
    void Print();

    TResultsModel &Model() const { return *m_model; }
    TResultsFilter &Filter() const { return *m_filter; }
    QLineEdit *FileEdit() const;
    QPushButton *ChooseButton() const;
    QListWidget *TableList() const;
    QComboBox *ClubFilter() const;
    QComboBox *GenderFilter() const;
    QComboBox *EventFilter() const;
    QComboBox *AgeGroupFilter() const;
    TTrvCheckBox *WithPointsFilter() const;
    QTableView *List() const;
    QLabel *CountLabel() const;
    QPushButton *ExportButton() const;
    QPushButton *PrintButton() const;
    QPushButton *CloseButton() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Gives every labelled field the name of its label for screen readers.
    void nameByLabels();
    void fillTables();
    // Reads and scores the file anew; false when the file was refused.
    bool score();
    void fillFilters();
    void applyFilters();
    void updateCount();
    void updateButtons();

    const TBSSwPointTableController &m_tables;
    TTrvPrinter &m_printer;
    std::unique_ptr<Ui::TFScoreResults> m_ui;
    TResultsModel *m_model = nullptr;
    TResultsFilter *m_filter = nullptr;
    QList<int32_t> m_checkOrder; // the tables checked, in the order they were checked
    QString m_path;
    TAgeRule m_ageRule = TAgeRule::Year;
    std::vector<TLenexMeet> m_meets;
    bool m_filling = false; // while the lists are filled, their signals change nothing
};
