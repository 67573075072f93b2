/*
 * Ties the country setting screen to its list model and opens the add screen on that model's
 * favorites, so ticks saved there land in the list arranged here.
 */
#include "HolidayCountrySettingViewController.hpp"

#include "Common/Services/AppServices.hpp"
#include "HolidayCalendar/NationCatalogue.hpp"
#include "HolidayCountryAddViewController.hpp"

namespace vantro::ui {

HolidayCountrySettingViewController::HolidayCountrySettingViewController(
    std::vector<std::string>& favoriteIDs)
    // Long names ("Vereinigtes Königreich") shrink a little.
    : ArrangeListViewController(localized("Holiday List"), 19, 14),
      m_model(favoriteIDs, holidays::holidayTableLookup()) {}

bool HolidayCountrySettingViewController::showsDisabledDeleteControlAtIndexPath(TableView&, IndexPath) {
    return true;
}

// The add screen holds a reference to favorites owned by this screen's model, so it must not
// outlive this screen.
ViewController* HolidayCountrySettingViewController::createAddScreen() {
    return new HolidayCountryAddViewController(m_model.favorites());
}

} // namespace vantro::ui
