// Jordan (catalogue index 38, code "JO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> JordanHolidays() {
    return {};
}

} // namespace vantro::holidays
