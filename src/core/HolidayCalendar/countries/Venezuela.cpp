// Venezuela (catalogue index 83, code "VE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> VenezuelaHolidays() {
    return {};
}

} // namespace vantro::holidays
