// Canada (catalogue index 7, code "CA").
#include "Common/Calendar/CalendarDay.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

#include <optional>

namespace vantro::holidays {
namespace canada {

// The Monday on or before 24 May (18 to 24 May).
std::optional<Day> victoriaDay(int year) {
    const Day may24 = makeDay(year, May, 24);
    const int w = weekdayOf(may24);
    return w == Sun ? addDays(may24, -6) : addDays(may24, Mon - w);
}

const HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Family Day", nth(3, Mon, Feb)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"Mother's Day", nth(2, Sun, May)},
    {"Father's Day", nth(3, Sun, Jun)},
    {"Labour Day", nth(1, Mon, Sep)},
    // The Monday on or before 24 May.
    {"Victoria Day", custom(&victoriaDay)},
    {"Canada Day", fixed(1, Jul)},
    {"August Civic Holiday", nth(1, Mon, Aug)},
    {"Thanksgiving", nth(2, Mon, Oct)},
    {"Remembrance Day", fixed(11, Nov)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};

} // namespace canada

std::span<const HolidayRow> CanadaHolidays() {
    return canada::kRows;
}

} // namespace vantro::holidays
