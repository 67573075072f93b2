// Chile (catalogue index 9, code "CL").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ChileHolidays() {
    return {};
}

} // namespace vantro::holidays
