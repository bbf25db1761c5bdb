#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QListWidget;

// How a screen reader sees the calculator's history: a table with one row per line, newest first, and the
// six columns the list draws (table, event, gender, age, time, points), so that a line can be read cell by
// cell or whole. The column headings are the list's accessible item names (its names entry in the
// catalogue); a row's description is the whole line as its tooltip gives it. The cells are the table's
// children, the headings first, then the rows.
class THistoryAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit THistoryAccessible(QListWidget *list);
    ~THistoryAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The text of a cell as the list draws it (the age 99 is not drawn), and of a column heading.
    QString cellText(int row, int column) const;
    QString headingText(int column) const;
    // Where a cell (row -1: a heading, which has no place on the screen) lies, in screen coordinates.
    QRect cellRect(int row, int column) const;

    // Makes queryAccessibleInterface answer with this interface for the list, which must be drawn by
    // THistoryDelegate already. An interface made for it before (when the form named its controls) is
    // dropped.
    static void Attach(QListWidget *list);

private:
    QListWidget *list() const;
    QAccessibleInterface *cell(int row, int column) const;
    void dropCells() const;

    // The cell interfaces handed out, by row (-1 for the headings) and column; they are registered with
    // QAccessible and deleted when the lines change, since every new line moves the rows below it.
    mutable QHash<qint64, QAccessible::Id> m_cells;
    mutable int m_rowsOfCells = 0;
};
