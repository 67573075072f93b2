// Portugal (catalogue index 61, code "PT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace portugal {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Carnival", easter(-47)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Freedom Day", fixed(25, Apr)},
    {"Labor Day", fixed(1, May)},
    {"Corpus Christi (feast)", easter(+60)},
    {"Portugal Day", fixed(10, Jun)},
    {"Assumption", fixed(15, Aug)},
    {"Republic Day", fixed(5, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Restoration of Independence", fixed(1, Dec)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};
// clang-format on

} // namespace portugal

// Carnival at easter(-47) is a Tuesday: Easter on 31 March 2024 gives 13 February, and Corpus
// Christi at +60 gives 30 May.
std::span<const HolidayRow> PortugalHolidays() {
    // The span is over const rows of a constexpr array, so the 14 entries are read-only and
    // outlive every caller.
    return portugal::kRows;
}

} // namespace vantro::holidays
