// Madagascar (catalogue index 45, code "MG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MadagascarHolidays() {
    return {};
}

} // namespace vantro::holidays
