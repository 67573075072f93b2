// Indonesia (catalogue index 31, code "ID").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> IndonesiaHolidays() {
    return {};
}

} // namespace vantro::holidays
