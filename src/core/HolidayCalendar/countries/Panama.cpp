// Panama (catalogue index 56, code "PA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> PanamaHolidays() {
    return {};
}

} // namespace vantro::holidays
