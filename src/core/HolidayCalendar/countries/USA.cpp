// USA (catalogue index 81, code "US").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace u_s_a {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    // 5 U.S.C. 6103(b) (1971): a federal holiday on a Sunday is kept on the Monday after; on a Saturday
    // on the Friday before, which for New Year's day lies in the year before and is not listed here.
    // The rule is followed from 2013 on; earlier years keep the stored table.
    {"New Year's day", observedPair(1, Jan, 3), yearsFrom(2013)},
    // The same rule: a Saturday 1 January is kept on 31 December, listed in the year before it.
    {"New Year's day", keptOn(custom(&nextNewYearOnASaturday), &weekendToNearestWeekday), yearsFrom(2013)},
    {"Martin Luther King Day", nth(3, Mon, Jan)},
    {"Valentine's Day", fixed(14, Feb)},
    // Uniform Monday Holiday Act (1968, in force 1971); listed from 2013, the years before keep the
    // stored table.
    {"Washington's Birthday", nth(3, Mon, Feb), yearsFrom(2013)},
    {"Easter Day", easter()},
    {"Mother's Day", nth(2, Sun, May)},
    {"Memorial Day", last(Mon, May)},
    {"Father's Day", nth(3, Sun, Jun)},
    // Juneteenth National Independence Day Act (2021).
    {"Juneteenth", observedPair(19, Jun, 2), yearsFrom(2021)},
    {"Independence Day", fixed(4, Jul), yearsUntil(2012)},
    {"Independence Day", observedPair(4, Jul, 2), yearsFrom(2013)},
    {"Labor Day", nth(1, Mon, Sep)},
    {"Columbus Day", nth(2, Mon, Oct)},
    {"Halloween", fixed(31, Oct)},
    {"Veterans Day", fixed(11, Nov), yearsUntil(2012)},
    {"Veterans Day", observedPair(11, Nov, 2), yearsFrom(2013)},
    {"Thanksgiving Day", nth(4, Thu, Nov)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", observedPair(25, Dec, 2), yearsFrom(2013)},
};
// clang-format on

} // namespace u_s_a

std::span<const HolidayRow> AmericanHolidays() {
    return u_s_a::kRows;
}

} // namespace vantro::holidays
