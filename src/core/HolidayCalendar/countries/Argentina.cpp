// Argentina (catalogue index 0, code "AR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ArgentinaHolidays() {
    return {};
}

} // namespace vantro::holidays
