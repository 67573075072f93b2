// Poland (catalogue index 60, code "PL").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace poland {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // An act of 2010 amending the Act on Non-Working Days (1951): Epiphany from 2011.
    {"Epiphany", fixed(6, Jan), yearsFrom(2011)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"State Holiday", fixed(1, May)},
    {"National 3rd of May Holiday", fixed(3, May)},
    {"Pentecost Sunday", easter(+49)},
    {"Corpus Christi", easter(+60)},
    {"Assumption of the Blessed Virgin Mary", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Independence Day", fixed(11, Nov)},
    // An act of 2024 amending the Act on Non-Working Days (1951): Christmas Eve from 2025.
    {"Christmas Eve", fixed(24, Dec), yearsFrom(2025)},
    {"1st day of Christmas", fixed(25, Dec)},
    {"2nd day of Christmas", fixed(26, Dec)},
};
// clang-format on

} // namespace poland

std::span<const HolidayRow> PolandHolidays() {
    return poland::kRows;
}

} // namespace vantro::holidays
