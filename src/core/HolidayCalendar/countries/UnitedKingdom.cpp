// United Kingdom (catalogue index 79, code "GB").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace united_kingdom {

// 2 January in Scotland: Saturday to Monday, Sunday to Tuesday, and Monday (then New Year's day's
// substitute) to Tuesday.
Day secondOfJanuary(Day day) {
    switch (weekdayOf(day)) {
    case Sat:
    case Sun:
        return addDays(day, 2);
    case Mon:
        return addDays(day, 1);
    default:
        return day;
    }
}

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", observedPair(1, Jan, 1)},
    {"Second of January(Scotland)", observedPair(2, Jan, &secondOfJanuary)},
    {"Saint David's Day(Wales)", fixed(1, Mar)},
    {"St Patrick's Day(Northern Ireland)", fixed(17, Mar)},
    {"Mothering Sunday", easter(-21)},
    {"Good Friday", easter(-2)},
    {"Easter Monday(England/Wales)", easter(+1)},
    {"St George's Day(England)", observedPair(23, Apr, 1)},
    {"Early May Bank Holiday", nth(1, Mon, May)},
    {"Spring Bank Holiday", last(Mon, May)},
    {"Father's Day", nth(3, Sun, Jun)},
    {"Battle of the Boyne(Northern Ireland)", observedPair(12, Jul, 1)},
    {"Summer Bank Holiday", last(Mon, Aug)},
    {"St Andrew's day(Scotland)", fixed(30, Nov)},
    // Christmas and Boxing Day on a weekend move to the next free weekdays: Saturday to Monday, Sunday to
    // Tuesday, so that the two never share a Monday.
    {"Christmas Day", observedPair(25, Dec, 6)},
    {"Boxing Day", observedPair(26, Dec, 6)},
};
// clang-format on

} // namespace united_kingdom

std::span<const HolidayRow> UnitedKingdomHolidays() {
    return united_kingdom::kRows;
}

} // namespace vantro::holidays
