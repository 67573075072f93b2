// Germany (catalogue index 23, code "DE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> GermanyHolidays() {
    return {};
}

} // namespace vantro::holidays
