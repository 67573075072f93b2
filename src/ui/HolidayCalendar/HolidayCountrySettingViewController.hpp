// The country selection screens of the holiday list.
//
// `HolidayCountrySettingViewController` lists the chosen countries in editing mode for reordering and
// deleting; "+" opens `HolidayCountryAddViewController`, the whole catalogue by initial letter with a
// search field and check marks. Done on the setting screen stores the new order into the holiday list's
// nation list (a reference) and goes back; the holiday list writes the file when it reappears. The
// state and rules live in `HolidayCountrySetting` and `HolidayCountryAdd`.
#pragma once

#include "Common/TableView.hpp"
#include "Common/ViewController.hpp"
#include "HolidayCalendar/HolidayCountrySetting.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QToolButton;

namespace vantro::ui {

class HolidayCountrySettingViewController : public ViewController,
                                            public TableViewDataSource,
                                            public TableViewDelegate {
    Q_OBJECT

public:
    // `favoriteIDs` is the holiday list's nation list; it outlives this screen.
    explicit HolidayCountrySettingViewController(std::vector<std::string>& favoriteIDs);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setEditing(bool editing, bool animated);
    // "+": pushes the add screen on the names list.
    void addCountry();

    HolidayCountrySetting& model() { return m_model; }
    TableView* tableView() const { return m_myTableView; }

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void commitDeleteForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canMoveRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void moveRowAtIndexPath(TableView& table, IndexPath from, IndexPath to) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    HolidayCountrySetting m_model;
    TableView* m_myTableView = nullptr;
};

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
    SearchField* searchBar() const { return m_mySearchBar; }
    void searchBarCancelButtonClicked();

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    QStringList sectionIndexTitles(TableView& table) override;
    int sectionForSectionIndexTitle(TableView& table, const QString& title, int index) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void beginSearch();

    std::vector<std::string>& m_favorites;
    std::optional<HolidayCountryAdd> m_model;
    SearchField* m_mySearchBar = nullptr;
    QToolButton* m_cancelButton = nullptr;
    TableView* m_myTableView = nullptr;
};

} // namespace vantro::ui
