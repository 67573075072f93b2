// Senegal (catalogue index 69, code "SN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SenegalHolidays() {
    return {};
}

} // namespace vantro::holidays
