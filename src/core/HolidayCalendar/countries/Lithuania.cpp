// Lithuania (catalogue index 42, code "LT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> LithuaniaHolidays() {
    return {};
}

} // namespace vantro::holidays
