// Spain (catalogue index 73, code "ES").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> SpainHolidays() {
    return {};
}

} // namespace vantro::holidays
