// Ivory Coast (catalogue index 34, code "CI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> IvoryCoastHolidays() {
    return {};
}

} // namespace vantro::holidays
