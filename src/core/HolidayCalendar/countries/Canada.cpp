// Canada (catalogue index 7, code "CA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> CanadaHolidays() {
    return {};
}

} // namespace vantro::holidays
