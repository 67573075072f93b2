// Hungary (catalogue index 30, code "HU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace hungary {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"National Day(1848 Revolution)", fixed(15, Mar)},
    // Labour Code (Act I of 2012), section 102, as amended in 2016: Good Friday from 2017.
    {"Good Friday", easter(-2), yearsFrom(2017)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Pentecost Sunday", easter(+49)},
    {"Pentecost Monday", easter(+50)},
    {"Saint Stephen Day", fixed(20, Aug)},
    {"National Day(1956 Revolution)", fixed(23, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Christmas", fixed(25, Dec)},
    {"Second Day of Christmas", fixed(26, Dec)},
};
// clang-format on

} // namespace hungary

std::span<const HolidayRow> HungaryHolidays() {
    return hungary::kRows;
}

} // namespace vantro::holidays
