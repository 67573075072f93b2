// Hungary (catalogue index 30, code "HU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> HungaryHolidays() {
    return {};
}

} // namespace vantro::holidays
