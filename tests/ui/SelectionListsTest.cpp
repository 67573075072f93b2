#include "Common/Settings/DeviceContext.hpp"
#include "Common/Tables/CatalogueAddViewController.hpp"
#include "Common/Tables/CatalogueSearchBar.hpp"
#include "Common/Tables/CountryTableCell.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "UiTestSupport.hpp"

#include <QFontMetrics>
#include <QToolButton>
#include <QtTest>
#include <set>

namespace vantro::ui::test {

namespace {

// Three letters of fifteen rows ("A0" ... "C14"); every third row marked, the first of each letter chosen
// before. Index letters answer the section in reverse, so that a jump shows whose answer was taken.
class Letters : public CatalogueChecklist {
public:
    std::set<std::pair<std::size_t, std::size_t>> marked;
    std::vector<std::pair<std::size_t, std::size_t>> taps;

    Letters() {
        for (std::size_t s = 0; s < 3; ++s) {
            for (std::size_t r = 0; r < 15; r += 3) {
                marked.insert({s, r});
            }
        }
    }
    void searchBarTextDidBeginEditing() override {}
    void searchBarTextDidChange(std::string) override {}
    void searchBarCancelButtonClicked() override {}
    std::size_t numberOfSections() const override { return 3; }
    std::size_t numberOfRowsInSection(std::size_t) const override { return 15; }
    std::string titleForHeaderInSection(std::size_t section) const override { return letter(section); }
    std::vector<std::string> sectionIndexTitles() const override { return {"A", "B", "C"}; }
    std::size_t sectionForSectionIndexTitle(std::string_view, std::size_t index) const override {
        return 2 - index;
    }
    ChecklistRow checklistRow(std::size_t section, std::size_t row) const override {
        return {letter(section) + std::to_string(row), marked.contains({section, row}), row == 0};
    }
    bool didSelectRow(std::size_t section, std::size_t row) override {
        taps.push_back({section, row});
        if (!marked.erase({section, row})) {
            marked.insert({section, row});
        }
        return true;
    }
    void save() override {}

private:
    static std::string letter(std::size_t section) {
        return std::string(1, static_cast<char>('A' + section));
    }
};

class LettersAddScreen : public CatalogueAddViewController {
public:
    Letters letters;

protected:
    CatalogueChecklist& setUpDisplayList() override { return letters; }
};

CountryTableCell* cellAt(TableView* table, IndexPath path) {
    return static_cast<CountryTableCell*>(table->cellForRowAtIndexPath(path));
}

} // namespace

class SelectionListsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows show the catalogue's text, mark and chosen colour; a tap reaches the catalogue with its own
    // section and row and flips the mark where the table stands, without a jump back to the top; an index
    // letter goes where the catalogue says.
    void catalogueRowsFlipInPlace() {
        Services services;
        LettersAddScreen screen;
        screen.resize(theme::kScreenWidth, theme::kContentHeight);
        screen.loadViewIfNeeded();
        screen.show();
        TableView* table = screen.tableView();
        QCOMPARE(table->numberOfSections(), 3);
        QCOMPARE(table->sectionIndexTitles(), (QStringList{"A", "B", "C"}));

        const struct {
            IndexPath path;
            QString text;
            bool checked;
            bool chosen;
        } rows[] = {
            {{0, 0}, "A0", true, true},
            {{1, 3}, "B3", true, false},
            {{2, 4}, "C4", false, false},
        };
        for (const auto& row : rows) {
            CountryTableCell* cell = cellAt(table, row.path);
            QCOMPARE(cell->label()->text(), row.text);
            QCOMPARE(cell->imageView()->isVisibleTo(cell), row.checked);
            QCOMPARE(cell->label()->palette().color(QPalette::WindowText),
                     row.chosen ? theme::selection() : theme::primaryText());
        }

        table->setContentOffset(700);
        const int offset = table->contentOffset();
        QVERIFY(offset > 0);
        table->selectRowAtIndexPath({1, 4});
        QCOMPARE(screen.letters.taps, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 4}}));
        QVERIFY(cellAt(table, {1, 4})->imageView()->isVisibleTo(cellAt(table, {1, 4})));
        QCOMPARE(table->contentOffset(), offset);

        table->selectSectionIndex(2); // "C": the catalogue answers section 0
        QCOMPARE(table->contentOffset(), 0);
    }

    // While searching, Cancel shows its whole word beside the field in every language ("Abbrechen").
    void searchCancelShowsItsWholeWord() {
        for (const char* locale : {"en_US", "de_DE", "ko_KR"}) {
            Services services;
            const ScopedDeviceContext device(DeviceContext::forLocale(locale));
            StringTable::reload();
            CatalogueSearchBar bar(nullptr);
            QTest::keyClicks(bar.field(), QStringLiteral("a"));
            const QToolButton* cancel = bar.cancelButton();
            QVERIFY(!cancel->isHidden());
            QVERIFY2(QFontMetrics(cancel->font()).horizontalAdvance(cancel->text()) <= cancel->width(),
                     locale);
            QVERIFY(bar.field()->geometry().right() < cancel->geometry().left());
            QVERIFY(cancel->geometry().right() < theme::kScreenWidth);
        }
        StringTable::reload();
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::SelectionListsTest)
#include "SelectionListsTest.moc"
