/*
 * Tests the TableView against two data sources built here. Countries holds three lettered sections
 * that can be filtered, edited and moved; LongList is one section of numbered rows that hands one
 * kept label to row 1. Each test sets the data source (and the delegate where taps are reported),
 * then calls reloadData before querying. The table asks the source for counts and cells and
 * reports selections to the delegate. The tests cover text that shrinks in cells, the section
 * index, headers pinned in plain style, filtering from a header search field, deleting and moving
 * in edit mode, building cells only near the visible rows, and the accessibility tree.
 */
#include "Common/Tables/TableView.hpp"

#include "Common/Tables/CountryTableCell.hpp"
#include "Common/Theme.hpp"

#include <QAccessible>
#include <QtTest>

namespace vantro::ui::test {

namespace {
// Countries under their initials, filtered by a search text, editable and movable as the lists will be.
class Countries : public TableViewDataSource, public TableViewDelegate {
public:
    // Mutable on purpose: deleting and moving change these lists, and the table sees the change on
    // its next query.
    std::vector<std::pair<QString, QStringList>> sections = {
        {QStringLiteral("A"),
         {QStringLiteral("Argentina"), QStringLiteral("Australia"), QStringLiteral("Austria")}},
        {QStringLiteral("B"), {QStringLiteral("Belgium"), QStringLiteral("Brazil")}},
        {QStringLiteral("C"), {QStringLiteral("Canada"), QStringLiteral("Chile"), QStringLiteral("China")}},
    };
    // A case-insensitive substring filter applied by rows(); when it is empty every row shows.
    QString filter;
    std::vector<IndexPath> selected;

    // Recomputed on every call, so counts and cell texts follow the filter at once. Row numbers
    // index the filtered list. Example: with "ile", section 0 has no rows and section 2 is just
    // ["Chile"].
    QStringList rows(int section) const {
        QStringList all = sections[static_cast<std::size_t>(section)].second;
        return filter.isEmpty() ? all : all.filter(filter, Qt::CaseInsensitive);
    }
    int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(TableView&, int section) override {
        return static_cast<int>(rows(section).size());
    }
    // Builds a new cell on every call, holding the filtered row's text.
    TableViewCell* cellForRowAtIndexPath(TableView&, IndexPath path) override {
        auto* cell = new CountryTableCell();
        cell->label()->setText(rows(path.section)[path.row]);
        return cell;
    }
    QString titleForHeaderInSection(TableView&, int section) override {
        return sections[static_cast<std::size_t>(section)].first;
    }
    QStringList sectionIndexTitles(TableView&) override {
        return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    }
    // Section "B" refuses editing, which editModeDeletesAndReordersWithinASection uses to see a
    // delete turned down.
    bool canEditRowAtIndexPath(TableView&, IndexPath path) override { return path.section != 1; }
    // Deleting and moving index the unfiltered lists, so the tests that use them keep filter
    // empty.
    void commitDeleteForRowAtIndexPath(TableView&, IndexPath path) override {
        sections[static_cast<std::size_t>(path.section)].second.removeAt(path.row);
    }
    bool canMoveRowAtIndexPath(TableView&, IndexPath) override { return true; }
    void moveRowAtIndexPath(TableView&, IndexPath from, IndexPath to) override {
        // Only from.section is used; the table itself turns down moves across sections. Example:
        // moving row 0 to row 2 turns Canada, Chile, China into Chile, China, Canada.
        sections[static_cast<std::size_t>(from.section)].second.move(from.row, to.row);
    }
    void didSelectRowAtIndexPath(TableView&, IndexPath path) override { selected.push_back(path); }
};

// A long list of numbered rows; row 1 keeps one switch that the screen hands to each new cell of it.
class LongList : public TableViewDataSource, public TableViewDelegate {
public:
    // The label is made once with no parent. The QPointer lets the test see whether a dropped cell
    // destroyed it.
    explicit LongList(int rows) : count(rows), kept(new QLabel(QStringLiteral("kept"))) {}
    int count;
    QPointer<QLabel> kept;
    std::vector<IndexPath> selected;
    int numberOfRowsInSection(TableView&, int) override { return count; }
    TableViewCell* cellForRowAtIndexPath(TableView&, IndexPath path) override {
        auto* cell = new TableViewCell();
        cell->setText(QStringLiteral("Row %1").arg(path.row));
        // Every new cell built for row 1 gets the same label, so the label passes from cell to
        // cell as row 1 is rebuilt.
        if (path.row == 1) {
            cell->setAccessoryView(kept);
        }
        if (path.row == 2) {
            // Row 2's checkmark is what the accessibility test expects to see reported as
            // selected.
            cell->setAccessoryType(TableViewCell::AccessoryType::Checkmark);
        }
        return cell;
    }
    void didSelectRowAtIndexPath(TableView&, IndexPath path) override { selected.push_back(path); }
};

// The cast holds only for tables fed by Countries, whose cells are all CountryTableCell.
QString textAt(const TableView& table, IndexPath path) {
    return static_cast<CountryTableCell*>(table.cellForRowAtIndexPath(path))->label()->text();
}
} // namespace

class TableViewTest : public QObject {
    Q_OBJECT

private slots:
    // A cell shrinks its text down to its minimum size and cuts the rest, for any length of text and
    // even when it was given no minimum at all.
    void cellTextOfAnyLengthPaints() {
        // Every pairing of two minimum sizes with four lengths, from empty to 10000 characters; a
        // non-null grab means painting finished.
        for (const double minimum : {0.0, 9.0}) {
            for (const int length : {0, 1, 500, 10000}) {
                TableViewCell cell;
                cell.resize(320, 44);
                cell.setTextFont(theme::font(17, true));
                cell.setMinimumFontSize(minimum);
                cell.setText(QString(length, QLatin1Char('W')));
                QVERIFY(!cell.grab().isNull());
            }
        }
    }

