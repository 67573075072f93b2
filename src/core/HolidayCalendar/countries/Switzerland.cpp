// Switzerland (catalogue index 75, code "CH").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SwitzerlandHolidays() {
    return {};
}

} // namespace vantro::holidays
