// New Zealand (catalogue index 52, code "NZ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> NewZealandHolidays() {
    return {};
}

} // namespace vantro::holidays
