// Finland (catalogue index 21, code "FI").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

#include <optional>

namespace vantro::holidays {
namespace finland {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"May Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Pentecost", easter(+49)},
    {"Midsummer's Day", custom(&nordicMidsummersDay)},
    {"All Saints' Day", custom(&nordicAllSaintsDay)},
    {"Independence Day", fixed(6, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace finland

// Returns Finland's rows, mostly fixed dates and Easter offsets. Midsummer's Day and All Saints'
// Day are instead computed per year by the shared custom rules named in the table.
std::span<const HolidayRow> FinlandHolidays() {
    // The span points at the constexpr array, which lives for the whole program.
    return finland::kRows;
}

} // namespace vantro::holidays
