// The holiday list's country setting screen: the chosen countries in editing mode for reordering and
// deleting. "+" opens `HolidayCountryAddViewController` on the names list. Done stores the new order
// into the holiday list's nation list (a reference) and goes back; the holiday list writes the file when
// it reappears. The state and rules live in `HolidayCountrySetting`.
#pragma once

#include "Common/TableView.hpp"
#include "Common/ViewController.hpp"
#include "HolidayCalendar/HolidayCountrySetting.hpp"

#include <string>
#include <vector>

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
    // The last row left cannot be deleted; it keeps a dimmed control in its place.
    bool showsDisabledDeleteControlAtIndexPath(TableView& table, IndexPath indexPath) override;
    void commitDeleteForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canMoveRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void moveRowAtIndexPath(TableView& table, IndexPath from, IndexPath to) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    HolidayCountrySetting m_model;
    TableView* m_myTableView = nullptr;
};

} // namespace vantro::ui
