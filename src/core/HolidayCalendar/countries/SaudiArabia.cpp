// Saudi Arabia (catalogue index 68, code "SA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SaudiArabiaHolidays() {
    return {};
}

} // namespace vantro::holidays
