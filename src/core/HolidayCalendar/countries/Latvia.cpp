// Latvia (catalogue index 40, code "LV").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace latvia {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Declaration of Independence", fixed(4, May), yearsUntil(2012)},
    // Law on Public Holidays, Commemoration Days and Celebration Days: 4 May and 18 November on a Saturday
    // or a Sunday are kept on the Monday after; followed from 2013.
    {"Declaration of Independence", keptOn(fixed(4, May), &weekendToNextMonday), yearsFrom(2013)},
    {"Midsummer Eve", fixed(23, Jun)},
    {"Midsummer", fixed(24, Jun)},
    {"Proclamation of the Republic of Latvia", fixed(18, Nov), yearsUntil(2012)},
    {"Proclamation of the Republic of Latvia", keptOn(fixed(18, Nov), &weekendToNextMonday), yearsFrom(2013)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"2. Christmas Day", fixed(26, Dec)},
    {"New Year's Eve", fixed(31, Dec)},
};
// clang-format on

} // namespace latvia

std::span<const HolidayRow> LatviaHolidays() {
    return latvia::kRows;
}

} // namespace vantro::holidays
