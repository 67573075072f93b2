// Réunion Island (catalogue index 65, code "RE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> ReunionHolidays() {
    return {};
}

} // namespace vantro::holidays
