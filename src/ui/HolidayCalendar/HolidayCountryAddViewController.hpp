// The holiday list's add screen: the whole catalogue by initial letter, with a search field above the
// table and a check mark on every ticked country. Save applies the ticks to the setting screen's names
// list and goes back; the back button ("Cancel") drops them. The state and rules live in
// `HolidayCountryAdd`.
#pragma once

#include "Common/Tables/CatalogueAddViewController.hpp"
#include "HolidayCalendar/HolidayCountryAdd.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vantro::ui {

class HolidayCountryAddViewController : public CatalogueAddViewController {
    Q_OBJECT

public:
    // `favorites` is the setting screen's names list; it outlives this screen.
    explicit HolidayCountryAddViewController(std::vector<std::string>& favorites);

    HolidayCountryAdd& model() { return *m_model; }

protected:
    CatalogueChecklist& setUpDisplayList() override;

private:
    std::vector<std::string>& m_favorites;
    std::optional<HolidayCountryAdd> m_model;
};

} // namespace vantro::ui
