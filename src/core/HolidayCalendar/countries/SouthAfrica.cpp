// South Africa (catalogue index 72, code "ZA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace south_africa {

// Public Holidays Act (1994), section 2(1): a fixed holiday on a Sunday is kept on the Monday after. From
// 2013 on the rows keep the Sunday as the actual date; earlier years keep the stored table.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 3), yearsUntil(2012)},
    {"New Year's day", observedPair(1, Jan, 3), yearsFrom(2013)},
    {"Human Rights Day", fixed(21, Mar, 3), yearsUntil(2012)},
    {"Human Rights Day", observedPair(21, Mar, 3), yearsFrom(2013)},
    {"Good Friday", easter(-2)},
    // Family Day is Easter Monday.
    {"Family Day", easter(+1)},
    {"Freedom Day", fixed(27, Apr, 3), yearsUntil(2012)},
    {"Freedom Day", observedPair(27, Apr, 3), yearsFrom(2013)},
    {"Workers' Day", fixed(1, May, 3), yearsUntil(2012)},
    {"Workers' Day", observedPair(1, May, 3), yearsFrom(2013)},
    // Electoral Act: the President declared the day of the 2024 general election a public holiday.
    {"Voting Day", fixed(29, May), onlyIn({2024})},
    {"Youth Day", fixed(16, Jun, 3), yearsUntil(2012)},
    {"Youth Day", observedPair(16, Jun, 3), yearsFrom(2013)},
    {"National Women's Day", fixed(9, Aug, 3), yearsUntil(2012)},
    {"National Women's Day", observedPair(9, Aug, 3), yearsFrom(2013)},
    {"Heritage Day", fixed(24, Sep, 3), yearsUntil(2012)},
    {"Heritage Day", observedPair(24, Sep, 3), yearsFrom(2013)},
    {"Day of Reconcilation", fixed(16, Dec, 3), yearsUntil(2012)},
    {"Day of Reconcilation", observedPair(16, Dec, 3), yearsFrom(2013)},
    {"Christmas Day", fixed(25, Dec, 3), yearsUntil(2012)},
    {"Christmas Day", observedPair(25, Dec, 3), yearsFrom(2013)},
    {"Day of Goodwill", fixed(26, Dec, 3), yearsUntil(2012)},
    {"Day of Goodwill", observedPair(26, Dec, 3), yearsFrom(2013)},
};

} // namespace south_africa

std::span<const HolidayRow> SouthAfricaHolidays() {
    return south_africa::kRows;
}

} // namespace vantro::holidays
