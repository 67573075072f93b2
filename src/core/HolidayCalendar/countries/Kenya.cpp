// Kenya (catalogue index 39, code "KE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> KenyaHolidays() {
    return {};
}

} // namespace vantro::holidays
