// Poland (catalogue index 60, code "PL").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> PolandHolidays() {
    return {};
}

} // namespace vantro::holidays
