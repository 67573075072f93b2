// Spain (catalogue index 73, code "ES").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace spain {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Father's Day", fixed(19, Mar)},
    {"Holy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"Labor Day", fixed(1, May)},
    {"St. George's Day / Castile and León Day", fixed(23, Apr)},
    {"St. John's Day", fixed(24, Jun)},
    {"St. James Day", fixed(25, Jul)},
    {"Assumption of Mary", fixed(15, Aug)},
    // Our Lady of Covadonga (Asturias) and of Guadalupe (Extremadura) share 8 September.
    {"Covadonga and Guadalupe Day", fixed(8, Sep)},
    {"Hispanic Day(Columbus Day)", fixed(12, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Constitution Day", fixed(6, Dec)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace spain

std::span<const HolidayRow> SpainHolidays() {
    return spain::kRows;
}

} // namespace vantro::holidays
