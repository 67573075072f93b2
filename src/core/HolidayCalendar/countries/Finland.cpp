// Finland (catalogue index 21, code "FI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> FinlandHolidays() {
    return {};
}

} // namespace vantro::holidays
