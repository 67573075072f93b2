// Singapore (catalogue index 70, code "SG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SingaporeHolidays() {
    return {};
}

} // namespace vantro::holidays
