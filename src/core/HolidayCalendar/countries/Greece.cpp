// Greece (catalogue index 24, code "GR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> GreeceHolidays() {
    return {};
}

} // namespace vantro::holidays
