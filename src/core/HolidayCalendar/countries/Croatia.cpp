// Croatia (catalogue index 12, code "HR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> CroatiaHolidays() {
    return {};
}

} // namespace vantro::holidays
