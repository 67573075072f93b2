// Portugal (catalogue index 61, code "PT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> PortugalHolidays() {
    return {};
}

} // namespace vantro::holidays
