// Sweden (catalogue index 74, code "SE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SwedenHolidays() {
    return {};
}

} // namespace vantro::holidays
