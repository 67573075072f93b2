// Ecuador (catalogue index 16, code "EC").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> EcuadorHolidays() {
    return {};
}

} // namespace vantro::holidays
