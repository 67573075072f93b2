// Taiwan (catalogue index 76, code "TW").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> TaiwanHolidays() {
    return {};
}

} // namespace vantro::holidays
