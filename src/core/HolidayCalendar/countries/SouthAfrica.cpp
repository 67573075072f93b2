// South Africa (catalogue index 72, code "ZA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// A fixed holiday on a Sunday is observed on the Monday after.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 3)},
    {"Human Rights Day", fixed(21, Mar, 3)},
    {"Good Friday", easter(-2)},
    // Family Day is Easter Monday.
    {"Family Day", easter(+1)},
    {"Freedom Day", fixed(27, Apr, 3)},
    {"Workers' Day", fixed(1, May, 3)},
    {"Youth Day", fixed(16, Jun, 3)},
    {"National Women's Day", fixed(9, Aug, 3)},
    {"Heritage Day", fixed(24, Sep, 3)},
    {"Day of Reconcilation", fixed(16, Dec, 3)},
    {"Christmas Day", fixed(25, Dec, 3)},
    {"Day of Goodwill", fixed(26, Dec, 3)},
};

} // namespace

std::span<const HolidayRow> SouthAfricaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
