// Paraguay (catalogue index 57, code "PY").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ParaguayHolidays() {
    return {};
}

} // namespace vantro::holidays
