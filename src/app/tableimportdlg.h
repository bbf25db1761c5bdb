#pragma once

#include "frame/trvform.h"
#include "tablefiles/eventkeys.h"
#include "tablefiles/importtarget.h"
#include "tablefiles/tableimport.h"

#include <QByteArray>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TBSSwPointTableController;

namespace Ui {
class TFTableImport;
}

// The import of a CSV list of base times, shown before anything is written: the table's ID and header,
// what the import would do (a new table, the file it replaces, the built-in table it gives base times),
// the rows read and every problem with its line. "Import" is enabled only without problems; it writes
// the table file into the user's table folder and lists the table in the repository at once. For the
// ID of a built-in table the header fields show that table's own header and cannot be changed.
class TFTableImport : public TTrvForm
{
    Q_OBJECT

public:
    // Reads the file once; the ID field starts at id, the name at the file's name.
    TFTableImport(TBSSwPointTableController &tables, const QString &csvPath, int32_t id, QWidget *parent = nullptr);
    ~TFTableImport() override;

    // The import as the dialog shows it; written once "Import" has succeeded.
    const TTableImport &Import() const { return m_import; }
    const TImportTarget &Target() const { return m_target; }

    QSpinBox *IdField() const;
    QComboBox *FormulaField() const;
    QLineEdit *NameField() const;
    QLineEdit *VersionField() const;
    QLineEdit *ShortNameField() const;
    QLabel *TargetLabel() const;
    QLabel *StateLabel() const;
    QTableWidget *Rows() const;
    QListWidget *Problems() const;
    QPushButton *ImportButton() const;
    QPushButton *CancelButton() const;

private:
    void readFile(const QString &csvPath);
    // Shows the header of the ID's table in the fields when it has one of its own to keep or to start
    // from; a new ID shows what was typed for a new table.
    void idChanged();
    // Prepares the import for what the fields say and shows it.
    void refresh();
    void showRows();
    void importClicked();

    std::unique_ptr<Ui::TFTableImport> m_ui;
    TBSSwPointTableController &m_tables;
    QString m_sourceName;
    QByteArray m_csv;
    TTableProblems m_readProblems; // the file could not be read
    TEventNames m_names;
    TImportTarget m_target;
    TTableImport m_import;
    bool m_builtInHeader = false;    // the fields show a built-in table's header
    bool m_showsTableHeader = false; // the fields show the header of the ID's table (built-in or a file)
    // The header fields as typed for a new table, while another table's header is shown.
    struct TTypedHeader {
        QString name, version, shortName;
        int formulaIndex = 0;
    };
    TTypedHeader m_typedHeader;
};
