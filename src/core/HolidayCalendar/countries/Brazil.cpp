// Brazil (catalogue index 5, code "BR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> BrazilHolidays() {
    return {};
}

} // namespace vantro::holidays
