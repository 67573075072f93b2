// US Virgin Islands (catalogue index 82, code "VI").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace u_s_virgin_islands {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    // The territory keeps its fixed-date holidays as the federal ones are kept (5 U.S.C. 6103(b)): on a
    // Saturday on the Friday before, on a Sunday on the Monday after; followed from 2013.
    {"New Year's day", keptOn(fixed(1, Jan), &newYearToNextMonday), yearsFrom(2013)},
    {"New Year's day", keptOn(custom(&nextNewYearOnASaturday), &weekendToNearestWeekday), yearsFrom(2013)},
    {"Epiphany", fixed(6, Jan)},
    {"Martin Luther King Day", nth(3, Mon, Jan)},
    // Presidents' Day is the third Monday of February.
    {"Presidents' Day", nth(3, Mon, Feb)},
    {"Transfer Day", fixed(31, Mar)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Day", easter()},
    {"Easter Monday", easter(+1)},
    // The carnival days move every year; these are the 2009 ones.
    {"Children's Carnival Day", fixed(24, Apr), onlyIn({2009})},
    {"Grand Carnival Day", fixed(25, Apr), onlyIn({2009})},
    {"Memorial Day", last(Mon, May)},
    // Organic Act Day is the third Monday of June.
    {"Organic Act Day", nth(3, Mon, Jun)},
    // Juneteenth National Independence Day Act (2021), a federal holiday.
    {"Juneteenth", keptOn(fixed(19, Jun), &weekendToNearestWeekday), yearsFrom(2021)},
    {"Emancipation Day", fixed(3, Jul), yearsUntil(2012)},
    {"Emancipation Day", keptOn(fixed(3, Jul), &weekendToNearestWeekday), yearsFrom(2013)},
    {"Independence Day", fixed(4, Jul), yearsUntil(2012)},
    {"Independence Day", keptOn(fixed(4, Jul), &weekendToNearestWeekday), yearsFrom(2013)},
    // Hurricane Supplication Day is the fourth Monday of July.
    {"Hurricane Supplication Day", nth(4, Mon, Jul)},
    {"Labor Day", nth(1, Mon, Sep)},
    {"Columbus Day / PR Friendship Day", nth(2, Mon, Oct)},
    // Hurricane Thanksgiving Day is the third Monday of October.
    {"Hurricane Thanksgiving Day", nth(3, Mon, Oct)},
    {"Liberty Day", fixed(1, Nov)},
    {"Veterans Day", fixed(11, Nov), yearsUntil(2012)},
    {"Veterans Day", keptOn(fixed(11, Nov), &weekendToNearestWeekday), yearsFrom(2013)},
    {"Thanksgiving Day", nth(4, Thu, Nov)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", keptOn(fixed(25, Dec), &weekendToNearestWeekday), yearsFrom(2013)},
    {"Second Day of Christmas", fixed(26, Dec)},
};

} // namespace u_s_virgin_islands

std::span<const HolidayRow> USVirginIslandsHolidays() {
    return u_s_virgin_islands::kRows;
}

} // namespace vantro::holidays
