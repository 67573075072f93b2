// Estonia (catalogue index 20, code "EE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace estonia {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Afternoon before Independence Day", fixed(23, Feb)},
    {"Independence Day", fixed(24, Feb)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Spring Day", fixed(1, May)},
    {"Whit Sunday(Pentecost)", easter(+49)},
    {"Afternoon before Victory Day", fixed(22, Jun)},
    {"Victory Day", fixed(23, Jun)},
    {"Midsummer/Saint John's Day", fixed(24, Jun)},
    // Public Holidays and Days of National Importance Act (1998): the Day of Restoration of Independence;
    // listed from 2013.
    {"Day of Restoration of Independence", fixed(20, Aug), yearsFrom(2013)},
    {"Afternoon before Christmas Eve", fixed(23, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"Second Day of Christmas", fixed(26, Dec)},
    {"Afternoon before New Year's Day", fixed(31, Dec)},
};
// clang-format on

} // namespace estonia

std::span<const HolidayRow> EstoniaHolidays() {
    return estonia::kRows;
}

} // namespace vantro::holidays
