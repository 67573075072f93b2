// Liechtenstein (catalogue index 41, code "LI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> LiechtensteinHolidays() {
    return {};
}

} // namespace vantro::holidays
