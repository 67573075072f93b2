// Mauritius (catalogue index 48, code "MU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MauritiusHolidays() {
    return {};
}

} // namespace vantro::holidays
