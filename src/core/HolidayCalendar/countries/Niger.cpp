// Niger (catalogue index 54, code "NE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> NigerHolidays() {
    return {};
}

} // namespace vantro::holidays
