// Macau (catalogue index 44, code "MO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MacauHolidays() {
    return {};
}

} // namespace vantro::holidays
