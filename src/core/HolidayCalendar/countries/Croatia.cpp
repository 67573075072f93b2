// Croatia (catalogue index 12, code "HR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace croatia {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labor Day", fixed(1, May)},
    {"Corpus Christi", easter(+60)},
    {"Anti-fascist struggle day", fixed(22, Jun)},
    // Act on Holidays, Memorial Days and Non-Working Days (2019): Statehood Day on 30 May from 2020.
    {"Statehood Day", fixed(25, Jun), yearsUntil(2019)},
    {"Statehood Day", fixed(30, May), yearsFrom(2020)},
    {"Victory and Homeland Thanksgiving Day", fixed(5, Aug)},
    {"Assumption of Mary", fixed(15, Aug)},
    // The same act of 2019 keeps 8 October as a memorial day only, from 2020.
    {"Independence Day", fixed(8, Oct), yearsUntil(2019)},
    {"All Saints' Day", fixed(1, Nov)},
    // The same act of 2019: Remembrance Day for the victims of the Homeland War and of Vukovar and
    // Škabrnja from 2020.
    {"Remembrance Day for the Victims of the Homeland War", fixed(18, Nov), yearsFrom(2020)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace croatia

std::span<const HolidayRow> CroatiaHolidays() {
    return croatia::kRows;
}

} // namespace vantro::holidays
