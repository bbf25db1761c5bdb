/*
 * Runs the import dialog for one CSV file. The file is read once into m_csv. Each change of the
 * ID, the header fields or the formula calls refresh, which resolves the target table, prepares
 * the import from the bytes already read, and shows the target, the state, the problems and the
 * preview rows. A change of the ID runs idChanged first, which switches the header fields between
 * the target table's header and what was typed for a new table, using m_showsTableHeader and
 * m_typedHeader. The import button is enabled only while the preparation is usable; importClicked
 * commits it and closes on success.
 */
#include "app/tableimportdlg.h"

#include "app/controlnames.h"
#include "calculator/tabletexts.h"
#include "domain/calculatorevents.h"
#include "i18n/builtincatalogue.h"
#include "i18n/language.h"
#include "i18n/swimtexts.h"
#include "points/controller.h"
#include "tablefiles/filebytes.h"
#include "tablefiles/importpreview.h"
#include "tablefiles/usertables.h"

#include "ui_tableimportdlg.h"

#include <QFileInfo>
#include <QHeaderView>

namespace {

// The event names a list may use besides table keys: those the calculator shows, and the English ones
// that the command line reads and its help shows.
TEventNames calculatorEventNames()
{
    QStringList names;
    for (int row = 0; row < CalcEventCount; ++row)
        names << EventName(row);
    // The calculator's names come first; the event names of the built-in catalogue are then added
    // to them.
    TEventNames eventNames(names);
    eventNames.AddNames(EventNamesIn(BuiltInCatalogueLines()));
    return eventNames;
}

} // namespace

