/*
 * Implements the window that scores a meet's result file under the checked point tables, and that
 * shows, filters, exports and prints the scored swims. Every input leads into score(): a chosen or
 * dropped file, a table check box, a repository change or the age rule. score() builds a request
 * from the path, the age rule and the checked tables, loads the file into the model and then
 * refills the filter combo boxes. The refill reapplies the criteria to the proxy filter and
 * refreshes the count and the buttons. The check order is kept in m_checkOrder, and m_filling
 * silences the list and combo signals while they are rebuilt. Export and print take the filter's
 * rows in view order, mapped back to the model.
 */
#include "resultswindow/scoreresultsform.h"

#include "controls/checkbox.h"
#include "controls/filedialog.h"
#include "i18n/bsformat.h"
#include "i18n/bslanguage.h"
#include "i18n/language.h"
#include "points/controller.h"
#include "results/scorefile.h"
#include "resultslist/agegroups.h"
#include "resultslist/resultsfile.h"
#include "resultslist/resultsfilter.h"
#include "resultslist/resultsmodel.h"
#include "resultslist/resultstexts.h"
#include "resultswindow/resultsprintdlg.h"
#include "settings/trvinifile.h"

#include "ui_scoreresultsform.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QSet>

namespace {

// Settings keys for the remembered folders. ChooseFile reads FileFolder and OpenFile writes it;
// ExportCsv reads and writes ExportFolder.
const QString kSection = QStringLiteral("ScoreResults");
const QString kFileFolder = QStringLiteral("FileFolder");
const QString kExportFolder = QStringLiteral("ExportFolder");

// Columns narrower than their texts would be, so that a long club name does not push the points away.
constexpr int kMaxColumnWidth = 260;

// The file dialog of the window: Qt's own, so that it looks and behaves the same on every desktop.
QString chooseFileName(QWidget *parent, QFileDialog::AcceptMode mode, const QString &title, const QString &filters,
                       const QString &folder)
{
    TTrvFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(mode);
    // Open mode demands an existing file and save mode takes any name. The filters arrive as one
    // string with ";;" between entries. An empty result means the dialog was cancelled or nothing
    // was selected.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// The local file a drop brings, when it brings exactly one.
QString droppedFile(const QMimeData *data)
{
    // Two files, a remote URL or no URLs all yield an empty string, which the drag and drop
    // handlers both treat as a refusal.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

TFScoreResults::TFScoreResults(const TBSSwPointTableController &tables, TTrvPrinter &printer, int32_t checkedTableId,
                               QWidget *parent)
    : TTrvForm(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_tables(tables)
    , m_printer(printer)
    , m_ui(std::make_unique<Ui::TFScoreResults>())
{
    // The model and the filter are children of the form, so Qt deletes them with it. The view sees
    // only the filter, so view rows must be mapped back to the model (see ShownSwims).
    m_model = new TResultsModel(this);
    m_filter = new TResultsFilter(this);
    m_filter->setSourceModel(m_model);
    LoadDesign(*m_ui);
    // Texts the form translation does not reach: a list's hint (its entry would replace the items) and the
    // file field's placeholder.
    m_ui->LbTables->setToolTip(ResultsText("TablesHint"));
    m_ui->EFile->setPlaceholderText(ResultsText("NoFile"));
    nameByLabels();

    QTableView *view = m_ui->TvResults;
    view->setModel(m_filter);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setMaximumSectionSize(kMaxColumnWidth);
    // Rows are as tall as the font plus six pixels, not the style's default height.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);

    // The table the window opened with becomes the first checked table only when the repository
    // knows it; an unknown id is never put into the order.
    if (m_tables.FindClass(checkedTableId))
        m_checkOrder << checkedTableId;
    fillTables();
    // A repository change rebuilds the list, which drops vanished tables from m_checkOrder, and
    // then rescores, because a checked table may have changed or gone.
    connect(&m_tables, &TBSSwPointTableController::TablesChanged, this, [this] {
        fillTables();
        score();
    });
    // removeAll keeps each id in the order at most once, and a recheck moves the table to the end.
    // Example: check A, check B, uncheck A, check A gives the order B, A, so B now ranks the
    // printout.
    connect(m_ui->LbTables, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_filling)
            return;
        const int32_t id = item->data(Qt::UserRole).toInt();
        m_checkOrder.removeAll(id);
        if (item->checkState() == Qt::Checked)
            m_checkOrder << id;
        score();
    });
    for (QComboBox *filter : {m_ui->CBClub, m_ui->CBGender, m_ui->CBEvent, m_ui->CBAgeGroup})
        connect(filter, &QComboBox::currentIndexChanged, this, &TFScoreResults::applyFilters);
    connect(m_ui->CkWithPoints, &QCheckBox::toggled, this, &TFScoreResults::applyFilters);
    connect(m_ui->BChoose, &QPushButton::clicked, this, &TFScoreResults::ChooseFile);
    connect(m_ui->BExport, &QPushButton::clicked, this, qOverload<>(&TFScoreResults::ExportCsv));
    connect(m_ui->BPrint, &QPushButton::clicked, this, &TFScoreResults::Print);
    connect(m_ui->BClose, &QPushButton::clicked, this, &QDialog::reject);
    // The count also follows the proxy's own row signals, so it stays right when rows change
    // without passing through applyFilters.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &TFScoreResults::updateCount);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &TFScoreResults::updateCount);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &TFScoreResults::updateCount);

    // With no file yet, the combos get only their "all" entries and the count shows the no-file
    // text.
    fillFilters();
    updateCount();
    updateButtons();
}

TFScoreResults::~TFScoreResults() = default;

void TFScoreResults::nameByLabels()
{
    // Screen readers take a field's name from its label for most fields, but not for item views.
    for (const QLabel *label : findChildren<QLabel *>()) {
        // A label without a buddy names nothing, and a field that already has an accessible name
        // keeps it.
        QWidget *buddy = label->buddy();
        if (!buddy || !buddy->accessibleName().isEmpty())
            continue;
        // Example: "&Club:" becomes "Club"; the mnemonic marker and the trailing colon are not
        // part of the spoken name.
        QString name = label->text();
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        buddy->setAccessibleName(name.trimmed());
    }
}

void TFScoreResults::fillTables()
{
    // A table the repository no longer has is no longer checked.
    m_checkOrder.removeIf([this](int32_t id) { return !m_tables.FindClass(id); });
    // The set only answers whether an id is checked; the order of checking stays in m_checkOrder,
    // which the rebuild leaves as it is.
    const QSet<int32_t> checked(m_checkOrder.begin(), m_checkOrder.end());
    // Without the flag, each setCheckState on a new item would reach the itemChanged handler,
    // which would reorder m_checkOrder and rescore once per item.
    m_filling = true;
    m_ui->LbTables->clear();
    const BSRef<IBSLookupItems> list = m_tables.GetPointTableList();
    for (int i = 0; i < list->Count(); ++i) {
        auto *item = new QListWidgetItem(list->Text(i));
        item->setData(Qt::UserRole, list->Key(i));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(checked.contains(list->Key(i)) ? Qt::Checked : Qt::Unchecked);
        m_ui->LbTables->addItem(item);
    }
    m_filling = false;
}

QList<int32_t> TFScoreResults::CheckedTables() const
{
    return m_checkOrder;
}

bool TFScoreResults::SetTableChecked(int32_t id, bool checked)
{
    // Tables are found by the id in each item's user role. The change goes through the same
    // itemChanged handler as a click, so the order and the scoring match a user's check.
    for (int i = 0; i < m_ui->LbTables->count(); ++i) {
        QListWidgetItem *item = m_ui->LbTables->item(i);
        if (item->data(Qt::UserRole).toInt() == id) {
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked); // itemChanged scores anew
            return true;
        }
    }
    return false;
}

void TFScoreResults::SetAgeRule(TAgeRule rule)
{
    m_ageRule = rule;
    score();
}

bool TFScoreResults::OpenFile(const QString &path)
{
    // The path is stored and shown even when empty, and score() then clears the list. Only a
    // non-empty path updates the remembered folder.
    m_path = path;
    m_ui->EFile->setText(QDir::toNativeSeparators(path));
    if (!path.isEmpty())
        SettingsFile().WriteString(kSection, kFileFolder, QFileInfo(path).absolutePath());
    return score();
}

bool TFScoreResults::score()
{
    bool read = true;
    TScoreRequest request;
    request.path = m_path;
    request.ageRule = m_ageRule;
    // Tables that OpenScoringTable cannot open are skipped, so request.tables can be shorter than
    // the checked list; the model's points columns follow only the opened tables.
    for (const int32_t id : CheckedTables())
        if (const auto table = OpenScoringTable(m_tables, id))
            request.tables.push_back(*table);
    m_meets.clear();
    // No file or no tables means nothing to score and no message, so read stays true and the model
    // is just cleared.
    if (m_path.isEmpty() || request.tables.empty()) {
        m_model->Clear();
    } else {
        const TLoadedResults loaded = LoadResultsFile(request);
        // A refused file empties the model (m_meets is already cleared) and makes score answer
        // false. The message names the native path and the loader's error text.
        if (!loaded.outcome.ok) {
            read = false;
            m_model->Clear();
            ShowMessageBox(BSFormatText(ResultsText("Refused"), {QDir::toNativeSeparators(m_path), loaded.outcome.error.Text()}),
                           true, false);
        } else {
            m_meets = loaded.meets;
            m_model->SetResults(request.tables, loaded.swims, CatalogueEventWords(Language()));
        }
    }
    // Refilled after every scoring because the clubs, events and age groups come from the new
    // swims; fillFilters reapplies the filter at its end.
    fillFilters();
    // The guard means PointsColumn(0) is only used when at least one table was opened and some
    // swims were scored.
    if (!request.tables.empty() && !m_model->Swims().empty()) {
        QTableView *view = m_ui->TvResults;
        view->resizeColumnsToContents();
        // Ranked by the first table's points until the user sorts otherwise.
        view->sortByColumn(TResultsModel::PointsColumn(0), Qt::DescendingOrder);
    }
    updateCount();
    updateButtons();
    return read;
}

void TFScoreResults::fillFilters()
{
    m_filling = true;
    // A combo keeps its selection across a refill by its data, not its index. When the old data is
    // gone (a club missing from the new file), or the "all" entry with invalid data was selected,
    // index 0, the "all" entry, is chosen. texts and values must be the same length.
    const auto refill = [](QComboBox *box, const QString &all, const QStringList &texts, const QVariantList &values) {
        const QVariant current = box->currentData();
        box->clear();
        box->addItem(all, QVariant());
        for (qsizetype i = 0; i < texts.size(); ++i)
            box->addItem(texts.at(i), values.at(i));
        const int again = current.isValid() ? box->findData(current) : -1;
        box->setCurrentIndex(std::max(again, 0));
    };
    const QStringList clubs = m_model->Clubs();
    refill(m_ui->CBClub, ResultsText("AllClubs"), clubs, QVariantList(clubs.begin(), clubs.end()));
    QStringList genders;
    QVariantList genderCodes;
    // The gender choices are fixed, not taken from the swims; each item's data is the enum's
    // integer, which applyFilters casts back.
    for (const TBSSwGender gender : {bssgMen, bssgWomen, bssgMixed}) {
        genders << ResultsGenderName(gender);
        genderCodes << int(gender);
    }
    refill(m_ui->CBGender, ResultsText("AllGenders"), genders, genderCodes);
    const QStringList events = m_model->EventNames();
    refill(m_ui->CBEvent, ResultsText("AllEvents"), events, QVariantList(events.begin(), events.end()));
    QStringList groups;
    QVariantList bounds;
    for (const TAgeGroup &group : AgeGroupsOf(m_model->Ages())) {
        groups << AgeGroupName(group);
        // An age group's data is a two-element list, min then max. applyFilters recognises it by
        // that size; the "all" entry's invalid data gives an empty list and so no age criterion.
        bounds << QVariant(QList<QVariant>{group.min, group.max});
    }
    refill(m_ui->CBAgeGroup, ResultsText("AllAges"), groups, bounds);
    // The flag is cleared before applyFilters, which would otherwise return early. The combo
    // signals fired during the refill were swallowed, so the filter is applied once, here.
    m_filling = false;
    applyFilters();
}

void TFScoreResults::applyFilters()
{
    if (m_filling)
        return;
    TResultsCriteria criteria;
    // The "all" entries carry invalid data, which reads here as an empty string or 0.
    criteria.club = m_ui->CBClub->currentData().toString();
    criteria.gender = TBSSwGender(m_ui->CBGender->currentData().toInt());
    criteria.event = m_ui->CBEvent->currentData().toString();
    if (const QVariantList bounds = m_ui->CBAgeGroup->currentData().toList(); bounds.size() == 2)
        criteria.ageGroup = TAgeGroup{bounds.at(0).toInt(), bounds.at(1).toInt()};
    criteria.onlyWithPoints = m_ui->CkWithPoints->isChecked();
    m_filter->SetCriteria(criteria);
    updateCount();
    updateButtons();
}

void TFScoreResults::updateCount()
{
    QString text;
    // The checks run in order: no file, then no tables, and only then the counts. The counts are
    // the filter's row count and the model's row count, for example 12 and 80 after a club filter.
    if (m_path.isEmpty())
        text = ResultsText("NoFile");
    else if (CheckedTables().isEmpty())
        text = ResultsText("NoTables");
    else
        text = BSFormatText(ResultsText("Count"), {m_filter->rowCount(), m_model->rowCount()});
    m_ui->LCount->setText(text);
}

void TFScoreResults::updateButtons()
{
    // Export and print work on the shown rows, so they are enabled only while the filter shows at
    // least one row.
    const bool any = m_filter->rowCount() > 0;
    m_ui->BExport->setEnabled(any);
    m_ui->BPrint->setEnabled(any);
}

std::vector<const TScoredResult *> TFScoreResults::ShownSwims() const
{
    std::vector<const TScoredResult *> swims;
    swims.reserve(size_t(m_filter->rowCount()));
    // Each filter row is mapped to its source row, so the list follows the view's sorting and
    // filtering. The pointers point into the model's swims, not into copies.
    for (int row = 0; row < m_filter->rowCount(); ++row)
        swims.push_back(&m_model->Swim(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    return swims;
}

void TFScoreResults::ChooseFile()
{
    const QString folder = SettingsFile().ReadString(kSection, kFileFolder, QString());
    const QString file = chooseFileName(this, QFileDialog::AcceptOpen, ResultsText("OpenTitle"), ResultsText("OpenFilter"), folder);
    if (!file.isEmpty())
        OpenFile(file);
}

void TFScoreResults::ExportCsv()
{
    // With no remembered export folder, the folder of the opened results file is offered.
    const QString folder = SettingsFile().ReadString(kSection, kExportFolder, QFileInfo(m_path).absolutePath());
    QString file = chooseFileName(this, QFileDialog::AcceptSave, ResultsText("ExportTitle"), ResultsText("ExportFilter"), folder);
    if (file.isEmpty())
        return;
    // A name typed without an extension gets ".csv"; a name with any extension is kept as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    // The folder is remembered before writing, so it is kept even when the write then fails.
    SettingsFile().WriteString(kSection, kExportFolder, QFileInfo(file).absolutePath());
    ExportCsvTo(file);
}

bool TFScoreResults::ExportCsvTo(const QString &path)
{
    QString reason;
    // Only the tables the model scored with are written, and only for the shown swims; on failure
    // the writer fills reason for the message.
    if (WriteResultsCsv(path, m_model->Tables(), ShownSwims(), &reason))
        return true;
    ShowMessageBox(BSFormatText(ResultsText("ExportFailed"), {QDir::toNativeSeparators(path), reason}), true, false);
    return false;
}

void TFScoreResults::Print()
{
    TResultsPrintData data;
    // The meet name and city come from the file's first meet and stay empty when the file had
    // none.
    if (!m_meets.empty()) {
        data.meetName = m_meets.front().name;
        data.meetCity = m_meets.front().city;
    }
    for (const TScoringTable &table : m_model->Tables()) {
        data.tableNames << table.name;
        data.tableShortNames << table.shortName;
    }
    for (const TScoredResult *swim : ShownSwims())
        data.swims.push_back(*swim);
    TFPrintResults::Execute(std::move(data), m_printer, this);
}

void TFScoreResults::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting the enter event lets the drop arrive; anything but a single local file is refused.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFScoreResults::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    OpenFile(file);
}

// Public access to the form's widgets, so that code outside the form can drive or inspect them.
QLineEdit *TFScoreResults::FileEdit() const { return m_ui->EFile; }
QPushButton *TFScoreResults::ChooseButton() const { return m_ui->BChoose; }
QListWidget *TFScoreResults::TableList() const { return m_ui->LbTables; }
QComboBox *TFScoreResults::ClubFilter() const { return m_ui->CBClub; }
QComboBox *TFScoreResults::GenderFilter() const { return m_ui->CBGender; }
QComboBox *TFScoreResults::EventFilter() const { return m_ui->CBEvent; }
QComboBox *TFScoreResults::AgeGroupFilter() const { return m_ui->CBAgeGroup; }
TTrvCheckBox *TFScoreResults::WithPointsFilter() const { return m_ui->CkWithPoints; }
QTableView *TFScoreResults::List() const { return m_ui->TvResults; }
QLabel *TFScoreResults::CountLabel() const { return m_ui->LCount; }
QPushButton *TFScoreResults::ExportButton() const { return m_ui->BExport; }
QPushButton *TFScoreResults::PrintButton() const { return m_ui->BPrint; }
QPushButton *TFScoreResults::CloseButton() const { return m_ui->BClose; }
