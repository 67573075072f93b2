// Finland (catalogue index 21, code "FI").
#include "HolidayCalendar/countries/Countries.hpp"

#include <optional>

namespace vantro::holidays {
namespace {

// The first Saturday on or after the given day.
Day saturdayOnOrAfter(int year, int month, int day) {
    const Day start = makeDay(year, month, day);
    return addDays(start, (Sat - weekdayOf(start)) % 7);
}

// Midsummer's Day: the Saturday from 20 to 26 June.
std::optional<Day> midsummersDay(int year) {
    return saturdayOnOrAfter(year, Jun, 20);
}

// All Saints' Day: the Saturday from 31 October to 6 November.
std::optional<Day> allSaintsDay(int year) {
    return saturdayOnOrAfter(year, Oct, 31);
}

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
    {"Midsummer's Day", custom(&midsummersDay)},
    {"All Saints' Day", custom(&allSaintsDay)},
    {"Independence Day", fixed(6, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> FinlandHolidays() {
    return kRows;
}

} // namespace vantro::holidays
