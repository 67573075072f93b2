// Lithuania (catalogue index 42, code "LT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Day of Re-establishment of the State of Lithuania(1918)", fixed(16, Feb)},
    {"Day of Restitution of Independence of Lithuania", fixed(11, Mar)},
    {"Easter", easter()},
    {"Labor Day", fixed(1, May)},
    {"Mother's Day", nth(1, Sun, May)},
    {"Father's Day", nth(1, Sun, Jun)},
    {"St. John's Day/Day of Dew", fixed(24, Jun)},
    {"Statehood Day", fixed(6, Jul)},
    {"Assumption", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Christmas Day(25~26)", fixed(25, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> LithuaniaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
