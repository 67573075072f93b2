// Argentina (catalogue index 0, code "AR").
#include "Common/CalendarDay.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

#include <optional>

namespace vantro::holidays {
namespace {

// Movable holidays: Tuesday and Wednesday go back to the Monday before, Thursday and Friday on to the
// Monday after; Saturday, Sunday and Monday stay.
Day movedToMonday(Day day) {
    switch (weekdayOf(day)) {
    case Tue:
        return addDays(day, -1);
    case Wed:
        return addDays(day, -2);
    case Thu:
        return addDays(day, 4);
    case Fri:
        return addDays(day, 3);
    default:
        return day;
    }
}

// Day of Respect for Cultural Diversity: 12 October under the Monday rule (2010: 11 October).
std::optional<Day> columbusDay(int year) {
    return movedToMonday(makeDay(year, Oct, 12));
}

const HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Memorial Day", fixed(24, Mar)},
    {"Malvinas Day", fixed(2, Apr)},
    {"Labor Day", fixed(1, May)},
    {"Revolución de Mayo", fixed(25, May)},
    {"National Flag Day", nth(3, Mon, Jun)},
    {"National Independence Day", fixed(9, Jul)},
    {"Anniversary of the death of General José de San Martín", nth(3, Mon, Aug)},
    {"Columbus Day", custom(&columbusDay)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New year's Eve", fixed(31, Dec)},
};

} // namespace

std::span<const HolidayRow> ArgentinaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
