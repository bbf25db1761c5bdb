/*
 * Runs the tables window. fillList builds one tree item for each state from TableDataStates, in
 * the same order, so a top-level row index is also an index into m_states. SelectedTable maps the
 * current item back to its state through that index. The list is rebuilt every time the repository
 * emits TablesChanged, and the selected table is kept by its ID. Import, export, folder and remove
 * actions act on the selected state, and failures are reported in message boxes. The Export and
 * Remove buttons follow the current item.
 */
#include "app/pointtablesdlg.h"

#include "app/controlnames.h"
#include "app/tableimportdlg.h"
#include "calculator/tabletexts.h"
#include "controls/filedialog.h"
#include "i18n/language.h"
#include "points/controller.h"
#include "report/filechoice.h"
#include "tablefiles/basetimesexport.h"
#include "tablefiles/importpreview.h"
#include "tablefiles/usertables.h"

#include "ui_pointtablesdlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QUrl>

namespace {

// The header labels come from one ";"-separated text and are assigned by position, so this order
// must match that text.
enum TColumn { colId, colName, colOrigin, colBaseTimes };

QString text(TTablesText number, const QVariantList &args = {})
{
    return TablesText(Language(), number, args);
}

// A file dialog of the window's own, with the CSV filter.
QString chooseCsv(QWidget *parent, bool save, const QString &title, const QString &start)
{
    TTrvFileDialog dialog(parent, title, start);
    // A save dialog accepts a file that does not exist yet; an open dialog only accepts one that
    // does.
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(FileDialogFilters(text(TTablesText::CsvFilter)));
    if (save) {
        // A name typed without a suffix gets ".csv" added, so "times" becomes "times.csv".
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.selectFile(start);
    }
    // Cancelling, or accepting with no file, gives an empty string, which every caller takes as no
    // choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

TFPointTables::TFPointTables(TBSSwPointTableController &tables, const TTableLocations &locations, int32_t selectedId,
                             QWidget *parent)
    : TTrvForm(parent), m_ui(std::make_unique<Ui::TFPointTables>()), m_tables(tables), m_locations(locations)
{
    LoadDesign(*m_ui);
    NameControlsForScreenReaders(this);
    m_ui->TVTables->setHeaderLabels(text(TTablesText::ListColumns).split(QLatin1Char(';')));
    m_ui->TVTables->header()->setStretchLastSection(false);
    // The origin column takes whatever width is left; the other three columns are sized to their
    // contents once the list is filled.
    m_ui->TVTables->header()->setSectionResizeMode(colOrigin, QHeaderView::Stretch);
    m_ui->LblFolderPath->setText(m_locations.userFolder);

    connect(m_ui->BtnImport, &QPushButton::clicked, this, &TFPointTables::ImportCsv);
    connect(m_ui->BtnExport, &QPushButton::clicked, this, &TFPointTables::ExportCsv);
    connect(m_ui->BtnOpenFolder, &QPushButton::clicked, this, &TFPointTables::OpenFolder);
    connect(m_ui->BtnRemove, &QPushButton::clicked, this, &TFPointTables::RemoveTable);
    connect(m_ui->BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->TVTables, &QTreeWidget::currentItemChanged, this, &TFPointTables::updateButtons);
    connect(&m_tables, &TBSSwPointTableController::TablesChanged, this, &TFPointTables::fillList);

    fillList();
    // When selectedId is not listed, the first row is selected instead, if there is one.
    SelectTable(selectedId);
    for (int column : {colId, colName, colBaseTimes})
        m_ui->TVTables->resizeColumnToContents(column);
    m_ui->TVTables->setFocus();
}

TFPointTables::~TFPointTables() = default;

int TFPointTables::Execute(TBSSwPointTableController &tables, const TTableLocations &locations, int32_t selectedId,
                           QWidget *parent)
{
    TFPointTables window(tables, locations, selectedId, parent);
    return window.exec();
}

void TFPointTables::fillList()
{
    // The selection is taken before clear() removes the items, and afterwards it is restored by
    // ID. If its table is no longer listed, SelectTable falls back to the first row, since
    // clearing left no current item.
    const std::optional<TTableDataState> selected = SelectedTable();
    m_states = TableDataStates(m_tables, m_locations);
    QTreeWidget *list = m_ui->TVTables;
    list->clear();
    for (const TTableDataState &state : m_states) {
        auto *item = new QTreeWidgetItem(list);
        item->setText(colId, QString::number(state.id));
        item->setTextAlignment(colId, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(colName, state.name);
        item->setText(colOrigin, TableOriginLabel(state, Language()));
        // The origin text may be cut off in its column, so the tooltip shows it in full.
        item->setToolTip(colOrigin, item->text(colOrigin));
        item->setText(colBaseTimes, BaseTimeCountText(state.baseTimes, Language()));
    }
    if (selected)
        SelectTable(selected->id);
    updateButtons();
}

std::optional<TTableDataState> TFPointTables::SelectedTable() const
{
    const QTreeWidgetItem *item = m_ui->TVTables->currentItem();
    // indexOfTopLevelItem takes a non-const pointer, hence the cast. A missing current item gives
    // row -1.
    const int row = item ? m_ui->TVTables->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
    // A row outside m_states, such as -1, counts as no selection.
    if (row < 0 || size_t(row) >= m_states.size())
        return std::nullopt;
    // A copy is returned, so it stays valid after the list is filled again.
    return m_states[size_t(row)];
}

void TFPointTables::SelectTable(int32_t id)
{
    for (size_t row = 0; row < m_states.size(); ++row)
        if (m_states[row].id == id) {
            m_ui->TVTables->setCurrentItem(m_ui->TVTables->topLevelItem(int(row)));
            return;
        }
    // When the ID is not listed, the current item is kept; with none, the first row is used. An
    // empty list leaves nothing selected.
    if (!m_ui->TVTables->currentItem() && m_ui->TVTables->topLevelItemCount() > 0)
        m_ui->TVTables->setCurrentItem(m_ui->TVTables->topLevelItem(0));
}

void TFPointTables::updateButtons()
{
    const std::optional<TTableDataState> selected = SelectedTable();
    m_ui->BtnExport->setEnabled(selected.has_value());
    // Any selected table can be exported, but only a user's table can be removed.
    m_ui->BtnRemove->setEnabled(selected && IsUserTable(*selected));
}

void TFPointTables::ImportCsv()
{
    const QString csv = chooseCsv(this, false, text(TTablesText::ImportCaption), QDir::homePath());
    if (csv.isEmpty())
        return;
    const std::optional<TTableDataState> selected = SelectedTable();
    // The ID offered for the import is derived from the selected table, if any, the file and the
    // user's folder.
    const int32_t id = SuggestedImportId(m_tables, selected ? std::optional<int32_t>(selected->id) : std::nullopt, csv,
                                         m_locations.userFolder);
    TFTableImport import(m_tables, csv, id, this);
    if (import.exec() == QDialog::Accepted)
        SelectTable(import.Target().header.id);
}

void TFPointTables::ExportCsv()
{
    const std::optional<TTableDataState> selected = SelectedTable();
    const TBSSwPointTableClassRef cls = selected ? m_tables.FindClass(selected->id) : nullptr;
    // With no selection, or a table the repository no longer finds, nothing happens.
    if (!cls)
        return;
    if (!selected->HasBaseTimes()) {
        ShowMessageBox(text(TTablesText::NothingToExport, {selected->name}), true, false);
        return;
    }
    // The default file name is the table's ID in the home folder; for example, ID 12 gives
    // "12.csv".
    const QString start = QDir(QDir::homePath()).filePath(QStringLiteral("%1.csv").arg(selected->id));
    const QString file = chooseCsv(this, true, text(TTablesText::ExportCaption), start);
    if (file.isEmpty())
        return;
    TTableProblem error;
    if (!WriteBaseTimesCsvFile(BaseTimesOfTable(*cls).list, file, &error)) {
        ShowMessageBox(text(TTablesText::CannotWrite, {TableProblemText(error)}), true, false);
        return;
    }
    ShowMessageBox(text(TTablesText::Exported, {selected->name, QDir::toNativeSeparators(file)}), false, false);
}

void TFPointTables::OpenFolder()
{
    // The folder a user's tables go into is made the first time it is asked for.
    if (!QDir().mkpath(m_locations.userFolder)) {
        ShowMessageBox(text(TTablesText::CannotMakeFolder, {m_locations.userFolder}), true, false);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_locations.userFolder));
}

void TFPointTables::RemoveTable()
{
    const std::optional<TTableDataState> selected = SelectedTable();
    if (!selected || !IsUserTable(*selected))
        return;
    // Nothing is removed unless the question is answered with yes.
    if (!AskYesNo(RemoveTableQuestion(*selected, Language())))
        return;
    TTableProblem error;
    // A success shows no message.
    if (!RemoveUserTable(m_tables, selected->id, m_locations, &error))
        ShowMessageBox(text(TTablesText::CannotRemove, {TableProblemText(error)}), true, false);
}

QTreeWidget *TFPointTables::Tables() const { return m_ui->TVTables; }
QPushButton *TFPointTables::ImportButton() const { return m_ui->BtnImport; }
QPushButton *TFPointTables::ExportButton() const { return m_ui->BtnExport; }
QPushButton *TFPointTables::OpenFolderButton() const { return m_ui->BtnOpenFolder; }
QPushButton *TFPointTables::RemoveButton() const { return m_ui->BtnRemove; }
QPushButton *TFPointTables::CloseButton() const { return m_ui->BtnClose; }
QLabel *TFPointTables::FolderLabel() const { return m_ui->LblFolderPath; }
