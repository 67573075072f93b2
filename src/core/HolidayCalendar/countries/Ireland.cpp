// Ireland (catalogue index 32, code "IE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> IrelandHolidays() {
    return {};
}

} // namespace vantro::holidays
