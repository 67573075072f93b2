// Slovakia (catalogue index 71, code "SK").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SlovakiaHolidays() {
    return {};
}

} // namespace vantro::holidays
