// Norway (catalogue index 55, code "NO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace norway {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Palm Sunday", easter(-7)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Constitution Day", fixed(17, May)},
    {"Ascension Day", easter(+39)},
    {"Pentecost", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace norway

// Hands out a span over the 13 rows of norway::kRows; the array has static storage, so the view
// never dangles.
std::span<const HolidayRow> NorwayHolidays() {
    // Holy Week rows count back from Easter: Easter on 31 March 2024 puts Palm Sunday (-7) on 24
    // March and Maundy Thursday (-3) on 28 March.
    return norway::kRows;
}

} // namespace vantro::holidays
