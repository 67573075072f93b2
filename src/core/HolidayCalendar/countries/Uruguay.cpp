// Uruguay (catalogue index 80, code "UY").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace uruguay {

// Each row takes effect only in the years its third argument allows. New Year's day, Labor Day and
// Christmas each have two rows, one for up to 2012 and one from 2013, so a year gets just one of
// each pair. Easter offsets are in days: easter(-48) is the Monday seven weeks before Easter
// Sunday.
constexpr HolidayRow kRows[] = {
    // Law 16.805 (1996): 1 January, 1 May and 25 December are kept on their date; followed from 2013.
    {"New Year's day", fixed(1, Jan, 2), yearsUntil(2012)},
    {"New Year's day", fixed(1, Jan), yearsFrom(2013)},
    {"Epiphany", fixed(6, Jan)},
    {"Carnaval(Monday & Tuesday)", easter(-48)},
    {"Maundy Thursday(Semana Santa)", easter(-3)},
    {"Good Friday(Semana Santa)", easter(-2)},
    {"Easter", easter()},
    {"Landing of the 33 Patriots Day", fixed(19, Apr, 4)},
    {"Labor Day", fixed(1, May, 2), yearsUntil(2012)},
    {"Labor Day", fixed(1, May), yearsFrom(2013)},
    {"Battle of Las Piedras Day", fixed(18, May)},
    {"Birthday of José Gervasio Artigas", fixed(19, Jun)},
    {"Constitution Day", fixed(18, Jul)},
    {"Independence Day(Declaratoria de la Florida", fixed(25, Aug)},
    {"Día de la Raza/Sarandí Battle Day", fixed(12, Oct, 2)},
    {"All Souls' Day", fixed(2, Nov)},
    {"Christmas", fixed(25, Dec, 2), yearsUntil(2012)},
    {"Christmas", fixed(25, Dec), yearsFrom(2013)},
};

} // namespace uruguay

// The span views the static constexpr array, so it stays valid for the whole program and yields
// the rows in table order.
std::span<const HolidayRow> UruguayHolidays() {
    return uruguay::kRows;
}

} // namespace vantro::holidays
