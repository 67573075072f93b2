/*
 * Supplies the add screen's checklist, built from the names list and the holiday table lookup when
 * the base class asks for it.
 */
#include "HolidayCountryAddViewController.hpp"

#include "Common/Services/AppServices.hpp"
#include "HolidayCalendar/NationCatalogue.hpp"

namespace vantro::ui {

HolidayCountryAddViewController::HolidayCountryAddViewController(std::vector<std::string>& favorites)
    : m_favorites(favorites) {
    setTitle(localized("Holiday List"));
    setCellIdentifier(QString::fromLatin1(HolidayCountryAdd::kCellIdentifier));
}

CatalogueChecklist& HolidayCountryAddViewController::setUpDisplayList() {
    // emplace discards any earlier model, so each call starts again from the current names list.
    m_model.emplace(HolidayCountryAdd::setUpDisplayList(m_favorites, holidays::holidayTableLookup()));
    return *m_model;
}

} // namespace vantro::ui
