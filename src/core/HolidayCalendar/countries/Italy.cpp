// Italy (catalogue index 33, code "IT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace italy {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Anniversary of Liberation", fixed(25, Apr)},
    {"Labour Day", fixed(1, May)},
    {"Republic Day", fixed(2, Jun)},
    {"Assumption Day", fixed(15, Aug)},
    // The law of 2025 restoring 4 October, Saint Francis of Assisi, as a national holiday from 2026.
    {"Saint Francis of Assisi", fixed(4, Oct), yearsFrom(2026)},
    {"All Saints", fixed(1, Nov)},
    {"Day of Dead", fixed(2, Nov)},
    {"Victory Day", fixed(4, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace italy

std::span<const HolidayRow> ItalyHolidays() {
    return italy::kRows;
}

} // namespace vantro::holidays
