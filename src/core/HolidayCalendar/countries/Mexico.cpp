// Mexico (catalogue index 49, code "MX").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MexicoHolidays() {
    return {};
}

} // namespace vantro::holidays
