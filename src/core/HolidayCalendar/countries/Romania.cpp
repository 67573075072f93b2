// Romania (catalogue index 66, code "RO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace romania {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day(Jan 1~2)", fixed(1, Jan)},
    // Labour Code (Law 53/2003), Article 139: 1 and 2 January; the second day is listed from 2013.
    {"New Year's day (2nd day)", fixed(2, Jan), yearsFrom(2013)},
    // Law 52/2023: Epiphany and Saint John the Baptist from 2024.
    {"Epiphany", fixed(6, Jan), yearsFrom(2024)},
    {"Saint John the Baptist", fixed(7, Jan), yearsFrom(2024)},
    {"Unification Day", fixed(24, Jan)},
    {"Dragobetele", fixed(24, Feb)},
    {"Spring festival", fixed(1, Mar)},
    {"Women's Day", fixed(8, Mar)},
    // Law 64/2018: Orthodox Good Friday from 2018.
    {"Good Friday(Orthodox)", orthodoxEaster(-2), yearsFrom(2018)},
    {"Easter(Orthodox)", orthodoxEaster()},
    // Labour Code (Law 53/2003), Article 139: Easter Monday too; listed from 2013.
    {"Easter Monday(Orthodox)", orthodoxEaster(+1), yearsFrom(2013)},
    {"Heroes' Day(Ascension)", orthodoxEaster(+39)},
    {"Pentecost", orthodoxEaster(+49)},
    {"Whit Monday", orthodoxEaster(+50)},
    {"Labor Day", fixed(1, May)},
    {"Children's Day", fixed(1, Jun)},
    {"Flag Day", fixed(26, Jun)},
    // National Anthem Day is 29 July.
    {"National Anthem Day", fixed(29, Jul)},
    {"Dormition of the Theotokos", fixed(15, Aug)},
    // Law 147/2012: Saint Andrew's Day from 2012.
    {"Saint Andrew's Day", fixed(30, Nov), yearsFrom(2012)},
    {"Great Union Day", fixed(1, Dec)},
    {"Constitution Day", fixed(8, Dec)},
    {"Christmas(Dec 25~26)", fixed(25, Dec)},
    {"Christmas (2nd day)", fixed(26, Dec), yearsFrom(2013)},
};
// clang-format on

} // namespace romania

std::span<const HolidayRow> RomaniaHolidays() {
    return romania::kRows;
}

} // namespace vantro::holidays
