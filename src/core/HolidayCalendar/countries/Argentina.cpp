// Argentina (catalogue index 0, code "AR").
#include "Common/CalendarDay.hpp"
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

#include <optional>

namespace vantro::holidays {
namespace {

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
    // Day of Respect for Cultural Diversity: 12 October under the Monday rule (2010: 11 October).
    {"Columbus Day", custom(&movedToMondayRule<12, Oct>)},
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
