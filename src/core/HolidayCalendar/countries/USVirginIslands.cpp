// US Virgin Islands (catalogue index 82, code "VI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> USVirginIslandsHolidays() {
    return {};
}

} // namespace vantro::holidays
