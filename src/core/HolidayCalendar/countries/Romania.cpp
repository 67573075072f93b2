// Romania (catalogue index 66, code "RO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day(Jan 1~2)", fixed(1, Jan)},
    {"Unification Day", fixed(24, Jan)},
    {"Dragobetele", fixed(24, Feb)},
    {"Spring festival", fixed(1, Mar)},
    {"Women's Day", fixed(8, Mar)},
    {"Easter(Orthodox)", orthodoxEaster()},
    {"Heroes' Day(Ascension)", orthodoxEaster(+39)},
    {"Pentecost", orthodoxEaster(+49)},
    {"Whit Monday", orthodoxEaster(+50)},
    {"Labor Day", fixed(1, May)},
    {"Children's Day", fixed(1, Jun)},
    {"Flag Day", fixed(26, Jun)},
    // National Anthem Day is 29 July.
    {"National Anthem Day", fixed(29, Jul)},
    {"Dormition of the Theotokos", fixed(15, Aug)},
    {"Great Union Day", fixed(1, Dec)},
    {"Constitution Day", fixed(8, Dec)},
    {"Christmas(Dec 25~26)", fixed(25, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> RomaniaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
