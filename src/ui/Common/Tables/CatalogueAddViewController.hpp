// The screen of a catalogue with check marks: a search bar above a table of sections with an index, one
// selection row per entry (`CountryTableCell::showSelectionRow`). A tap flips a row's mark; Save applies
// the marks and goes back; the back button drops them.
//
// A subclass gives the title and, in `setUpDisplayList`, the catalogue it owns:
//
//     class CurrencyAddViewController : public CatalogueAddViewController {
//         CatalogueChecklist& setUpDisplayList() override { m_model.emplace(...); return *m_model; }
//     };
#pragma once

#include "Common/Lists/CatalogueChecklist.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "TableView.hpp"

namespace vantro::ui {

class CatalogueSearchBar;

class CatalogueAddViewController : public ViewController,
                                   public TableViewDataSource,
                                   public TableViewDelegate {
    Q_OBJECT

public:
    void viewDidLoad() override;
    // Save: applies the marks and goes back.
    void save();

    TableView* tableView() const { return m_myTableView; }
    SearchField* searchBar() const;
    void searchBarCancelButtonClicked();
    // A letter or digit typed on the list goes to the search field, as if the field had been touched first.
    bool handleKey(int key, const QString& text) override;

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    QStringList sectionIndexTitles(TableView& table) override;
    int sectionForSectionIndexTitle(TableView& table, const QString& title, int index) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

protected:
    CatalogueAddViewController() = default;
    // Builds the catalogue when the view loads; it lives as long as the screen.
    virtual CatalogueChecklist& setUpDisplayList() = 0;
    // The object name of every row's cell (none by default).
    void setCellIdentifier(const QString& identifier) { m_cellIdentifier = identifier; }

private:
    // Rebuilds the rows where the table stands.
    void reload();

    CatalogueChecklist* m_list = nullptr;
    QString m_cellIdentifier;
    CatalogueSearchBar* m_mySearchBar = nullptr;
    TableView* m_myTableView = nullptr;
};

} // namespace vantro::ui
