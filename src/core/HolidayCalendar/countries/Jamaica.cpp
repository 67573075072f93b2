// Jamaica (catalogue index 35, code "JM").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace jamaica {

Day christmasOnTuesday(Day day) {
    return weekdayOf(day) == Sun ? addDays(day, 2) : day;
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    // Holidays (Public General) Act: a holiday on a Sunday is kept on the Monday after; followed from 2013.
    {"New Year's day", keptOn(fixed(1, Jan), &sundayToNextMonday), yearsFrom(2013)},
    {"Ash Wednesday", easter(-46)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"National Labor Day", fixed(23, May), yearsUntil(2012)},
    // The same Act: Labour Day on a Saturday or a Sunday is kept on the Monday after; followed from 2013.
    {"National Labor Day", keptOn(fixed(23, May), &weekendToNextMonday), yearsFrom(2013)},
    // 23 May 2009 fell on a Saturday: Monday 25 May was the day in lieu.
    {"National Labor Day(day in lieu)", fixed(25, May), onlyIn({2009})},
    {"Emancipation Day", fixed(1, Aug), yearsUntil(2012)},
    {"Emancipation Day", keptOn(fixed(1, Aug), &sundayToNextMonday), yearsFrom(2013)},
    {"Independence Day", fixed(6, Aug), yearsUntil(2012)},
    {"Independence Day", keptOn(fixed(6, Aug), &sundayToNextMonday), yearsFrom(2013)},
    // National Heroes' Day is the third Monday of October.
    {"National Heroes' Day", nth(3, Mon, Oct)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    // Christmas Day on a Sunday is kept on the Tuesday, Boxing Day on a Sunday on the Monday after.
    {"Christmas Day", keptOn(fixed(25, Dec), &christmasOnTuesday), yearsFrom(2013)},
    {"Boxing Day", fixed(26, Dec), yearsUntil(2012)},
    {"Boxing Day", keptOn(fixed(26, Dec), &sundayToNextMonday), yearsFrom(2013)},
};

} // namespace jamaica

std::span<const HolidayRow> JamaicaHolidays() {
    return jamaica::kRows;
}

} // namespace vantro::holidays
