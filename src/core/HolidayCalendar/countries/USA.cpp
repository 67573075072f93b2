// USA (catalogue index 81, code "US").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Martin Luther King Day", nth(3, Mon, Jan)},
    {"Valentine's Day", fixed(14, Feb)},
    {"Easter Day", easter()},
    {"Mother's Day", nth(2, Sun, May)},
    {"Memorial Day", last(Mon, May)},
    {"Father's Day", nth(3, Sun, Jun)},
    {"Independence Day", fixed(4, Jul)},
    {"Labor Day", nth(1, Mon, Sep)},
    {"Columbus Day", nth(2, Mon, Oct)},
    {"Halloween", fixed(31, Oct)},
    {"Veterans Day", fixed(11, Nov)},
    {"Thanksgiving Day", nth(4, Thu, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> AmericanHolidays() {
    return kRows;
}

} // namespace vantro::holidays
