// Puerto Rico (catalogue index 62, code "PR").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace puerto_rico {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    // Puerto Rico keeps its fixed-date holidays as the federal ones are kept (5 U.S.C. 6103(b)): on a
    // Sunday on the Monday after, on a Saturday on the Friday before; followed from 2013.
    {"New Year's day", keptOn(fixed(1, Jan), &newYearToNextMonday), yearsFrom(2013)},
    {"Epiphany", fixed(6, Jan)},
    // Martin Luther King Day, a holiday in Puerto Rico as in the states (1986); listed from 2013.
    {"Martin Luther King Day", nth(3, Mon, Jan), yearsFrom(2013)},
    {"Birthday of Eugenio María de Hostos", fixed(11, Jan), yearsUntil(2012)},
    // Hostos' birthday is kept on the second Monday of January (the day the government's calendar gives);
    // followed from 2013.
    {"Birthday of Eugenio María de Hostos", nth(2, Mon, Jan), yearsFrom(2013)},
    {"Presidents' Day, Washington's Birthday", nth(3, Mon, Feb)},
    {"Birthday of Luis Muñoz Marín", fixed(18, Feb)},
    // American Citizenship Day (2 March) is a holiday from 2017.
    {"American Citizenship Day", fixed(2, Mar), yearsFrom(2017)},
    {"Emancipation Day", fixed(22, Mar)},
    {"Good Friday", easter(-2)},
    {"Birthday of José de Diego", fixed(16, Apr)},
    {"Memorial Day", last(Mon, May)},
    // Juneteenth National Independence Day Act (2021), a federal holiday.
    {"Juneteenth", keptOn(fixed(19, Jun), &weekendToNearestWeekday), yearsFrom(2021)},
    {"Independence Day", fixed(4, Jul), yearsUntil(2012)},
    {"Independence Day", keptOn(fixed(4, Jul), &weekendToNearestWeekday), yearsFrom(2013)},
    {"Birthday of Don Luis Muñoz Rivera", nth(3, Mon, Jul)},
    {"Commonwealth Constitution Day", fixed(25, Jul)},
    {"Birthday of Dr. José Celso Barbosa", fixed(27, Jul)},
    {"Labor Day", nth(1, Mon, Sep)},
    {"Columbus Day", nth(2, Mon, Oct)},
    {"Veterans Day", fixed(11, Nov)},
    {"Discovery of Puerto Rico", fixed(19, Nov)},
    {"Thanksgiving Day", nth(4, Thu, Nov)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", keptOn(fixed(25, Dec), &weekendToNearestWeekday), yearsFrom(2013)},
    {"New year's Eve", fixed(31, Dec)},
};

} // namespace puerto_rico

std::span<const HolidayRow> PuertoRicoHolidays() {
    return puerto_rico::kRows;
}

} // namespace vantro::holidays
