// United Arab Emirates (catalogue index 78, code "AE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> UAEHolidays() {
    return {};
}

} // namespace vantro::holidays
