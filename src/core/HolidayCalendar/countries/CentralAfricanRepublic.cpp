// Central African Republic (catalogue index 8, code "CF").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> CentralAfricanRepublicHolidays() {
    return {};
}

} // namespace vantro::holidays
