// The holiday list's add screen: the whole catalogue by initial letter, with a search field above the
// table and a check mark on every ticked country. Save applies the ticks to the setting screen's names
// list and goes back; the back button ("Cancel") drops them. The state and rules live in
// `HolidayCountryAdd`.
#pragma once

#include "Common/TableView.hpp"
#include "Common/ViewController.hpp"
#include "HolidayCalendar/HolidayCountryAdd.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vantro::ui {

class CatalogueSearchBar;

class HolidayCountryAddViewController : public ViewController,
                                        public TableViewDataSource,
                                        public TableViewDelegate {
    Q_OBJECT

public:
    // `favorites` is the setting screen's names list; it outlives this screen.
    explicit HolidayCountryAddViewController(std::vector<std::string>& favorites);

    void viewDidLoad() override;
    // Save: applies the ticks and goes back.
    void save();

    HolidayCountryAdd& model() { return *m_model; }
    TableView* tableView() const { return m_myTableView; }
    SearchField* searchBar() const;
    void searchBarCancelButtonClicked();

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    QStringList sectionIndexTitles(TableView& table) override;
    int sectionForSectionIndexTitle(TableView& table, const QString& title, int index) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    void reload();

    std::vector<std::string>& m_favorites;
    std::optional<HolidayCountryAdd> m_model;
    CatalogueSearchBar* m_mySearchBar = nullptr;
    TableView* m_myTableView = nullptr;
};

} // namespace vantro::ui
