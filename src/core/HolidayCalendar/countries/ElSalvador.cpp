// El Salvador (catalogue index 18, code "SV").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ElSalvadorHolidays() {
    return {};
}

} // namespace vantro::holidays