    void indexLettersJumpToTheirSection() {
        Countries data;
        TableView table(TableView::Style::Plain);
        // At 120 high only a few rows are visible, so section "C" starts below the view and its
        // index letter has to scroll.
        table.resize(320, 120);
        table.show();
        table.setDataSource(&data);
        table.setDelegate(&data);
        table.reloadData();
        QCOMPARE(table.sectionIndexTitles(), (QStringList{"A", "B", "C"}));
        table.selectSectionIndex(2);
        QVERIFY(table.contentOffset() > 0);
        // The top of C's first row lies less than 120 below the offset, so the row is in view
        // after the jump.
        QVERIFY(table.rectForRowAtIndexPath({2, 0}).top() - table.contentOffset() < 120);
        table.selectSectionIndex(0);
        QCOMPARE(table.contentOffset(), 0);
        // A touch on a row reports it.
        QTest::mouseClick(table.cellForRowAtIndexPath({1, 1}), Qt::LeftButton);
        QCOMPARE(data.selected, (std::vector<IndexPath>{{1, 1}}));
    }

    void plainTablePinsTheHeaderOfTheSectionBeingRead() {
        Countries data;
        // The same data serves both styles, since this test never changes it.
        for (TableView::Style style : {TableView::Style::Plain, TableView::Style::Grouped}) {
            TableView table(style);
            table.resize(320, 120);
            table.show();
            table.setDataSource(&data);
            table.reloadData();
            QCOMPARE(table.pinnedHeaderSection(), -1); // at the top every header is in its place
            // Halfway down the "B" rows.
            table.setContentOffset(table.rectForRowAtIndexPath({1, 0}).top() + 10);
            QCOMPARE(table.pinnedHeaderSection(), style == TableView::Style::Plain ? 1 : -1);
            table.setContentOffset(table.rectForRowAtIndexPath({2, 1}).top());
            QCOMPARE(table.pinnedHeaderSection(), style == TableView::Style::Plain ? 2 : -1);
            table.setContentOffset(0);
            QCOMPARE(table.pinnedHeaderSection(), -1);
        }
    }

    void searchFieldFiltersThroughTheDataSource() {
        Countries data;
        TableView table(TableView::Style::Plain);
        table.resize(320, 400);
        table.show();
        auto* search = new SearchField();
        table.setTableHeaderView(search);
        table.setDataSource(&data);
        // The filter lives in the data source and the table asks again only on reloadData, so the
        // handler must reload after each change.
        QObject::connect(search, &QLineEdit::textChanged, &table, [&](const QString& text) {
            data.filter = text;
            table.reloadData();
        });
        table.reloadData();
        // The first row sits below the search field's height plus 23.
        QCOMPARE(table.rectForRowAtIndexPath({0, 0}).top(), SearchField::kHeight + 23);
        // Only "Chile" contains "ile" in any case, so section "A" is empty and section "C" keeps
        // one row.
        search->setText(QStringLiteral("ile"));
        QCOMPARE(table.numberOfRowsInSection(0), 0);
        QCOMPARE(table.numberOfRowsInSection(2), 1);
        QCOMPARE(textAt(table, {2, 0}), QStringLiteral("Chile"));
    }

