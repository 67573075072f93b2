// Denmark (catalogue index 14, code "DK").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace denmark {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Palm Sunday", easter(-7)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    // Act abolishing Great Prayer Day as a holiday (2023): the last one was in 2023.
    {"General Prayer Day", easter(+26), yearsUntil(2023)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Constitution Day", fixed(5, Jun)},
    {"Christmas Eve's Day", fixed(24, Dec)},
    {"First Day of Christmas", fixed(25, Dec)},
    {"Second Day of Christmas", fixed(26, Dec)},
};
// clang-format on

} // namespace denmark

std::span<const HolidayRow> DenmarkHolidays() {
    return denmark::kRows;
}

} // namespace vantro::holidays
