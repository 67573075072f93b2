// Dominican Republic (catalogue index 15, code "DO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> DominicanRepublicHolidays() {
    return {};
}

} // namespace vantro::holidays
