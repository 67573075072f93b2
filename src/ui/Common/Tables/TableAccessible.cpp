/*
 * Presents a sectioned `TableView` to assistive technology as a one-column table, with the
 * sections flattened into one running row number. Each row is a `TableRowAccessible` holding only
 * the table pointer and an `IndexPath`; it reads the cell each time it is asked.
 * `TableAccessible::cellAt` creates row interfaces on demand, registers them with `QAccessible`,
 * caches their ids by (section, row) and deletes them when it is destroyed.
 * `installTableAccessibility` installs the factory once, and `tableAccessibilityReset` posts a
 * model reset when a client is active so that clients query the table again.
 */
#include "TableAccessible.hpp"

#include <QScrollBar>
#include <QWindow>

namespace vantro::ui {

namespace {

// The row rect is shifted by the content offset into viewport coordinates, then mapped to the
// screen; an unknown row gives an empty rect.
QRect globalRowRect(const TableView& table, IndexPath path) {
    const QRect row = table.rectForRowAtIndexPath(path);
    if (row.isNull()) {
        return {};
    }
    const QRect onViewport = row.translated(0, -table.contentOffset());
    return QRect(table.viewport()->mapToGlobal(onViewport.topLeft()), onViewport.size());
}

// A row counts as selected when it is highlighted or carries a checkmark.
bool rowIsSelected(const TableView& table, IndexPath path) {
    const TableViewCell* cell = table.cellForRowAtIndexPath(path);
    return cell != nullptr &&
           (cell->isHighlighted() || cell->accessoryType() == TableViewCell::AccessoryType::Checkmark);
}

// One row of a table, found by its place; it reads the row afresh on every question.
class TableRowAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    // `m_table` is a `QPointer`, so it becomes null when the table is destroyed and `isValid` then
    // reports false.
    TableRowAccessible(TableView* table, IndexPath path) : m_table(table), m_path(path) {}

    bool isValid() const override {
        // A row past the current count, for example after a reload removed rows, is invalid.
        return m_table && m_path.row < m_table->numberOfRowsInSection(m_path.section);
    }
    // The row has no QObject of its own; clients reach it through its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_table); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        const TableViewCell* cell = m_table->cellForRowAtIndexPath(m_path);
        return cell ? cell->accessibleText() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? globalRowRect(*m_table, m_path) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // A row is offscreen when its rect misses the viewport, and it is reported invisible in the
    // same case.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = rowIsSelected(*m_table, m_path);
        const TableViewCell* cell = m_table->cellForRowAtIndexPath(m_path);
        state.disabled = cell != nullptr && !cell->isEnabled();
        const QRect row = m_table->rectForRowAtIndexPath(m_path).translated(0, -m_table->contentOffset());
        state.offscreen = !row.intersects(m_table->viewport()->rect());
        state.invisible = state.offscreen;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override {
        // The flat row number comes from the parent table, which counts the rows of all earlier
        // sections.
        auto* table = static_cast<TableAccessible*>(parent());
        return table ? table->rowOf(m_path) : -1;
    }
    bool isSelected() const override { return isValid() && rowIsSelected(*m_table, m_path); }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: pressing the row is a touch on it.
    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing the row selects it just as a touch does.
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            m_table->selectRowAtIndexPath(m_path);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TableView> m_table;
    IndexPath m_path;
};

// `qobject_cast` also accepts subclasses of `TableView`; any other object gets null, so Qt falls
// back to its own interfaces.
QAccessibleInterface* tableFactory(const QString&, QObject* object) {
    if (auto* table = qobject_cast<TableView*>(object)) {
        return new TableAccessible(table);
    }
    return nullptr;
}

} // namespace

void installTableAccessibility() {
    // A function-local static initialiser runs only once, so repeated calls install the factory
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
}

