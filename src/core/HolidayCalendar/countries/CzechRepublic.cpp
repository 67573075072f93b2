// Czech Republic (catalogue index 13, code "CZ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace czech_republic {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Act 359/2015 amending the Act on Public Holidays: Good Friday from 2016.
    {"Good Friday", easter(-2), yearsFrom(2016)},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Liberation Day", fixed(8, May)},
    {"Saints Cyril and Methodius Day", fixed(5, Jul)},
    {"Jan Hus Day", fixed(6, Jul)},
    {"St. Wenceslas Day", fixed(28, Sep)},
    {"Independent Czechoslovak State Day", fixed(28, Oct)},
    {"Struggle for Freedom and Democracy Day", fixed(17, Nov)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace czech_republic

std::span<const HolidayRow> CzechRepublicHolidays() {
    return czech_republic::kRows;
}

} // namespace vantro::holidays
