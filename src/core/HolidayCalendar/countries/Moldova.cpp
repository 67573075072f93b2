// Moldova (catalogue index 50, code "MD").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MoldovaHolidays() {
    return {};
}

} // namespace vantro::holidays
