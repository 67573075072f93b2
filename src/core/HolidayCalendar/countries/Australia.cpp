// Australia (catalogue index 1, code "AU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> AustraliaHolidays() {
    return {};
}

} // namespace vantro::holidays
