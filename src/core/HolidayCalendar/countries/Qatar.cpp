// Qatar (catalogue index 63, code "QA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> QatarHolidays() {
    return {};
}

} // namespace vantro::holidays
