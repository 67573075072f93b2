// Sweden (catalogue index 74, code "SE").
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
    {"International Workers' Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday", easter(+49)},
    {"National Day of Sweden", fixed(6, Jun)},
    {"Midsummer's Day", custom(&midsummersDay)},
    {"All Saints' Day", custom(&allSaintsDay)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> SwedenHolidays() {
    return kRows;
}

} // namespace vantro::holidays
