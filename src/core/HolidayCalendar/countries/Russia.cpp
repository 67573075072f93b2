// Russia (catalogue index 67, code "RU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> RussianHolidays() {
    return {};
}

} // namespace vantro::holidays
