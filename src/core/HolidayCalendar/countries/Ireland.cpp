// Ireland (catalogue index 32, code "IE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"St Patrick's Day", fixed(17, Mar)},
    {"Easter Monday", easter(+1)},
    {"Labor Day", nth(1, Mon, May)},
    {"June Holiday", nth(1, Mon, Jun)},
    {"August Holiday", nth(1, Mon, Aug)},
    {"October Holiday", last(Mon, Oct)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> IrelandHolidays() {
    return kRows;
}

} // namespace vantro::holidays
