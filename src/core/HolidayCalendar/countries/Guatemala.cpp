// Guatemala (catalogue index 25, code "GT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> GuatemalaHolidays() {
    return {};
}

} // namespace vantro::holidays
