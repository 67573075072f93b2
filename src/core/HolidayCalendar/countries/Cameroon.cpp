// Cameroon (catalogue index 6, code "CM").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> CameroonHolidays() {
    return {};
}

} // namespace vantro::holidays
