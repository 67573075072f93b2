// Norway (catalogue index 55, code "NO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> NorwayHolidays() {
    return {};
}

} // namespace vantro::holidays
