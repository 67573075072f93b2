// Venezuela (catalogue index 83, code "VE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace venezuela {

// Venezuelan holidays stay on their day whatever the weekday (Organic Labour Law, 2012); the rows that
// moved weekend days to a Friday or Monday do so only until 2012.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 2), yearsUntil(2012)},
    {"New Year's day", fixed(1, Jan), yearsFrom(2013)},
    {"Epiphany", fixed(6, Jan)},
    {"Carnival(Monday & Tuesday)", easter(-48)},
    // The same law, Article 184: Carnival Tuesday, Holy Thursday and Good Friday; listed from 2013.
    {"Carnival (2nd day)", easter(-47), yearsFrom(2013)},
    {"Maundy Thursday", easter(-3), yearsFrom(2013)},
    {"Good Friday", easter(-2), yearsFrom(2013)},
    {"Holy Week", easter(-7)},
    {"Saint Joseph's Day", fixed(19, Mar, 4)},
    {"Beginning of the Independence Movement", fixed(19, Apr, 2), yearsUntil(2012)},
    {"Beginning of the Independence Movement", fixed(19, Apr), yearsFrom(2013)},
    {"Labor Day", fixed(1, May, 2), yearsUntil(2012)},
    {"Labor Day", fixed(1, May), yearsFrom(2013)},
    {"Battle of Carabobo", fixed(24, Jun)},
    {"Independence Day", fixed(5, Jul)},
    {"Birth of Simón Bolívar", fixed(24, Jul)},
    {"Flag Day", fixed(3, Aug)},
    {"Day of Indigenous Resistance", fixed(12, Oct, 2), yearsUntil(2012)},
    {"Day of Indigenous Resistance", fixed(12, Oct), yearsFrom(2013)},
    {"All Saints' Day", fixed(1, Nov)},
    {"Feria of La Chinita(Nov. 17~19)", fixed(17, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Eve", fixed(24, Dec, 2), yearsUntil(2012)},
    {"Christmas Eve", fixed(24, Dec), yearsFrom(2013)},
    // Organic Labour Law (LOTTT, 2012), Article 184: Christmas Day; listed from 2013.
    {"Christmas Day", fixed(25, Dec), yearsFrom(2013)},
    {"New Year's Eve", fixed(31, Dec)},
};

} // namespace venezuela

std::span<const HolidayRow> VenezuelaHolidays() {
    return venezuela::kRows;
}

} // namespace vantro::holidays
