// USA (catalogue index 81, code "US").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> AmericanHolidays() {
    return {};
}

} // namespace vantro::holidays