    void editModeDeletesAndReordersWithinASection() {
        Countries data;
        TableView table(TableView::Style::Grouped);
        table.resize(320, 400);
        table.show();
        table.setDataSource(&data);
        table.reloadData();
        QVERIFY(!table.deleteRowAtIndexPath({0, 0})); // not editing
        table.setEditing(true);
        QVERIFY(!table.deleteRowAtIndexPath({1, 0})); // the data source says no
        // Minus, then "Delete", as a finger would.
        TableViewCell* austria = table.cellForRowAtIndexPath({0, 2});
        // x = 18 hits the minus control. The wait is longer than the double-click interval so the
        // second touch is not taken as a double click. The touch near the right edge then hits
        // "Delete", which removes Austria.
        QTest::mouseClick(austria, Qt::LeftButton, {}, QPoint(18, austria->height() / 2));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(austria, Qt::LeftButton, {}, QPoint(austria->width() - 30, austria->height() / 2));
        QCOMPARE(table.numberOfRowsInSection(0), 2);
        // Moving from section "C" to section "B" is refused; row 0 to row 2 within "C" moves
        // Canada to the end.
        QVERIFY(!table.moveRow({2, 0}, {1, 0})); // only within the section
        QVERIFY(table.moveRow({2, 0}, {2, 2}));
        QCOMPARE(data.sections[2].second, (QStringList{"Chile", "China", "Canada"}));
        // The table shows the moved row without another reloadData.
        QCOMPARE(textAt(table, {2, 2}), QStringLiteral("Canada"));
    }

    // Only the rows in and near view have cells, however long the list; scrolling builds the rows that
    // come into view and drops those far away, and an accessory view the screen keeps outlives its cell.
    void aLongListBuildsCellsOnlyNearWhatIsShown() {
        LongList data(10000);
        TableView table(TableView::Style::Plain);
        table.resize(320, 416);
        table.show();
        table.setDataSource(&data);
        table.setDelegate(&data);
        table.reloadData();
        // 416 / 44 rows fit in view. The bound is 3 * 416 / 44 + 2 = 28 + 2 = 30 cells with
        // integer division, about a screen above and below the shown one.
        QVERIFY(table.builtCellCount() <= 3 * 416 / 44 + 2);
        // Rows are a fixed 44 high, so row 9999 starts at 439956 without any cell being built.
        QCOMPARE(table.rectForRowAtIndexPath({0, 9999}).top(), 9999 * 44);

        table.setContentOffset(table.rectForRowAtIndexPath({0, 5000}).top());
        QVERIFY(table.builtCellCount() <= 3 * 416 / 44 + 2);
        const TableViewCell* shown = table.cellForRowAtIndexPath({0, 5000});
        QCOMPARE(shown->text(), QStringLiteral("Row 5000"));
        QCOMPARE(shown->geometry(), table.rectForRowAtIndexPath({0, 5000}));
        // Posted deletions are flushed first, so if a dropped cell had taken the kept label with
        // it, the QPointer would already be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(data.kept); // parked while row 1 has no cell
        QVERIFY(!data.kept->isVisible());

        table.setContentOffset(0);
        // Back at the top, row 1's new cell gets the same label again, and it shows once more.
        QCOMPARE(table.cellForRowAtIndexPath({0, 1})->accessoryView(), data.kept.data());
        QVERIFY(data.kept->isVisible());
        QTest::mouseClick(table.cellForRowAtIndexPath({0, 3}), Qt::LeftButton);
        QCOMPARE(data.selected, (std::vector<IndexPath>{{0, 3}}));
    }

    // A screen reader finds the table and every row, with or without a cell, by its text.
    void rowsAreAccessibleByTheirText() {
        LongList data(500);
        TableView table(TableView::Style::Plain);
        table.resize(320, 416);
        table.show();
        auto* search = new SearchField();
        table.setTableHeaderView(search);
        table.setDataSource(&data);
        table.setDelegate(&data);
        table.reloadData();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&table);
        QVERIFY(list != nullptr);
        QCOMPARE(list->role(), QAccessible::Table);
        // Child 0 is the search field and row r is child 1 + r, for all 500 rows whether built or
        // not.
        QCOMPARE(list->childCount(), 1 + 500);
        QCOMPARE(list->child(0)->object(), search);
        QCOMPARE(list->tableInterface()->rowCount(), 500);

        // Row 400 starts at 17600, far below the 416-high view, so it has no cell. It is still
        // found by its text and marked offscreen.
        QAccessibleInterface* far = list->child(1 + 400);
        QCOMPARE(far->role(), QAccessible::Cell);
        QCOMPARE(far->text(QAccessible::Name), QStringLiteral("Row 400"));
        QVERIFY(far->state().offscreen);
        QCOMPARE(list->indexOfChild(far), 1 + 400);
        QCOMPARE(far->tableCellInterface()->rowIndex(), 400);
        QVERIFY(list->child(1 + 2)->state().selected);  // checked
        QVERIFY(!list->child(1 + 3)->state().selected); // plain
        const QRect shown = list->child(1 + 3)->rect();
        QCOMPARE(list->childAt(shown.center().x(), shown.center().y()), list->child(1 + 3));

        // Pressing a row that has no cell still reaches the delegate as a selection.
        far->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(data.selected, (std::vector<IndexPath>{{0, 400}}));
        // After the list shrinks to 10 rows and reloads, the interface held for row 400 is no
        // longer valid and the child count drops to 11.
        data.count = 10;
        table.reloadData();
        QVERIFY(!far->isValid());
        QCOMPARE(list->childCount(), 1 + 10);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::TableViewTest)
#include "TableViewTest.moc"
