// Estonia (catalogue index 20, code "EE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> EstoniaHolidays() {
    return {};
}

} // namespace vantro::holidays
