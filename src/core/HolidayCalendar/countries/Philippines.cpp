// Philippines (catalogue index 59, code "PH").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> PhilippinesHolidays() {
    return {};
}

} // namespace vantro::holidays
