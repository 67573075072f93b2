// Australia (catalogue index 1, code "AU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace australia {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 1), yearsUntil(2012)},
    {"New Year's day", observedPair(1, Jan, 1), yearsFrom(2013)},
    {"Australia Day", fixed(26, Jan, 1), yearsUntil(2012)},
    {"Australia Day", observedPair(26, Jan, 1), yearsFrom(2013)},
    {"Good Friday", easter(-2)},
    {"Easter Saturday", easter(-1)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day(WA)", nth(1, Mon, Mar)},
    {"Labour Day(Tas, Vic)", nth(2, Mon, Mar)},
    {"Labour Day(ACT, NSW, SA)", nth(1, Mon, Oct)},
    {"Labour Day(Qld, NT)", nth(1, Mon, May)},
    {"Anzac Day", fixed(25, Apr, 1), yearsUntil(2012)},
    // Anzac Day on a weekend keeps its date; the states that add a Monday for it show that Monday with
    // 25 April as the actual date, from 2013.
    {"Anzac Day", observedPair(25, Apr, 1), yearsFrom(2013)},
    {"Queen's Birthday", nth(2, Mon, Jun), yearsUntil(2022)},
    // The Sovereign's Birthday is the King's Birthday from 2023.
    {"King's Birthday", nth(2, Mon, Jun), yearsFrom(2023)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Boxing Day", fixed(26, Dec, 1), yearsUntil(2012)},
    // Public holidays acts of the states and territories: Christmas Day and Boxing Day on a weekend are
    // kept on the Monday and Tuesday after; followed from 2013.
    {"Christmas Day", observedPair(25, Dec, 6), yearsFrom(2013)},
    {"Boxing Day", observedPair(26, Dec, 6), yearsFrom(2013)},
};

} // namespace australia

std::span<const HolidayRow> AustraliaHolidays() {
    return australia::kRows;
}

} // namespace vantro::holidays
