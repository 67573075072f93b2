// Belgium (catalogue index 3, code "BE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> BelgiumHolidays() {
    return {};
}

} // namespace vantro::holidays
