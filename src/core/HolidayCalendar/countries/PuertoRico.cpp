// Puerto Rico (catalogue index 62, code "PR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace puerto_rico {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    // Martin Luther King Day, a holiday in Puerto Rico as in the states (1986); listed from 2013.
    {"Martin Luther King Day", nth(3, Mon, Jan), yearsFrom(2013)},
    {"Birthday of Eugenio María de Hostos", fixed(11, Jan)},
    {"Presidents' Day, Washington's Birthday", nth(3, Mon, Feb)},
    {"Birthday of Luis Muñoz Marín", fixed(18, Feb)},
    {"Emancipation Day", fixed(22, Mar)},
    {"Good Friday", easter(-2)},
    {"Birthday of José de Diego", fixed(16, Apr)},
    {"Memorial Day", last(Mon, May)},
    {"Independence Day", fixed(4, Jul)},
    {"Birthday of Don Luis Muñoz Rivera", nth(3, Mon, Jul)},
    {"Commonwealth Constitution Day", fixed(25, Jul)},
    {"Birthday of Dr. José Celso Barbosa", fixed(27, Jul)},
    {"Labor Day", nth(1, Mon, Sep)},
    {"Columbus Day", nth(2, Mon, Oct)},
    {"Veterans Day", fixed(11, Nov)},
    {"Discovery of Puerto Rico", fixed(19, Nov)},
    {"Thanksgiving Day", nth(4, Thu, Nov)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New year's Eve", fixed(31, Dec)},
};

} // namespace puerto_rico

std::span<const HolidayRow> PuertoRicoHolidays() {
    return puerto_rico::kRows;
}

} // namespace vantro::holidays
