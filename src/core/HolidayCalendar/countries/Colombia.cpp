// Colombia (catalogue index 11, code "CO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ColombiaHolidays() {
    return {};
}

} // namespace vantro::holidays
