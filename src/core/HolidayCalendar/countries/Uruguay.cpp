// Uruguay (catalogue index 80, code "UY").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> UruguayHolidays() {
    return {};
}

} // namespace vantro::holidays
