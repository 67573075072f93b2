// Nicaragua (catalogue index 53, code "NI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> NicaraguaHolidays() {
    return {};
}

} // namespace vantro::holidays
