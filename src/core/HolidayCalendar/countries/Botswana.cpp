// Botswana (catalogue index 4, code "BW").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> BotswanaHolidays() {
    return {};
}

} // namespace vantro::holidays
