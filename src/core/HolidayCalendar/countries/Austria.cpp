// Austria (catalogue index 2, code "AT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> AustriaHolidays() {
    return {};
}

} // namespace vantro::holidays
