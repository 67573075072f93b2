// Romania (catalogue index 66, code "RO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> RomaniaHolidays() {
    return {};
}

} // namespace vantro::holidays
