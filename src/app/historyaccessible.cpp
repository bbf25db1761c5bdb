/*
 * Presents the history list to screen readers as a table: THistoryAccessible answers table queries
 * from the list's items and headings, and makes a THistoryCell for a cell only when one is asked
 * for. Cells are registered with QAccessible and cached by a key of row and column. The cache is
 * dropped when the row count differs from the one it was filled for, or when a model change is
 * reported, since a new line at the top shifts every row. Row -1 stands for the column headings,
 * so child indexes count the heading row first. Attach installs the factory once per process and
 * removes an interface of another kind already made for the list.
 */
#include "app/historyaccessible.h"

#include "app/historydelegate.h"
#include "calculator/historylayout.h"
#include "controls/accessibletexts.h"

#include <QListWidget>

namespace {

// One cell of the history table, or one of its column headings (row -1).
class THistoryCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    THistoryCell(THistoryAccessible *table, int row, int column) : m_table(table), m_row(row), m_column(column) {}

    // A cell kept by a screen reader after the list shrank (cleared) is no longer valid once its
    // row is not below the row count.
    bool isValid() const override { return m_table->isValid() && m_row < m_table->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *parent() const override { return m_table; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return m_row < 0 ? m_table->headingText(m_column) : m_table->cellText(m_row, m_column);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_table->cellRect(m_row, m_column); }
    QAccessible::Role role() const override { return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = m_row >= 0;
        s.selected = m_row >= 0 && m_table->isRowSelected(m_row);
        // cellRect is empty for headings and for lines scrolled out of the viewport, so those
        // cells are reported invisible.
        s.invisible = rect().isEmpty();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return m_row >= 0 && m_table->isRowSelected(m_row); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // A heading cell has no heading of its own; a body cell's heading is the cell of row -1 in
        // its column.
        return m_row < 0 ? QList<QAccessibleInterface *>() : QList<QAccessibleInterface *>{m_table->cellAt(-1, m_column)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return m_table; }

private:
    THistoryAccessible *m_table;
    int m_row;
    int m_column;
};

qint64 cellKey(int row, int column)
{
    // For row -1 the key is just the column; for row 2, column 1 it is 3 × HistoryColumnCount + 1,
    // the same number as the cell's child index.
    return qint64(row + 1) * HistoryColumnCount + column;
}

QStringList lineItems(const QListWidgetItem *item)
{
    const QVariant kept = item->data(THistoryDelegate::ItemsRole);
    // The items kept under ItemsRole come first; a line without them falls back to splitting its
    // text at each ";".
    return kept.isValid() ? kept.toStringList() : item->text().split(QLatin1Char(';'));
}

} // namespace

THistoryAccessible::THistoryAccessible(QListWidget *list)
    : QAccessibleWidget(list, QAccessible::Table)
{
}

THistoryAccessible::~THistoryAccessible()
{
    // Deletes every registered cell, so none outlives the table it points to.
    dropCells();
}

QListWidget *THistoryAccessible::list() const
{
    return static_cast<QListWidget *>(widget());
}

void *THistoryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void THistoryAccessible::dropCells() const
{
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

QAccessibleInterface *THistoryAccessible::cell(int row, int column) const
{
    // Rows run from -1 (headings) to the last line; anything else has no cell.
    if (column < 0 || column >= HistoryColumnCount || row < -1 || row >= rowCount())
        return nullptr;
    // A line added (or the list cleared) since the cells were made has moved every row.
    if (m_rowsOfCells != rowCount()) {
        dropCells();
        m_rowsOfCells = rowCount();
    }
    // While the row count stays, the same cell is answered with the same registered interface.
    const qint64 key = cellKey(row, column);
    if (const auto found = m_cells.constFind(key); found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *made = new THistoryCell(const_cast<THistoryAccessible *>(this), row, column);
    // Registered, the cell is owned by QAccessible; dropCells deletes it through this id.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

int THistoryAccessible::childCount() const
{
    // One extra row for the headings: with 3 lines there are 4 × HistoryColumnCount children.
    return (rowCount() + 1) * HistoryColumnCount;
}

QAccessibleInterface *THistoryAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Indexes below HistoryColumnCount give row -1, the headings; index HistoryColumnCount + 2
    // gives row 0, column 2.
    return cell(index / HistoryColumnCount - 1, index % HistoryColumnCount);
}

int THistoryAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // tableCellInterface is not const, hence the cast; only cells of this table get an index, the
    // inverse of child().
    const QAccessibleTableCellInterface *tableCell =
        child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
    if (!tableCell || tableCell->table() != this)
        return -1;
    return (tableCell->rowIndex() + 1) * HistoryColumnCount + tableCell->columnIndex();
}

QAccessibleInterface *THistoryAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates.
    const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const int row = list()->row(list()->itemAt(inViewport));
    // Empty space below the last line has no item, and row() answers -1 for it.
    if (row < 0)
        return nullptr;
    const QRect line = list()->visualItemRect(list()->item(row));
    for (int column = 0; column < HistoryColumnCount; ++column) {
        // The first column whose half-open range holds x; a point outside every column gives no
        // cell.
        const THistoryColumn bounds = HistoryColumnBounds(column, line.left(), line.left() + line.width());
        if (inViewport.x() >= bounds.left && inViewport.x() < bounds.right)
            return cell(row, column);
    }
    return nullptr;
}

QString THistoryAccessible::headingText(int column) const
{
    // value() gives an empty heading for a column the property does not list.
    return list()->property(AccessibleItemsProperty).toStringList().value(column);
}

QString THistoryAccessible::cellText(int row, int column) const
{
    const QListWidgetItem *item = list()->item(row);
    if (!item)
        return {};
    const QString text = lineItems(item).value(column);
    // The age 99 means no age group and is not drawn.
    return column == 3 && text == QLatin1String("99") ? QString() : text;
}

QRect THistoryAccessible::cellRect(int row, int column) const
{
    const QListWidgetItem *item = row >= 0 ? list()->item(row) : nullptr;
    if (!item)
        return {};
    // Clipped to the viewport: a line scrolled out of view gets an empty rect.
    const QRect line = list()->visualItemRect(item).intersected(list()->viewport()->rect());
    if (line.isEmpty())
        return {};
    const THistoryColumn bounds = HistoryColumnBounds(column, line.left(), line.left() + line.width());
    const QRect inViewport(bounds.left, line.top(), bounds.right - bounds.left, line.height());
    // Accessibility rects are in screen coordinates, so the viewport rect is mapped to global.
    return QRect(list()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QString THistoryAccessible::columnDescription(int column) const
{
    return headingText(column);
}

QString THistoryAccessible::rowDescription(int row) const
{
    const QListWidgetItem *item = list()->item(row);
    // The whole line as one text, the same as the line's tooltip.
    return item ? HistoryLineText(lineItems(item)) : QString();
}

int THistoryAccessible::columnCount() const
{
    return HistoryColumnCount;
}

int THistoryAccessible::rowCount() const
{
    return list()->count();
}

QAccessibleInterface *THistoryAccessible::cellAt(int row, int column) const
{
    return cell(row, column);
}

QList<int> THistoryAccessible::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowSelected(row))
            rows << row;
    }
    return rows;
}

int THistoryAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

int THistoryAccessible::selectedCellCount() const
{
    // Selection is by whole rows, so each selected row counts all its columns.
    return selectedRowCount() * HistoryColumnCount;
}

QList<QAccessibleInterface *> THistoryAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (const int row : selectedRows()) {
        for (int column = 0; column < HistoryColumnCount; ++column)
            cells << cell(row, column);
    }
    return cells;
}

bool THistoryAccessible::isRowSelected(int row) const
{
    const QListWidgetItem *item = list()->item(row);
    return item && item->isSelected();
}

bool THistoryAccessible::selectRow(int row)
{
    QListWidgetItem *item = list()->item(row);
    if (!item)
        return false;
    // The list's current item moves to the row as well.
    list()->setCurrentItem(item);
    item->setSelected(true);
    return true;
}

bool THistoryAccessible::unselectRow(int row)
{
    QListWidgetItem *item = list()->item(row);
    if (!item)
        return false;
    // Only the selection changes; the current item stays where it is.
    item->setSelected(false);
    return true;
}

void THistoryAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    dropCells();
    // Recording the count keeps the next cell() from dropping the cache a second time.
    m_rowsOfCells = rowCount();
}

namespace {

QAccessibleInterface *historyInterface(const QString &, QObject *object)
{
    auto *list = qobject_cast<QListWidget *>(object);
    // Lists without the history delegate get null here, so Qt makes its usual interface for them.
    if (!list || !qobject_cast<THistoryDelegate *>(list->itemDelegate()))
        return nullptr;
    return new THistoryAccessible(list);
}

} // namespace

void THistoryAccessible::Attach(QListWidget *list)
{
    static const bool installed = [] {
        QAccessible::installFactory(historyInterface);
        return true;
    }();
    (void)installed;
    // An interface of another kind made for the list before Attach would be kept by QAccessible;
    // deleting it lets the next query build a THistoryAccessible through the factory.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(list);
    if (known && !dynamic_cast<THistoryAccessible *>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}
