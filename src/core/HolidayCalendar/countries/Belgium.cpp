// Belgium (catalogue index 3, code "BE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace belgium {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Pentecost", easter(+49)},
    {"Pentecost Monday", easter(+50)},
    {"National Holiday", fixed(21, Jul)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Armistice Day", fixed(11, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};
// clang-format on

} // namespace belgium

// Returns a view over the constexpr table of twelve rows, each a fixed date or a western Easter
// offset with no year condition. The array has static storage, so the span stays valid after the
// call.
std::span<const HolidayRow> BelgiumHolidays() {
    return belgium::kRows;
}

} // namespace vantro::holidays
