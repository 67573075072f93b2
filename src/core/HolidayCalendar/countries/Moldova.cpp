// Moldova (catalogue index 50, code "MD").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace moldova {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Public Holiday", fixed(2, Jan), onlyIn({2009})},
    {"Public Holiday", fixed(5, Jan), onlyIn({2009})},
    {"Public Holiday", fixed(6, Jan), onlyIn({2009})},
    {"Public Holiday", fixed(9, Jan), onlyIn({2009})},
    {"Orthodox Christmas (Craciunul)", fixed(7, Jan)},
    {"Orthodox Christmas Holiday", fixed(8, Jan)},
    {"Intl' Women's Day", fixed(8, Mar)},
    {"Orthodox Easter(Paste)", orthodoxEaster()},
    {"Orthodox Easter Monday(Doua zi de Paste)", orthodoxEaster(+1)},
    // Memory Day is the Monday after Saint Thomas Sunday, eight days after Orthodox Easter.
    {"Memory/Parents' Day(Pastele Blanjinilor)", orthodoxEaster(+8)},
    {"Intl' Solidarity Day of Workers", fixed(1, May)},
    {"Victory Day(Ziua Victoriei)", fixed(9, May)},
    {"Independence Day(Ziua Republicii)", fixed(27, Aug)},
    {"National Language Day(Limba Noastra)", fixed(31, Aug)},
    // Chisinau's feast day is 14 October.
    {"Chisinau Day (Hramul Chisinaului)", fixed(14, Oct)},
    // Labour Code as amended in 2013: Christmas by the Gregorian calendar, 25 December, from 2013.
    {"Christmas Day", fixed(25, Dec), yearsFrom(2013)},
};
// clang-format on

} // namespace moldova

std::span<const HolidayRow> MoldovaHolidays() {
    return moldova::kRows;
}

} // namespace vantro::holidays
