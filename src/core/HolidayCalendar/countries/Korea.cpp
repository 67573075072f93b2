// Republic of Korea (catalogue index 64, code "KR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Seol-nal(New Year)", lunar(1, 1)},
    {"Independence Movement Day", fixed(1, Mar)},
    {"Children's Day", fixed(5, May)},
    {"Buddha's Birthday", lunar(4, 8)},
    {"Memorial Day", fixed(6, Jun)},
    {"Constitution Day", fixed(17, Jul)},
    {"Liberation Day", fixed(15, Aug)},
    {"Foundation Day", fixed(3, Oct)},
    {"Harvest Moon Festival", lunar(8, 15)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace

std::span<const HolidayRow> KoreanHolidays() {
    return kRows;
}

} // namespace vantro::holidays
