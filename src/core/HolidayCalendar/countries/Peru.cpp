// Peru (catalogue index 58, code "PE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> PeruHolidays() {
    return {};
}

} // namespace vantro::holidays
