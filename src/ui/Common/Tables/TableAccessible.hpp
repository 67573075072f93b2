// What a screen reader finds in a table: the table (role Table, one column) and each of its rows as a
// cell named by the row's text, selected while highlighted or checked, pressed by the default action.
// The rows are interfaces of their own, not the rows' widgets, so they are found whether or not the
// row has a cell just now.
#pragma once

#include "TableView.hpp"

#include <QAccessibleWidget>
#include <map>
#include <utility>

namespace vantro::ui {

// Installs the factory once; every table calls it when it is made.
void installTableAccessibility();

// The rows changed (a reload): tells a listening screen reader.
void tableAccessibilityReset(TableView& table);

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(TableView* table);
    ~TableAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface: one column, a row per table row counted across the sections.
    QAccessibleInterface* cellAt(int row, int column) const override;
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override;
    int columnCount() const override { return 1; }
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    TableView* table() const;
    // The row counted across the sections, and back; {-1, -1} for none.
    IndexPath pathOfRow(int row) const;
    int rowOf(IndexPath path) const;

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_rows;
};

} // namespace vantro::ui
