// South Africa (catalogue index 72, code "ZA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SouthAfricaHolidays() {
    return {};
}

} // namespace vantro::holidays
