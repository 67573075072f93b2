// Czech Republic (catalogue index 13, code "CZ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> CzechRepublicHolidays() {
    return {};
}

} // namespace vantro::holidays
