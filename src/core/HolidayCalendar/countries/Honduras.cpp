// Honduras (catalogue index 28, code "HN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> HondurasHolidays() {
    return {};
}

} // namespace vantro::holidays
