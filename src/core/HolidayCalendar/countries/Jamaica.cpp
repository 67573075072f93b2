// Jamaica (catalogue index 35, code "JM").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace jamaica {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Ash Wednesday", easter(-46)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"National Labor Day", fixed(23, May)},
    // 23 May 2009 fell on a Saturday: Monday 25 May was the day in lieu.
    {"National Labor Day(day in lieu)", fixed(25, May), onlyIn({2009})},
    {"Emancipation Day", fixed(1, Aug)},
    {"Independence Day", fixed(6, Aug)},
    // National Heroes' Day is the third Monday of October.
    {"National Heroes' Day", nth(3, Mon, Oct)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};

} // namespace jamaica

std::span<const HolidayRow> JamaicaHolidays() {
    return jamaica::kRows;
}

} // namespace vantro::holidays
