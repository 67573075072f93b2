// France (catalogue index 22, code "FR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> FrenchHolidays() {
    return {};
}

} // namespace vantro::holidays
