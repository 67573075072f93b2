// Ireland (catalogue index 32, code "IE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace ireland {

std::optional<Day> saintBrigidsDay(int year) {
    const Day first = makeDay(year, Feb, 1);
    return weekdayOf(first) == Fri ? first : nthWeekday(Mon, 1, Feb, year);
}

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Organisation of Working Time Act as amended (S.I. 2022): Saint Brigid's Day from 2023, the first
    // Monday of February, or 1 February when that is a Friday.
    {"Saint Brigid's Day", custom(&saintBrigidsDay), yearsFrom(2023)},
    {"St Patrick's Day", fixed(17, Mar)},
    {"Easter Monday", easter(+1)},
    {"Labor Day", nth(1, Mon, May)},
    {"June Holiday", nth(1, Mon, Jun)},
    {"August Holiday", nth(1, Mon, Aug)},
    {"October Holiday", last(Mon, Oct)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace ireland

std::span<const HolidayRow> IrelandHolidays() {
    return ireland::kRows;
}

} // namespace vantro::holidays
