// Italy (catalogue index 33, code "IT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ItalyHolidays() {
    return {};
}

} // namespace vantro::holidays
