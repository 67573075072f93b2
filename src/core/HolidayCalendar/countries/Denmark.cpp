// Denmark (catalogue index 14, code "DK").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> DenmarkHolidays() {
    return {};
}

} // namespace vantro::holidays