void tableAccessibilityReset(TableView& table) {
    // Nothing is built or sent while no assistive client is active.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(&table, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

TableAccessible::TableAccessible(TableView* table) : QAccessibleWidget(table, QAccessible::Table) {}

// Each row interface registered by `cellAt` is released with the table's interface.
TableAccessible::~TableAccessible() {
    for (const auto& [path, id] : m_rows) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

TableView* TableAccessible::table() const {
    return static_cast<TableView*>(widget());
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// Example: with sections of 3 and 4 rows, row 5 is not below 3, so 5 − 3 = 2 gives {1, 2}. Rows
// past the total give {-1, -1}.
IndexPath TableAccessible::pathOfRow(int row) const {
    if (row < 0) {
        return {-1, -1};
    }
    for (int section = 0; section < table()->numberOfSections(); ++section) {
        const int rows = table()->numberOfRowsInSection(section);
        if (row < rows) {
            return {section, row};
        }
        row -= rows;
    }
    return {-1, -1};
}

// This is the inverse of `pathOfRow`: {1, 2} gives 2 + 3 = 5, and an out-of-range path gives -1.
int TableAccessible::rowOf(IndexPath path) const {
    if (path.section < 0 || path.section >= table()->numberOfSections() || path.row < 0 ||
        path.row >= table()->numberOfRowsInSection(path.section)) {
        return -1;
    }
    int row = path.row;
    for (int section = 0; section < path.section; ++section) {
        row += table()->numberOfRowsInSection(section);
    }
    return row;
}

int TableAccessible::rowCount() const {
    int rows = 0;
    for (int section = 0; section < table()->numberOfSections(); ++section) {
        rows += table()->numberOfRowsInSection(section);
    }
    return rows;
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
    const IndexPath path = pathOfRow(row);
    if (column != 0 || path.section < 0) {
        return nullptr;
    }
    const auto key = std::make_pair(path.section, path.row);
    auto found = m_rows.find(key);
    // The same interface is returned on every call for a path, so clients can compare children by
    // identity. Entries are keyed by path, not by content, so after the rows change an entry
    // stands for whatever row is at that place now.
    if (found == m_rows.end()) {
        const QAccessible::Id id =
            QAccessible::registerAccessibleInterface(new TableRowAccessible(table(), path));
        found = m_rows.emplace(key, id).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

QString TableAccessible::rowDescription(int row) const {
    const IndexPath path = pathOfRow(row);
    // A row's description is the title of its section's header.
    return path.section < 0 ? QString() : table()->headerTitleInSection(path.section);
}

// The header view (a search field), when there is one, comes before the rows.
int TableAccessible::childCount() const {
    // When a header view exists it is child 0, and row n is child n + 1.
    return (table()->tableHeaderView() ? 1 : 0) + rowCount();
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (QWidget* header = table()->tableHeaderView()) {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(header);
        }
        --index;
    }
    return cellAt(index, 0);
}

// Only rows whose interface `cellAt` has already created are found; any other interface gives -1.
int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    const int first = table()->tableHeaderView() ? 1 : 0;
    if (first == 1 && child->object() == table()->tableHeaderView()) {
        return 0;
    }
    for (const auto& [path, id] : m_rows) {
        if (QAccessible::accessibleInterface(id) == child) {
            const int row = rowOf({path.first, path.second});
            return row < 0 ? -1 : first + row;
        }
    }
    return -1;
}

// The header is tested first, then every row's screen rect in turn.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    const QPoint global(x, y);
    if (QWidget* header = table()->tableHeaderView();
        header != nullptr && QRect(header->mapToGlobal(QPoint()), header->size()).contains(global)) {
        return QAccessible::queryAccessibleInterface(header);
    }
    for (int section = 0; section < table()->numberOfSections(); ++section) {
        for (int row = 0; row < table()->numberOfRowsInSection(section); ++row) {
            if (globalRowRect(*table(), {section, row}).contains(global)) {
                return cellAt(rowOf({section, row}), 0);
            }
        }
    }
    return nullptr;
}

int TableAccessible::selectedCellCount() const {
    return static_cast<int>(selectedRows().size());
}

// Each row is mapped through `pathOfRow`, which walks the sections, so this costs rows times
// sections.
QList<int> TableAccessible::selectedRows() const {
    QList<int> rows;
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        if (rowIsSelected(*table(), pathOfRow(row))) {
            rows << row;
        }
    }
    return rows;
}

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) {
        cells << cellAt(row, 0);
    }
    return cells;
}

bool TableAccessible::isRowSelected(int row) const {
    const IndexPath path = pathOfRow(row);
    return path.section >= 0 && rowIsSelected(*table(), path);
}

// Returns false only for a row outside the table; otherwise the selection goes to the table as a
// touch would.
bool TableAccessible::selectRow(int row) {
    const IndexPath path = pathOfRow(row);
    if (path.section < 0) {
        return false;
    }
    table()->selectRowAtIndexPath(path);
    return true;
}

} // namespace vantro::ui
