// The holiday list's country setting screen: the chosen countries in editing mode for reordering and
// deleting (the last one left keeps a dimmed delete control). "+" opens `HolidayCountryAddViewController`
// on the names list. Done stores the new order into the holiday list's nation list (a reference) and goes
// back; the holiday list writes the file when it reappears. The state and rules live in
// `HolidayCountrySetting`.
#pragma once

#include "Common/Tables/ArrangeListViewController.hpp"
#include "HolidayCalendar/HolidayCountrySetting.hpp"

#include <string>
#include <vector>

namespace vantro::ui {

class HolidayCountrySettingViewController : public ArrangeListViewController {
    Q_OBJECT

public:
    // `favoriteIDs` is the holiday list's nation list; it outlives this screen.
    explicit HolidayCountrySettingViewController(std::vector<std::string>& favoriteIDs);

    // "+": pushes the add screen on the names list.
    void addCountry() { pushAddScreen(); }

    HolidayCountrySetting& model() { return m_model; }

    // The last row left cannot be deleted; it keeps a dimmed control in its place.
    bool showsDisabledDeleteControlAtIndexPath(TableView& table, IndexPath indexPath) override;

protected:
    ArrangeList& arrangeList() override { return m_model; }
    ViewController* createAddScreen() override;

private:
    HolidayCountrySetting m_model;
};

} // namespace vantro::ui
