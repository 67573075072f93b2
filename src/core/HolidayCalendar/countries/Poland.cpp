// Poland (catalogue index 60, code "PL").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"State Holiday", fixed(1, May)},
    {"National 3rd of May Holiday", fixed(3, May)},
    {"Pentecost Sunday", easter(+49)},
    {"Corpus Christi", easter(+60)},
    {"Assumption of the Blessed Virgin Mary", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Independence Day", fixed(11, Nov)},
    {"1st day of Christmas", fixed(25, Dec)},
    {"2nd day of Christmas", fixed(26, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> PolandHolidays() {
    return kRows;
}

} // namespace vantro::holidays
