// Netherlands (catalogue index 51, code "AN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> NetherlandsHolidays() {
    return {};
}

} // namespace vantro::holidays
