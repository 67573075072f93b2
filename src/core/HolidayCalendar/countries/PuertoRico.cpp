// Puerto Rico (catalogue index 62, code "PR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> PuertoRicoHolidays() {
    return {};
}

} // namespace vantro::holidays