TFTableImport::TFTableImport(TBSSwPointTableController &tables, const QString &csvPath, int32_t id, QWidget *parent)
    : TTrvForm(parent), m_ui(std::make_unique<Ui::TFTableImport>()), m_tables(tables), m_names(calculatorEventNames())
{
    LoadDesign(*m_ui);
    NameControlsForScreenReaders(this);
    // Each formula from bsfCubed to bsfCubedTrunc is listed with its enum value as item data,
    // which findData and currentData rely on.
    for (int f = bsfCubed; f <= bsfCubedTrunc; ++f)
        m_ui->CBFormula->addItem(BSSwFormulaKeyword(TBSSwFormula(f)), f);
    // Seven columns, matching the seven cells that showRows fills for each row.
    m_ui->TWRows->setColumnCount(7);
    m_ui->TWRows->setHorizontalHeaderLabels(TablesText(Language(), TTablesText::PreviewColumns).split(QLatin1Char(';')));
    m_ui->TWRows->horizontalHeader()->setStretchLastSection(true);
    // Rows as high as a line of text, so that many fit.
    m_ui->TWRows->verticalHeader()->setDefaultSectionSize(m_ui->TWRows->fontMetrics().height() + 4);
    // Grid row 6 takes any extra height of the dialog.
    m_ui->GridImport->setRowStretch(6, 1);

    // The file is read before the fields are filled and before the first refresh, which prepares
    // the import from these bytes.
    readFile(csvPath);
    m_ui->LblFileName->setText(csvPath);
    m_ui->EName->setText(SuggestedTableName(csvPath));
    // The value is set before the spin box is connected, so idChanged is called here by hand.
    m_ui->SEId->setValue(id);
    idChanged();

    connect(m_ui->SEId, &QSpinBox::valueChanged, this, [this] {
        idChanged();
        refresh();
    });
    for (QLineEdit *field : {m_ui->EName, m_ui->EVersion, m_ui->EShortName})
        connect(field, &QLineEdit::textEdited, this, &TFTableImport::refresh);
    connect(m_ui->CBFormula, &QComboBox::currentIndexChanged, this, &TFTableImport::refresh);
    connect(m_ui->BtnImport, &QPushButton::clicked, this, &TFTableImport::importClicked);
    connect(m_ui->BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
    m_ui->SEId->setFocus();
}

TFTableImport::~TFTableImport() = default;

void TFTableImport::readFile(const QString &csvPath)
{
    m_sourceName = QFileInfo(csvPath).fileName();
    // A file that cannot be read gives empty bytes, and the reasons are kept in m_readProblems.
    m_csv = ReadUserFileBytes(csvPath, &m_readProblems).value_or(QByteArray());
}

void TFTableImport::idChanged()
{
    TImportRequest request;
    request.id = m_ui->SEId->value();
    const TImportTarget target = ResolveImportTarget(m_tables, request);
    const bool builtIn = target.fillsBuiltIn;
    // The table's header is shown both when the import fills a built-in table and when it replaces
    // a file.
    const bool tableHeader = builtIn || target.kind == TImportKind::ReplacesFile;
    if (tableHeader) {
        // Starts from the header of the table the import gives base times to; what was typed for a new
        // table waits until the ID is a new one again.
        if (!m_showsTableHeader)
            m_typedHeader = {m_ui->EName->text(), m_ui->EVersion->text(), m_ui->EShortName->text(),
                             m_ui->CBFormula->currentIndex()};
        m_ui->EName->setText(target.header.name);
        m_ui->EVersion->setText(target.header.version);
        m_ui->EShortName->setText(target.header.shortName);
        // When the formula is not among the listed ones, findData gives -1 and nothing is
        // selected.
        m_ui->CBFormula->setCurrentIndex(m_ui->CBFormula->findData(int(target.header.formula)));
    } else if (m_showsTableHeader) {
        // Left another table's ID: the new table gets back what was typed for it.
        m_ui->EName->setText(m_typedHeader.name);
        m_ui->EVersion->setText(m_typedHeader.version);
        m_ui->EShortName->setText(m_typedHeader.shortName);
        m_ui->CBFormula->setCurrentIndex(m_typedHeader.formulaIndex);
    }
    m_showsTableHeader = tableHeader;
    m_builtInHeader = builtIn;
    for (QWidget *field : std::initializer_list<QWidget *>{m_ui->EName, m_ui->EVersion, m_ui->EShortName, m_ui->CBFormula})
        field->setEnabled(!builtIn);
}

void TFTableImport::refresh()
{
    TImportRequest request;
    request.id = m_ui->SEId->value();
    // For a built-in table the request carries no header fields, so the target table's own header
    // is used.
    if (!m_builtInHeader) {
        request.name = m_ui->EName->text();
        request.version = m_ui->EVersion->text();
        request.shortName = m_ui->EShortName->text();
        request.formula = TBSSwFormula(m_ui->CBFormula->currentData().toInt());
    }
    m_target = ResolveImportTarget(m_tables, request);
    m_import = PrepareTargetImport(m_target, m_csv, m_names, m_sourceName);
    if (!m_readProblems.isEmpty()) {
        // The reading problems are listed before the preparation's own problems, and the prepared
        // table text is cleared.
        m_import.problems = m_readProblems + m_import.problems;
        m_import.tableText.clear();
    }
    m_ui->LblTarget->setText(ImportTargetText(m_target, Language()));
    m_ui->LblState->setText(ImportStateText(m_import, Language()));
    m_ui->LWProblems->clear();
    m_ui->LWProblems->addItems(TableProblemTexts(m_import.problems));
    m_ui->BtnImport->setEnabled(m_import.Usable());
    showRows();
}

void TFTableImport::showRows()
{
    // The preview is rebuilt on every refresh; setRowCount drops or adds rows to match, and
    // setItem replaces each cell's item.
    const std::vector<TImportPreviewRow> rows = ImportPreviewRows(m_import.list);
    m_ui->TWRows->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TImportPreviewRow &row = rows[size_t(r)];
        const QString cells[] = {QString::number(row.line), row.pool, row.gender, row.ages, row.event, row.time, row.time2};
        for (int c = 0; c < 7; ++c)
            m_ui->TWRows->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_ui->TWRows->resizeColumnsToContents();
}

void TFTableImport::importClicked()
{
    // This guard also covers calls made while the button is disabled.
    if (!m_import.Usable())
        return;
    if (CommitTargetImport(m_tables, m_import)) {
        accept();
        return;
    }
    // The file could not be written or used: the reason joins the problems, and the dialog stays open.
    m_ui->LWProblems->clear();
    m_ui->LWProblems->addItems(TableProblemTexts(m_import.problems));
    m_ui->LblState->setText(ImportStateText(m_import, Language()));
    // The button stays disabled until the next refresh prepares the import again.
    m_ui->BtnImport->setEnabled(false);
}

QSpinBox *TFTableImport::IdField() const { return m_ui->SEId; }
QComboBox *TFTableImport::FormulaField() const { return m_ui->CBFormula; }
QLineEdit *TFTableImport::NameField() const { return m_ui->EName; }
QLineEdit *TFTableImport::VersionField() const { return m_ui->EVersion; }
QLineEdit *TFTableImport::ShortNameField() const { return m_ui->EShortName; }
QLabel *TFTableImport::TargetLabel() const { return m_ui->LblTarget; }
QLabel *TFTableImport::StateLabel() const { return m_ui->LblState; }
QTableWidget *TFTableImport::Rows() const { return m_ui->TWRows; }
QListWidget *TFTableImport::Problems() const { return m_ui->LWProblems; }
QPushButton *TFTableImport::ImportButton() const { return m_ui->BtnImport; }
QPushButton *TFTableImport::CancelButton() const { return m_ui->BtnCancel; }
