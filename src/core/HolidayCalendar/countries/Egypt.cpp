// Egypt (catalogue index 17, code "EG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> EgyptHolidays() {
    return {};
}

} // namespace vantro::holidays
