// Colombia (catalogue index 11, code "CO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace colombia {

// Easter offsets count days from Easter Sunday. Worked: +39 is the Thursday of Ascension and +43
// the Monday four days on. Corpus Christi moves from Thursday +60 to Monday +64, and Sacred Heart
// from Friday +68 to Monday +71. The 2012/2013 year limits split each pair, so a year takes the
// Thursday/Friday row or the Monday row.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan, 4)},
    {"Saint Joseph's Day", fixed(19, Mar, 4)},
    {"Moundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Labor Day", fixed(1, May)},
    {"Ascension of Jesus", easter(+39), yearsUntil(2012)},
    {"Corpus Christi", easter(+60), yearsUntil(2012)},
    {"Sacred Heart", easter(+68), yearsUntil(2012)},
    // Law 51 of 1983 (Ley Emiliani): these three are kept on the Monday after; followed from 2013.
    {"Ascension of Jesus", easter(+43), yearsFrom(2013)},
    {"Corpus Christi", easter(+64), yearsFrom(2013)},
    {"Sacred Heart", easter(+71), yearsFrom(2013)},
    {"Saint Peter and Saint Paul", fixed(29, Jun, 4)},
    {"Independence Day", fixed(20, Jul)},
    {"Battle of Boyacá", fixed(7, Aug)},
    {"Assumption of Mary", fixed(15, Aug, 4)},
    {"Columbus Day", fixed(12, Oct, 4)},
    {"All Saints Day", fixed(1, Nov, 4)},
    {"Independence of Cartagena", fixed(11, Nov, 4)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace colombia

// Hands the catalogue entry for index 11 its rows as a read-only view, with no per-call work.
std::span<const HolidayRow> ColombiaHolidays() {
    // The constexpr array has static storage, so the span it converts to stays valid for the whole
    // program.
    return colombia::kRows;
}

} // namespace vantro::holidays
