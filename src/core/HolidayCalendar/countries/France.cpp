// France (catalogue index 22, code "FR").
#include "HolidayCalendar/NationalHolidays.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

#include <optional>

namespace vantro::holidays {
namespace france {

// Mother's Day: the last Sunday of May, or the first Sunday of June when that Sunday is Pentecost.
std::optional<Day> mothersDay(int year) {
    const Day lastSunday = NationalHolidays::getLastWeekday(Sun, May, year);
    if (lastSunday == NationalHolidays::getPentecost(year, true)) {
        return NationalHolidays::dateWithWeekday(Sun, 1, Jun, year);
    }
    return lastSunday;
}

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Valentine's Day", fixed(14, Feb)},
    {"Grand Mother's Day", nth(1, Sun, Mar)},
    {"Easter Day", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"V-E Day", fixed(8, May)},
    {"Ascension Day", easter(+39)},
    {"Mother's Day", custom(&mothersDay)},
    {"Pentecost", easter(+49)},
    {"Father's Day", nth(3, Sun, Jun)},
    {"Whit Monday", easter(+50)},
    {"Bastille Day", fixed(14, Jul)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"Grand Father's Day", nth(1, Sun, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Armistice Day", fixed(11, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};
// clang-format on

} // namespace france

std::span<const HolidayRow> FrenchHolidays() {
    return france::kRows;
}

} // namespace vantro::holidays
