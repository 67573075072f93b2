// Guinea-Bissau (catalogue index 27, code "GW").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> GuineaBissauHolidays() {
    return {};
}

} // namespace vantro::holidays
