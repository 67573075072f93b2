// Jewish (catalogue index 37, code "IL").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> JewishHolidays() {
    return {};
}

bool JewishTableCovers(int year) {
    return year >= 2000 && year <= 2049;
}

} // namespace vantro::holidays
