// New Zealand (catalogue index 52, code "NZ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// A holiday and the day after it that fall on a weekend are kept on Monday and Tuesday: both rows of each
// pair use option 6 (Saturday and Sunday two days on), so they never share a Monday.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 6)},
    {"Day after New Year's Day", fixed(2, Jan, 6)},
    {"Waitangi Day", fixed(6, Feb)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", nth(4, Mon, Oct)},
    {"Anzac Day", fixed(25, Apr)},
    {"Queen's Birthday", nth(1, Mon, Jun)},
    {"Christmas Day", fixed(25, Dec, 6)},
    {"Boxing Day", fixed(26, Dec, 6)},
};

} // namespace

std::span<const HolidayRow> NewZealandHolidays() {
    return kRows;
}

} // namespace vantro::holidays
