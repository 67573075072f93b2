// Luxembourg (catalogue index 43, code "LU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> LuxembourgHolidays() {
    return {};
}

} // namespace vantro::holidays
