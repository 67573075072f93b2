// Hong Kong (catalogue index 29, code "HK").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> HongKongHolidays() {
    return {};
}

} // namespace vantro::holidays
