// China (catalogue index 10, code "CN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ChineseHolidays() {
    return {};
}

} // namespace vantro::holidays
