#pragma once

#include "frame/trvform.h"
#include "tablefiles/tabledatastate.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class TBSSwPointTableController;

namespace Ui {
class TFPointTables;
}

// The tables window (File → "Point tables…"): every table of the repository with where it comes from and
// how many base times it holds, and what a user does with table files: import a CSV list of base times
// (with a preview, TFTableImport), export a table's base times as CSV, open the user's table folder in the
// file manager, and remove a table file of that folder after a question. The list follows the
// repository, so an import shows at once, here and in the calculator.
class TFPointTables : public TTrvForm
{
    Q_OBJECT

public:
    // selectedId: the table selected when the window opens (the calculator's).
    TFPointTables(TBSSwPointTableController &tables, const TTableLocations &locations, int32_t selectedId,
                  QWidget *parent = nullptr);
    ~TFPointTables() override;

    // Shows the window modally and answers its result.
    static int Execute(TBSSwPointTableController &tables, const TTableLocations &locations, int32_t selectedId,
                       QWidget *parent = nullptr);

    // The table selected in the list, if any.
    std::optional<TTableDataState> SelectedTable() const;
    void SelectTable(int32_t id);

    // What the buttons do: a file dialog first for import and export, a question before a removal.
    void ImportCsv();
    void ExportCsv();
    void OpenFolder();
    void RemoveTable();

    QTreeWidget *Tables() const;
    QPushButton *ImportButton() const;
    QPushButton *ExportButton() const;
    QPushButton *OpenFolderButton() const;
    QPushButton *RemoveButton() const;
    QPushButton *CloseButton() const;
    QLabel *FolderLabel() const;

private:
    // Lists the tables again; the selected table stays selected while it is listed.
    void fillList();
    void updateButtons();

    std::unique_ptr<Ui::TFPointTables> m_ui;
    TBSSwPointTableController &m_tables;
    TTableLocations m_locations;
    std::vector<TTableDataState> m_states; // in list order
};
