// Turkey (catalogue index 77, code "TR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> TurkeyHolidays() {
    return {};
}

} // namespace vantro::holidays
