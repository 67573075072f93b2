// Lithuania (catalogue index 42, code "LT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace lithuania {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Day of Re-establishment of the State of Lithuania(1918)", fixed(16, Feb)},
    {"Day of Restitution of Independence of Lithuania", fixed(11, Mar)},
    {"Easter", easter()},
    // Labour Code, Article 123: Easter Monday and the second day of Christmas; listed from 2013.
    {"Easter Monday", easter(+1), yearsFrom(2013)},
    {"Labor Day", fixed(1, May)},
    {"Mother's Day", nth(1, Sun, May)},
    {"Father's Day", nth(1, Sun, Jun)},
    {"St. John's Day/Day of Dew", fixed(24, Jun)},
    {"Statehood Day", fixed(6, Jul)},
    {"Assumption", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    // Labour Code as amended in 2019 and 2020: All Souls' Day from 2020, Christmas Eve from 2020.
    {"All Souls' Day", fixed(2, Nov), yearsFrom(2020)},
    {"Christmas Eve", fixed(24, Dec), yearsFrom(2020)},
    {"Christmas Day(25~26)", fixed(25, Dec)},
    {"Second Day of Christmas", fixed(26, Dec), yearsFrom(2013)},
};
// clang-format on

} // namespace lithuania

std::span<const HolidayRow> LithuaniaHolidays() {
    return lithuania::kRows;
}

} // namespace vantro::holidays
